// What the scripting forms share: sections whose typed cells take their
// label and editor from values chosen elsewhere in the form, rebuilt by the
// form's refresh whenever one of those values changes, then "保存" (toast of
// the outcome, or of the refused field) and "取消" (back). UI thread only.
#pragma once

#include <QProperty>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "widget/editor/form_builder.hpp"
#include "widget/editor/form_save_binding.hpp"

class QPushButton;

namespace zelk {

class TypedSlot;

class TypedFormView : public QWidget {
 public:
  // The widget whose window shows the save's toast.
  void setToastContext(QWidget* context) { toastContext_ = context; }

  const BuiltForm& form() const { return form_; }
  const std::vector<FormSectionSpec>& sections() const { return sections_; }
  // The typed cell of `field`, or null.
  TypedSlot* slot(std::string_view field) const;
  QPushButton* saveButton() const;

 protected:
  explicit TypedFormView(QWidget* parent) : QWidget(parent) {}
  // A form cell that refresh() fills.
  FormField slotField(const std::string& field);
  // Builds the sections and the buttons, then refreshes now and whenever one
  // of `drivers` changes. Call once, from the constructor.
  void build(std::vector<FormSectionSpec> sections, FormSaveBinding binding,
             std::initializer_list<QProperty<qint64>*> drivers);
  // Presents every typed cell for the values as they stand.
  virtual void refresh() = 0;

 private:
  void persist();

  std::vector<std::pair<std::string, TypedSlot*>> slots_;
  std::vector<FormSectionSpec> sections_;
  FormSaveBinding binding_;
  BuiltForm form_;
  ZelkFormButtons* buttons_ = nullptr;
  QWidget* toastContext_ = this;
  std::vector<QPropertyNotifier> notifiers_;
};

}  // namespace zelk
