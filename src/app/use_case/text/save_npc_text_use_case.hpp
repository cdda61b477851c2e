// Saves an NPC text in one transaction: a text not stored yet is inserted under its ID, a stored one
// updated under its stored ID (a changed ID moves the row and takes its locale rows along); then one
// activity entry, named as the NPC text picker shows the text. Synchronous; runs on a worker. A failure
// rolls back and reaches the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "database/database_transaction.hpp"
#include "repository/text/npc_text_repository.hpp"
#include "repository/text/text_locale_repositories.hpp"
#include "repository/write_context.hpp"
#include "use_case/text/text_activity.hpp"

namespace zelk {

struct SaveNpcTextInput {
  std::optional<std::int64_t> storedId;  // none: the text is not stored yet
  NpcTextEntity candidate;
};

// Its first text, else its second, else "NPC 文本 <ID>".
inline std::string npcTextName(const NpcTextEntity& text) {
  for (const auto* shown : {&text.text00, &text.text01}) {
    if (*shown && !(*shown)->empty()) return **shown;
  }
  return std::string(kNpcTextTitle) + " " + std::to_string(text.id);
}

class SaveNpcTextUseCase {
 public:
  SaveNpcTextUseCase(std::shared_ptr<NpcTextRepository> texts, std::shared_ptr<NpcTextLocaleRepository> locales,
                     ActivityRecord record)
      : texts_(std::move(texts)), locales_(std::move(locales)), record_(std::move(record)) {}
  SaveNpcTextUseCase(std::shared_ptr<NpcTextRepository> texts, std::shared_ptr<NpcTextLocaleRepository> locales,
                     std::shared_ptr<ActivityLogService> log)
      : SaveNpcTextUseCase(std::move(texts), std::move(locales), recordThrough(std::move(log))) {}

  // The ID of the saved text. `write` carries the update's baseline and is told of the writes.
  std::int64_t execute(const SaveNpcTextInput& input, WriteContext& write) const {
    const bool unchanged = input.storedId && write.changesNothing(input.candidate);
    DatabaseTransaction().execute([&] {
      if (!input.storedId) {
        texts_->storeNpcText(input.candidate, write);
        return;
      }
      texts_->updateNpcText(*input.storedId, input.candidate, write);
      if (input.candidate.id != *input.storedId) locales_->moveNpcTextLocales(*input.storedId, input.candidate.id, write);
    });
    if (unchanged) return input.candidate.id;
    record_(activityEntry("npc_text", input.storedId ? ActivityActionType::update : ActivityActionType::create,
                          npcTextName(input.candidate), std::to_string(input.candidate.id)));
    return input.candidate.id;
  }

 private:
  std::shared_ptr<NpcTextRepository> texts_;
  std::shared_ptr<NpcTextLocaleRepository> locales_;
  ActivityRecord record_;
};

}  // namespace zelk
