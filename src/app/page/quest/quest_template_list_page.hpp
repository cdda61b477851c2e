// The quest list page: the list page over QuestTemplateListViewModel, opening
// QuestTemplateDetailRoute under the quest menu entry.
#pragma once

#include <QWidget>

#include <memory>

#include "view_model/quest/quest_template_list_view_model.hpp"
#include "widget/editor/list_page.hpp"

namespace zelk {

class QuestTemplateListPage : public ListPage<QuestTemplateListTraits> {
 public:
  // The view model from the service locator.
  explicit QuestTemplateListPage(QWidget* parent = nullptr);
  QuestTemplateListPage(std::unique_ptr<QuestTemplateListViewModel> viewModel, QWidget* parent = nullptr);

  static ListPageDecl<QuestTemplateListTraits> declaration();
};

}  // namespace zelk
