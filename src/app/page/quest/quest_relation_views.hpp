// The four starter and ender tabs of the quest detail page ("开始生物",
// "结束生物", "开始物体", "结束物体"): the creatures and game objects linked
// to the quest, with the entry and the display name, and a dialog of the
// entry (a creature picker, or a plain number for game objects) and the quest.
#pragma once

#include <memory>

#include "view_model/quest/quest_relation_linked_list_view_model.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

#define ZELK_QUEST_RELATION_VIEW_(Word)                                                                   \
  class Word##View : public LinkedTabView<Word##LinkedListViewModel> {                                     \
   public:                                                                                                 \
    explicit Word##View(std::int64_t questId, QWidget* parent = nullptr,                                            \
                        std::unique_ptr<Word##LinkedListViewModel> viewModel = nullptr);                   \
  };

ZELK_QUEST_RELATION_VIEW_(CreatureQuestStarter)
ZELK_QUEST_RELATION_VIEW_(CreatureQuestEnder)
ZELK_QUEST_RELATION_VIEW_(GameObjectQuestStarter)
ZELK_QUEST_RELATION_VIEW_(GameObjectQuestEnder)

#undef ZELK_QUEST_RELATION_VIEW_

}  // namespace zelk
