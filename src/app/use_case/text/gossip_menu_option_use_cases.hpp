// The writes of a gossip option, each in one transaction and followed by one activity entry
// "GossipMenuOption <MenuID>/<OptionID>" naming the key actually written:
// - save: a new option is stored (a menu that has 32 options already is refused before the write; a
//   taken number is stored under the next free one), a stored one updated under the key it was opened
//   with; an update that moves the option to another key takes its locale rows along, and one that
//   moves it into a full menu is refused;
// - destroy: the option's locale rows, then the option.
// Synchronous; run on a worker. A failure rolls everything back and reaches the caller; nothing is logged.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "database/database_transaction.hpp"
#include "repository/text/gossip_menu_option_repository.hpp"
#include "repository/text/text_locale_repositories.hpp"
#include "repository/write_context.hpp"
#include "use_case/text/text_activity.hpp"

namespace zelk {

struct SaveGossipMenuOptionInput {
  std::optional<GossipMenuOptionKey> key;  // the key the option was opened with; none: a new option
  GossipMenuOptionEntity record;
};

inline std::string gossipMenuOptionKey(const GossipMenuOptionKey& key) {
  return std::to_string(key.menuId) + "/" + std::to_string(key.optionId);
}

inline std::string gossipMenuOptionName(const GossipMenuOptionKey& key) {
  return std::string(kGossipMenuOptionTitle) + " " + gossipMenuOptionKey(key);
}

class SaveGossipMenuOptionUseCase {
 public:
  SaveGossipMenuOptionUseCase(std::shared_ptr<GossipMenuOptionRepository> options,
                              std::shared_ptr<GossipMenuOptionLocaleRepository> locales, ActivityRecord record)
      : options_(std::move(options)), locales_(std::move(locales)), record_(std::move(record)) {}
  SaveGossipMenuOptionUseCase(std::shared_ptr<GossipMenuOptionRepository> options,
                              std::shared_ptr<GossipMenuOptionLocaleRepository> locales,
                              std::shared_ptr<ActivityLogService> log)
      : SaveGossipMenuOptionUseCase(std::move(options), std::move(locales), recordThrough(std::move(log))) {}

  // The key the option is stored under now. `write` carries the update's baseline and is told of the writes.
  GossipMenuOptionKey execute(const SaveGossipMenuOptionInput& input, WriteContext& write) const {
    const GossipMenuOptionKey target = GossipMenuOptionKey::fromEntity(input.record);
    const bool unchanged = input.key && write.changesNothing(input.record);
    const GossipMenuOptionKey stored = DatabaseTransaction().execute([&] {
      if (!input.key) {
        refuseFullMenu(target.menuId);
        return options_->storeGossipMenuOption(input.record, write);
      }
      if (target.menuId != input.key->menuId) refuseFullMenu(target.menuId);
      options_->updateGossipMenuOption(*input.key, input.record, write);
      if (!(target == *input.key)) locales_->moveGossipMenuOptionLocales(*input.key, target, write);
      return target;
    });
    if (unchanged) return stored;
    record_(activityEntry("gossip_menu_option", input.key ? ActivityActionType::update : ActivityActionType::create,
                          gossipMenuOptionName(stored), gossipMenuOptionKey(stored)));
    return stored;
  }

 private:
  void refuseFullMenu(std::int64_t menuId) const {
    if (options_->countGossipMenuOptions(menuId) >= GossipMenuOptionRepository::kMaxOptions) {
      throw GossipMenuOptionRepository::fullMenu();
    }
  }

  std::shared_ptr<GossipMenuOptionRepository> options_;
  std::shared_ptr<GossipMenuOptionLocaleRepository> locales_;
  ActivityRecord record_;
};

class DestroyGossipMenuOptionUseCase {
 public:
  DestroyGossipMenuOptionUseCase(std::shared_ptr<GossipMenuOptionRepository> options,
                                 std::shared_ptr<GossipMenuOptionLocaleRepository> locales, ActivityRecord record)
      : options_(std::move(options)), locales_(std::move(locales)), record_(std::move(record)) {}
  DestroyGossipMenuOptionUseCase(std::shared_ptr<GossipMenuOptionRepository> options,
                                 std::shared_ptr<GossipMenuOptionLocaleRepository> locales,
                                 std::shared_ptr<ActivityLogService> log)
      : DestroyGossipMenuOptionUseCase(std::move(options), std::move(locales), recordThrough(std::move(log))) {}

  void execute(const GossipMenuOptionKey& key, WriteContext& write) const {
    DatabaseTransaction().execute([&] {
      for (const auto& row : locales_->getGossipMenuOptionLocalesForOption(key)) {
        locales_->destroyGossipMenuOptionLocale(row.key(), write);
      }
      options_->destroyGossipMenuOption(key, write);
    });
    record_(activityEntry("gossip_menu_option", ActivityActionType::delete_, gossipMenuOptionName(key),
                          gossipMenuOptionKey(key)));
  }

 private:
  std::shared_ptr<GossipMenuOptionRepository> options_;
  std::shared_ptr<GossipMenuOptionLocaleRepository> locales_;
  ActivityRecord record_;
};

}  // namespace zelk
