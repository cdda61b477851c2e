// The reference loot list page "关联掉落列表": the list page over
// ReferenceLootTemplateListViewModel with the Entry and item-name filters,
// copy and delete; a row opens ReferenceLootTemplateDetailRoute under the
// reference loot menu entry with its key (Entry, Item).
#pragma once

#include <QWidget>

#include <memory>

#include "view_model/loot/reference_loot_template_view_models.hpp"
#include "widget/editor/list_page.hpp"

namespace zelk {

class ReferenceLootTemplateListPage : public ListPage<ReferenceLootTemplateListTraits> {
 public:
  // The view model from the service locator.
  explicit ReferenceLootTemplateListPage(QWidget* parent = nullptr);
  ReferenceLootTemplateListPage(std::unique_ptr<ReferenceLootTemplateListViewModel> viewModel,
                                QWidget* parent = nullptr);

  static ListPageDecl<ReferenceLootTemplateListTraits> declaration();
};

}  // namespace zelk
