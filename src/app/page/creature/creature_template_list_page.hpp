// The creature list page: the list page over CreatureTemplateListViewModel,
// opening CreatureTemplateDetailRoute under the creature menu entry.
#pragma once

#include <QWidget>

#include "view_model/creature/creature_template_list_view_model.hpp"
#include "widget/editor/list_page.hpp"

namespace zelk {

class CreatureTemplateListPage : public ListPage<CreatureTemplateListTraits> {
 public:
  // The view model from the service locator.
  explicit CreatureTemplateListPage(QWidget* parent = nullptr);
  CreatureTemplateListPage(std::unique_ptr<CreatureTemplateListViewModel> viewModel, QWidget* parent = nullptr);

  static ListPageDecl<CreatureTemplateListTraits> declaration();
};

}  // namespace zelk
