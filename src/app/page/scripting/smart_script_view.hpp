// The form of the smart-script detail page, "脚本详情": the key and comment,
// then the event, action and target sections, whose parameter cells take
// their label and editor from the line's current types, then "保存" (toast
// of the outcome) and "取消" (back). UI thread only.
#pragma once

#include <QProperty>
#include <QWidget>

#include <array>
#include <vector>

#include "widget/editor/form_builder.hpp"

class QPushButton;

namespace zelk {

class SmartScriptDetailViewModel;
class TypedSlot;

class SmartScriptView final : public QWidget {
 public:
  explicit SmartScriptView(SmartScriptDetailViewModel& viewModel, QWidget* parent = nullptr);

  // The widget whose window shows the save's toast.
  void setToastContext(QWidget* context) { toastContext_ = context; }

  const BuiltForm& form() const { return form_; }
  const std::vector<FormSectionSpec>& sections() const { return sections_; }
  // The cell of a typed column ("eventParam1" .. "targetParam4") or of "eventType".
  TypedSlot* slot(std::string_view field) const;
  QPushButton* saveButton() const;

 private:
  void refresh();
  void persist();

  SmartScriptDetailViewModel& viewModel_;
  std::vector<std::pair<std::string, TypedSlot*>> slots_;
  std::vector<FormSectionSpec> sections_;
  BuiltForm form_;
  ZelkFormButtons* buttons_ = nullptr;
  QWidget* toastContext_ = this;
  std::vector<QPropertyNotifier> notifiers_;
};

}  // namespace zelk
