#include "page/game_object/game_object_quest_item_view.hpp"

#include "page/quest/quest_item_tab.hpp"

namespace zelk {

namespace {

// Rows are selected and acted on from the toolbar; the table has no menu.
LinkedTabDeclaration<GameObjectQuestItemLinkedListViewModel> declaration() {
  auto d = questItemTabDeclaration(QStringLiteral("游戏对象编号"), QStringLiteral("GameObjectEntry"),
                                   &GameObjectQuestItemLinkedListViewModel::gameObjectEntryController);
  d.selectionToolbar = true;
  return d;
}

}  // namespace

GameObjectQuestItemView::GameObjectQuestItemView(std::int64_t link, QWidget* parent,
                                                 std::unique_ptr<GameObjectQuestItemLinkedListViewModel> viewModel)
    : LinkedTabView(link, declaration(), parent, std::move(viewModel)) {}

}  // namespace zelk
