// The create / edit dialog of a one-to-many tab, built from declarations:
// rows of up to three labelled fields (a short row is filled with empty
// cells; a field may take more than one slot, as a long text does), an
// optional semi-bold heading above a row, then "取消" and the save button
// ("保存", or "更新" for a dialog that edits a stored row). The rows share one
// grid, so the slots line up from row to row; a mask field is as wide as its
// text, and the dialog grows past its usual 720 px only where a field needs it. The fields bind to the view model's field controllers; the
// dialog holds no values.
//
// Saving: the button follows `busy` (enabled while it is false) and runs
// `save`; success shows the toast "保存成功" (or `savedText`) and closes the dialog; a failure
// shows "保存失败：" and the user text in the error dialog, or on the dialog's
// own error line above the form where the dialog has one (a refused column
// named by its field's label), and leaves the dialog open with what was typed. "取消" and a click outside still close the
// dialog while a save runs: the write goes on and its result still shows (the
// toast, or the error dialog). UI thread only.
#pragma once

#include <QFuture>
#include <QProperty>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "widget/editor/refused_field.hpp"
#include "form_model/field_controller.hpp"
#include "widget/picker/entity_picker_factory.hpp"
#include "widget/picker/zelk_entity_picker.hpp"
#include "widget/zelk_shad_select.hpp"

namespace zelk {

class RecordFormFields;
class ZelkDialog;

// One cell of a dialog row; without `make` it is an empty cell.
struct RowDialogField {
  QString label;
  std::function<QWidget*(QWidget* parent)> make;
  int span = 1;         // the slots of its row the field takes; 0: the rest of the row
  bool tall = false;    // taller than one line (a text area): the label stands by its first line
  // What the field's input shows while empty: the column it edits, where that
  // is a column of the dialog's record (RowDialogSpec::columns).
  QString placeholder = {};
};

struct RowDialogRow {
  RowDialogRow(std::vector<RowDialogField> rowFields, QString rowHeading = {})
      : fields(std::move(rowFields)), heading(std::move(rowHeading)) {}
  std::vector<RowDialogField> fields;  // at most three
  QString heading;                     // a semi-bold line above the row when not empty
};

// The texts of one of a tab's two dialogs.
struct RowDialogTexts {
  QString title;
  QString description;
};

struct RowDialogSpec {
  RowDialogTexts texts;
  std::vector<RowDialogRow> rows;
  bool updates = false;  // the button reads "更新"
  // A failed save shows on an error line at the top of the open dialog
  // (named "rowDialogError", hidden until then) instead of the error dialog.
  bool errorLine = false;
  QProperty<bool>* busy = nullptr;
  std::function<QFuture<void>()> save;
  // The toast of a save that succeeded; "保存成功" when empty.
  std::function<QString()> savedText;
  // The record form the fields edit (none: the dialog knows no form): a field
  // it refuses is named by its label and marked.
  std::function<const RecordFormFields*()> form;
  // The columns of the record the dialog edits: a field whose placeholder is
  // one of them edits that column, and a refusal of the column names the
  // field by its label and marks it, record form or not.
  QStringList columns;
  // Whether the fields hold unsaved changes: leaving the dialog then (取消,
  // Escape, the close icon, a click outside) asks first.
  std::function<bool()> unsaved;
  // Told of each save's end, also once the dialog has gone: its failure (none
  // when it succeeded) and the words shown for it after "保存失败：".
  std::function<void(const std::exception_ptr& failure, const QString& text)> saveEnded;
  // A save of unknown outcome: `show` is handed the words of its decision
  // once it comes (and whether it landed); it tells them where the save
  // said "…正在确认…" (the dialog's line, or the message over it), a dialog
  // whose save landed closes as saved. False when neither is open any more.
  using ShowDecision = std::function<bool(const QString& decision, bool landed)>;
  std::function<void(const std::exception_ptr& failure, ShowDecision show)> followDecision;
  // Told once the dialog has closed: `saved` when a save closed it.
  std::function<void(bool saved)> closed;
};

RowDialogField emptyField();
RowDialogField numberField(const QString& label, const QString& placeholder, IntFieldController& controller);
RowDialogField numberField(const QString& label, const QString& placeholder, DoubleFieldController& controller);
RowDialogField stringField(const QString& label, const QString& placeholder, StringFieldController& controller);
// A long text: a text area of `lines` lines across the rest of its row.
RowDialogField textAreaField(const QString& label, const QString& placeholder, StringFieldController& controller,
                             int lines = 4);
// The field across the rest of its row (a one-line text that may be long).
RowDialogField acrossRow(RowDialogField field);
// Any tall control across the rest of its row.
RowDialogField wideField(const QString& label, std::function<QWidget*(QWidget* parent)> make);

template <class T>
RowDialogField pickerField(const QString& label, const QString& placeholder, IntFieldController& controller,
                           std::shared_ptr<const ZelkEntityPickerDelegate<T>> delegate) {
  return {label,
          [&controller, placeholder, delegate](QWidget* parent) -> QWidget* {
            QWidget* control = makeEntityPicker<T>(controller, delegate, placeholder, false, parent);
            tagFieldControl(control, controller);
            return control;
          },
          1, false, placeholder};
}

template <class T>
RowDialogField selectField(const QString& label, const QString& placeholder, SelectFieldController<T>& controller,
                           std::shared_ptr<const ZelkSelectOptions<T>> options) {
  return {label,
          [&controller, placeholder, options](QWidget* parent) -> QWidget* {
            QWidget* control = new ZelkShadSelect<T>(controller, options, placeholder, true, std::nullopt, parent);
            tagFieldControl(control, controller);
            return control;
          },
          1, false, placeholder};
}

// Builds the dialog (not shown yet); the save button is named "rowDialogSave",
// the cancel button "rowDialogCancel".
ZelkDialog* buildRowDialog(QWidget* context, RowDialogSpec spec);
// Builds and shows it modally over the window of `context`; returns the dialog.
ZelkDialog* openRowDialog(QWidget* context, RowDialogSpec spec);

}  // namespace zelk
