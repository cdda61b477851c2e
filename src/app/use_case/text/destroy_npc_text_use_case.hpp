// The delete of an NPC text, as the texts subsystem registers it: it holds the NPC text repository, its
// locale repository and the activity log, and offers no operation yet: no page deletes an NPC text (a
// gossip menu only points at one, and other menus may share it).
#pragma once

#include <memory>
#include <utility>

#include "event/activity_log_service.hpp"
#include "repository/text/npc_text_repository.hpp"
#include "repository/text/text_locale_repositories.hpp"

namespace zelk {

class DestroyNpcTextUseCase {
 public:
  DestroyNpcTextUseCase(std::shared_ptr<NpcTextRepository> texts, std::shared_ptr<NpcTextLocaleRepository> locales,
                        std::shared_ptr<ActivityLogService> log)
      : texts_(std::move(texts)), locales_(std::move(locales)), log_(std::move(log)) {}

 private:
  std::shared_ptr<NpcTextRepository> texts_;
  std::shared_ptr<NpcTextLocaleRepository> locales_;
  std::shared_ptr<ActivityLogService> log_;
};

}  // namespace zelk
