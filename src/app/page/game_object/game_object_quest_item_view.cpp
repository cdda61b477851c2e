#include "page/game_object/game_object_quest_item_view.hpp"

#include "page/quest/quest_item_tab.hpp"

namespace zelk {

GameObjectQuestItemView::GameObjectQuestItemView(int link, QWidget* parent,
                                                 std::unique_ptr<GameObjectQuestItemLinkedListViewModel> viewModel)
    : LinkedTabView(link,
                    questItemTabDeclaration(QStringLiteral("游戏对象编号"), QStringLiteral("GameObjectEntry"),
                                            &GameObjectQuestItemLinkedListViewModel::gameObjectEntryController),
                    parent, std::move(viewModel)) {}

}  // namespace zelk
