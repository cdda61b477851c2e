// The editor of all sixteen locale slots of one client string. Saving hands
// the delegate (on a worker thread) the slots the user changed from what the
// dialog opened with, in slot order, and returns all sixteen as shown. Both
// buttons are inert while a save runs.
#pragma once

#include "widget/dialog/zelk_dialog.hpp"
#include "widget/locale/locale_save.hpp"
#include "entity/dbc_locale.hpp"

#include <QFuture>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace zelk {

class ZelkInlineError;

class DbcLocaleFieldEditor final : public ZelkDialog {
 public:
  using Values = std::vector<DbcLocaleFieldValue>;
  using Load = std::function<Values()>;
  using Save = LocaleSave<Values>;

  // `load` runs on a worker thread; `prepare`, when given, then adjusts the
  // loaded values on the UI thread (the picker puts the form's draft into
  // zhCN there). Resolves to the saved values, or nothing.
  static QFuture<std::optional<Values>> show(QWidget* context, const DbcLocaleFieldDefinition& definition, Load load,
                                             Save save, const QString& title,
                                             std::function<Values(Values)> prepare = {});

  DbcLocaleFieldEditor(QWidget* context, const QString& title, const DbcLocaleFieldDefinition& definition,
                       const Values& values, Save saveValues);

  void save();
  QLineEdit* input(int slot) const { return inputs_[std::size_t(slot)]; }
  bool saving() const { return saving_; }
  // A slot differs from what the dialog opened with.
  bool hasChanges() const;
  std::optional<QString> error() const { return error_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  QPushButton* saveButton() const { return saveButton_; }

 private:
  void redraw();

  QString title_;
  Save save_;
  Values shown_;  // as the dialog opened
  std::vector<QLineEdit*> inputs_;
  bool saving_ = false;
  std::optional<QString> error_;
  ZelkInlineError* errorBox_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* saveButton_ = nullptr;
};

}  // namespace zelk
