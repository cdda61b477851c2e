// The view of a detail page's form tab, written once: the form built from its
// sections over the view model's record form in the scrolling column, then
// "保存" and "取消" (back). The rows come in stages (a few per event-loop
// turn, the top first); its lookups and buttons finish the build first. A view keeps no state of its own; its "保存" is the
// subclass's (form_save.hpp). UI thread only.
#pragma once

#include <QMargins>
#include <QProperty>
#include <QWidget>

#include <optional>
#include <vector>

#include "widget/editor/form_builder.hpp"

class QPushButton;

namespace zelk {

class FormTabView : public QWidget {
 public:
  // The widget whose window shows the save's toast, and whose closing drops
  // it: the page, which outlives this view when a save re-keys it.
  void setToastContext(QWidget* context) { toastContext_ = context; }

  const BuiltForm& form() const { return form_; }
  QPushButton* saveButton() const;
  QPushButton* cancelButton() const;

 protected:
  explicit FormTabView(QWidget* parent) : QWidget(parent) {}

  // storedKey: the owner of the locale pickers (none while new).
  void place(QMargins margins, const std::vector<FormSectionSpec>& sections, const RecordFormFields& fields,
             std::optional<qint64> storedKey, QProperty<bool>& busy);
  virtual void persist() = 0;
  QWidget* toastContext() const { return toastContext_; }

 private:
  BuiltForm form_;
  StagedBuild* staging_ = nullptr;
  ZelkFormButtons* buttons_ = nullptr;
  QWidget* toastContext_ = this;
};

}  // namespace zelk
