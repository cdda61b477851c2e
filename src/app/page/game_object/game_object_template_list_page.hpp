// The game object list page: the list page over GameObjectTemplateListViewModel,
// opening GameObjectTemplateDetailRoute under the game object menu entry.
#pragma once

#include <QWidget>

#include <memory>

#include "view_model/game_object/game_object_template_list_view_model.hpp"
#include "widget/editor/list_page.hpp"

namespace zelk {

class GameObjectTemplateListPage : public ListPage<GameObjectTemplateListTraits> {
 public:
  // The view model from the service locator.
  explicit GameObjectTemplateListPage(QWidget* parent = nullptr);
  GameObjectTemplateListPage(std::unique_ptr<GameObjectTemplateListViewModel> viewModel, QWidget* parent = nullptr);

  static ListPageDecl<GameObjectTemplateListTraits> declaration();
};

}  // namespace zelk
