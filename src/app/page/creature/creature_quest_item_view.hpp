// The "任务物品" tab of the creature detail page: the quest items the
// creature drops, one per index.
#pragma once

#include <memory>

#include "view_model/creature/creature_quest_item_linked_list_view_model.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

class CreatureQuestItemView : public LinkedTabView<CreatureQuestItemLinkedListViewModel> {
 public:
  explicit CreatureQuestItemView(std::int64_t link, QWidget* parent = nullptr,
                                 std::unique_ptr<CreatureQuestItemLinkedListViewModel> viewModel = nullptr);
};

}  // namespace zelk
