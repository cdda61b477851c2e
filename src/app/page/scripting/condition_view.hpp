// The form of the condition detail page, "条件": the source, the condition
// with its three values and the error texts, each cell following the modes
// and types chosen, then "保存" (toast of the outcome) and "取消" (back).
// UI thread only.
#pragma once

#include <QProperty>
#include <QWidget>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "widget/editor/form_builder.hpp"

class QPushButton;

namespace zelk {

class ConditionDetailViewModel;
class TypedSlot;

class ConditionView final : public QWidget {
 public:
  explicit ConditionView(ConditionDetailViewModel& viewModel, QWidget* parent = nullptr);

  void setToastContext(QWidget* context) { toastContext_ = context; }

  const BuiltForm& form() const { return form_; }
  // The cell of "sourceKind", "sourceGroup", "sourceEntry", "sourceId",
  // "conditionKind", "conditionTarget", "negativeCondition",
  // "conditionValue1" .. "conditionValue3", "errorType" or "errorTextId".
  TypedSlot* slot(std::string_view field) const;
  QPushButton* saveButton() const;

 private:
  void refresh();
  void refreshSource();
  void refreshCondition();
  void refreshErrors();
  void persist();

  ConditionDetailViewModel& viewModel_;
  std::vector<std::pair<std::string, TypedSlot*>> slots_;
  std::vector<FormSectionSpec> sections_;
  BuiltForm form_;
  ZelkFormButtons* buttons_ = nullptr;
  QWidget* toastContext_ = this;
  std::vector<QPropertyNotifier> notifiers_;
};

}  // namespace zelk
