// The "任务物品" tab of the game object detail page: the items the game
// object yields for quests, one per slot 0 to 5.
#pragma once

#include <memory>

#include "view_model/game_object/game_object_quest_item_linked_list_view_model.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

class GameObjectQuestItemView : public LinkedTabView<GameObjectQuestItemLinkedListViewModel> {
 public:
  explicit GameObjectQuestItemView(std::int64_t link, QWidget* parent = nullptr,
                                   std::unique_ptr<GameObjectQuestItemLinkedListViewModel> viewModel = nullptr);
};

}  // namespace zelk
