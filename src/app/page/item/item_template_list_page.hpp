// The item list page: the list page over ItemTemplateListViewModel, its name
// cell the item's icon and name in its quality colour, class, subclass and
// inventory type by name; opens ItemTemplateDetailRoute under the item menu entry.
#pragma once

#include <QWidget>

#include "view_model/item/item_template_list_view_model.hpp"
#include "widget/editor/list_page.hpp"

namespace zelk {

class ItemTemplateListPage : public ListPage<ItemTemplateListTraits> {
 public:
  // The view model from the service locator.
  explicit ItemTemplateListPage(QWidget* parent = nullptr);
  ItemTemplateListPage(std::unique_ptr<ItemTemplateListViewModel> viewModel, QWidget* parent = nullptr);

  static ListPageDecl<ItemTemplateListTraits> declaration();
};

}  // namespace zelk
