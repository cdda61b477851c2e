// The form of the condition detail page, "条件": the source, the condition
// with its three values and the error texts, each cell following the modes
// and types chosen, then "保存" (toast of the outcome) and "取消" (back).
// UI thread only.
#pragma once

#include <QWidget>

#include "page/scripting/typed_form_view.hpp"

namespace zelk {

class ConditionDetailViewModel;

class ConditionView final : public TypedFormView {
 public:
  explicit ConditionView(ConditionDetailViewModel& viewModel, QWidget* parent = nullptr);
  // slot(): the cell of "sourceKind", "sourceGroup", "sourceEntry",
  // "sourceId", "conditionKind", "conditionTarget", "negativeCondition",
  // "conditionValue1" .. "conditionValue3", "errorType" or "errorTextId".

 private:
  void refresh() override;
  void refreshSource();
  void refreshCondition();
  void refreshErrors();

  ConditionDetailViewModel& viewModel_;
};

}  // namespace zelk
