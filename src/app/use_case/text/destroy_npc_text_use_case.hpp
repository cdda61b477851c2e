// Deletes an NPC text with its translations in one transaction, then records one activity entry
// "NPC 文本 <ID>" (delete). A text that is gone or a failed delete rolls back and records nothing; an ID
// below 1 is refused before anything is sent. Menus that name the text keep their TextID: other menus may
// share a text, so nothing here follows them. Synchronous; runs on a worker.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "database/database_transaction.hpp"
#include "event/activity_log_service.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/text/npc_text_repository.hpp"
#include "repository/text/text_locale_repositories.hpp"
#include "repository/write_context.hpp"
#include "use_case/text/text_activity.hpp"

namespace zelk {

class DestroyNpcTextUseCase {
 public:
  DestroyNpcTextUseCase(std::shared_ptr<DatabaseTransaction> transaction, std::shared_ptr<NpcTextRepository> texts,
                        std::shared_ptr<NpcTextLocaleRepository> locales, ActivityRecord record)
      : transaction_(std::move(transaction)),
        texts_(std::move(texts)),
        locales_(std::move(locales)),
        record_(std::move(record)) {}
  DestroyNpcTextUseCase(std::shared_ptr<DatabaseTransaction> transaction, std::shared_ptr<NpcTextRepository> texts,
                        std::shared_ptr<NpcTextLocaleRepository> locales, std::shared_ptr<ActivityLogService> log)
      : DestroyNpcTextUseCase(std::move(transaction), std::move(texts), std::move(locales),
                              recordThrough(std::move(log))) {}

  void execute(std::int64_t id, WriteContext& write) const {
    if (id < 1) {
      throw RefusedInputException("npc text id must be positive",
                                  "NPC 文本 ID 必须大于 0，无法删除 ID 为 " + std::to_string(id) + " 的文本");
    }
    transaction_->execute([&] {
      texts_->destroyNpcText(id, write);
      locales_->destroyNpcTextLocales(id, write);
    });
    // Only now is the delete known to have committed.
    record_(activityEntry("npc_text", ActivityActionType::delete_, std::string(kNpcTextTitle) + " " + std::to_string(id),
                          std::to_string(id)));
  }

 private:
  std::shared_ptr<DatabaseTransaction> transaction_;
  std::shared_ptr<NpcTextRepository> texts_;
  std::shared_ptr<NpcTextLocaleRepository> locales_;
  ActivityRecord record_;
};

}  // namespace zelk
