// The condition list page (heading "条件列表", filters source type and entry,
// types and the first value by name) and detail page ("条件详情", tab "条件").
#pragma once

#include <QWidget>

#include <memory>
#include <optional>

#include "page/scripting/scripting_detail_page.hpp"
#include "page/scripting/condition_view.hpp"
#include "view_model/scripting/condition_detail_view_model.hpp"
#include "view_model/scripting/condition_list_view_model.hpp"
#include "widget/editor/list_page.hpp"

namespace zelk {

class ConditionListPage : public ListPage<ConditionListTraits> {
 public:
  explicit ConditionListPage(QWidget* parent = nullptr);
  ConditionListPage(std::unique_ptr<ConditionListViewModel> viewModel, QWidget* parent = nullptr);

  static ListPageDecl<ConditionListTraits> declaration();
};

class ConditionDetailPage : public ScriptingDetailPage<ConditionDetailViewModel, ConditionView> {
 public:
  explicit ConditionDetailPage(std::optional<ConditionKey> conditionKey, QWidget* parent = nullptr);
  ConditionDetailPage(std::optional<ConditionKey> conditionKey, std::unique_ptr<ConditionDetailViewModel> viewModel,
                        QWidget* parent = nullptr);
};

}  // namespace zelk
