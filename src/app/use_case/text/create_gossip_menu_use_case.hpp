// Creates a gossip menu: its blank NPC text (when the menu still shows the NPC text ID reserved for it) and
// the menu row, in one transaction; then one activity entry "GossipMenu <MenuID>/<TextID>". Synchronous;
// runs on a worker. A failure rolls both inserts back and reaches the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "database/database_transaction.hpp"
#include "repository/text/gossip_menu_repository.hpp"
#include "repository/text/npc_text_repository.hpp"
#include "repository/write_context.hpp"
#include "use_case/text/text_activity.hpp"

namespace zelk {

struct CreateGossipMenuInput {
  GossipMenuEntity menu;
  std::optional<std::int64_t> reservedNpcTextId;
};

class CreateGossipMenuUseCase {
 public:
  CreateGossipMenuUseCase(std::shared_ptr<GossipMenuRepository> menus, std::shared_ptr<NpcTextRepository> texts,
                          ActivityRecord record)
      : menus_(std::move(menus)), texts_(std::move(texts)), record_(std::move(record)) {}
  CreateGossipMenuUseCase(std::shared_ptr<GossipMenuRepository> menus, std::shared_ptr<NpcTextRepository> texts,
                          std::shared_ptr<ActivityLogService> log)
      : CreateGossipMenuUseCase(std::move(menus), std::move(texts), recordThrough(std::move(log))) {}

  // `write` is told of both inserts.
  void execute(const CreateGossipMenuInput& input, WriteContext& write) const {
    DatabaseTransaction().execute([&] {
      if (input.reservedNpcTextId && input.menu.textId == *input.reservedNpcTextId) {
        NpcTextEntity blank;
        blank.id = input.menu.textId;
        texts_->storeNpcText(blank, write);
      }
      menus_->storeGossipMenu(input.menu, write);
    });
    record_(activityEntry("gossip_menu", ActivityActionType::create, gossipMenuName(input.menu.menuId, input.menu.textId),
                          gossipMenuKey(input.menu.menuId, input.menu.textId)));
  }

 private:
  std::shared_ptr<GossipMenuRepository> menus_;
  std::shared_ptr<NpcTextRepository> texts_;
  ActivityRecord record_;
};

}  // namespace zelk
