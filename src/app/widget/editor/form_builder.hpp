// Forms built from data: titled sections of rows of fields, each field
// {label, record field, control, placeholder, options or picker}, bound to
// the controllers of a record form. Also the button row of the detail forms
// ("保存" following the view model's busy flag, "取消") and the save that
// reports its outcome in a toast. A big form may be built in stages, a few
// rows per event-loop turn (buildStaged); its controls read their
// controllers when made, so a record filled in meanwhile shows in every row.
// UI thread only; the built widgets never own the controllers.
#pragma once

#include <QFuture>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "constant/flag_item.hpp"
#include "form_model/record_form.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/picker/entity_picker_factory.hpp"
#include "widget/picker/zelk_entity_picker.hpp"
#include "widget/zelk_shad_select.hpp"

class QPushButton;

namespace zelk {

class ZelkFormSection;

using SelectOptionsPtr = std::shared_ptr<const ZelkSelectOptions<qint64>>;
inline SelectOptionsPtr selectOptions(ZelkSelectOptions<qint64> options) {
  return std::make_shared<const ZelkSelectOptions<qint64>>(std::move(options));
}

// Makes the picker control of one table over an integer controller.
// Made inside `parent` (the form item that shows it), never moved there.
using EntityPickerFactory =
    std::function<QWidget*(IntFieldController&, const QString& placeholder, QWidget* parent)>;

template <class T>
EntityPickerFactory entityPickerOf(std::shared_ptr<const ZelkEntityPickerDelegate<T>> delegate) {
  return [delegate = std::move(delegate)](IntFieldController& controller, const QString& placeholder,
                                          QWidget* parent) -> QWidget* {
    return makeEntityPicker<T>(controller, delegate, placeholder, false, parent);
  };
}

struct FormField {
  QString label;
  std::string field;  // the record's field name
  FieldControl control = FieldControl::byKind;  // byKind: whatever the record form made
  QString placeholder;
  SelectOptionsPtr options;               // select
  std::vector<FlagItem> flags;            // flags
  QString dialogTitle;                    // flags and locale picker; empty: the label
  EntityPickerFactory picker;             // entity picker
  std::optional<ZelkLocaleEditorDelegate> locale;  // locale picker
  ZelkLocalePicker::OnSaved localeSaved;           // locale picker: the values its dialog saved
  bool readOnly = false;                  // number inputs and selects
  std::function<QWidget*()> custom;       // when set: makes the control itself (a typed parameter)
  int lines = 0;                          // text and locale controls: a text area this many lines high
  int span = 1;                           // the cells of its row the field takes; 0: the rest of the row
};

struct FormSectionSpec {
  QString title;
  std::vector<std::vector<FormField>> rows;
};

// Short declarations of the rows' fields.
namespace form {
FormField input(QString label, std::string field, QString placeholder);  // the record form's control
FormField select(QString label, std::string field, QString placeholder, SelectOptionsPtr options);
FormField flags(QString label, std::string field, QString placeholder, std::vector<FlagItem> items,
                QString dialogTitle = {});
FormField picker(QString label, std::string field, QString placeholder, EntityPickerFactory factory);
FormField locale(QString label, std::string field, QString placeholder, ZelkLocaleEditorDelegate delegate,
                 QString dialogTitle = {});
// A control the caller makes, under the label, in the field's cell; with an
// empty label the control is the cell (it brings its own label).
FormField custom(QString label, std::string field, std::function<QWidget*()> control);
FormField readOnly(FormField field);
// A text, nullable text or locale field as a multi-line text area of `lines`
// lines, for texts longer than a one-line box shows; unless it spans cells
// already, it takes the rest of its row.
FormField multiLine(FormField field, int lines = 4);
// The field takes `cells` cells of its row (0: the rest of the row).
FormField spanning(FormField field, int cells);
}  // namespace form

// The built form: the column of sections and each field's control. Copies
// share one form. Asking for a control, or for the locale pickers, of a form
// still being built in stages finishes its build first.
class BuiltForm {
 public:
  QWidget* widget = nullptr;
  QWidget* control(std::string_view field) const;
  template <class W>
  W* controlAs(std::string_view field) const {
    return dynamic_cast<W*>(control(field));
  }
  // Gives every locale picker of the form its owner (a record stored later),
  // those still to be built included.
  void setLocaleOwner(std::optional<qint64> owner) const;
  // The one-line and the multi-line ones.
  const std::vector<ZelkLocaleControl*>& localePickers() const;
  // False while rows of a staged build are still to come.
  bool complete() const;

 private:
  friend class FormBuilder;
  struct Parts {
    std::map<std::string, QWidget*, std::less<>> controls;
    std::vector<ZelkLocaleControl*> localePickers;
    std::optional<qint64> localeOwner;
  };
  void finish() const;

  std::shared_ptr<Parts> parts_ = std::make_shared<Parts>();
  QPointer<StagedBuild> staging_;
};

class FormBuilder {
 public:
  static constexpr int kColumns = 4;

  // The sections, each row's fields in equal cells (`columns` to a row; a
  // shorter row keeps its last cells empty; a field may span cells). A field
  // whose control does not fit its controller is a declaration fault:
  // std::logic_error.
  static BuiltForm build(const std::vector<FormSectionSpec>& sections, const RecordFormFields& form,
                         std::optional<qint64> localeOwner, QWidget* parent = nullptr, int columns = kColumns);
  // The same form, its column and section cards made at once (each held at
  // about its final height) and its rows queued on `staging` (one step each,
  // after the steps queued there before). The declarations
  // are checked at once: a fault throws here, never in a later turn. The
  // sections are copied; `form` must outlive the staging.
  static BuiltForm buildStaged(const std::vector<FormSectionSpec>& sections, const RecordFormFields& form,
                               std::optional<qint64> localeOwner, StagedBuild& staging, QWidget* parent,
                               int columns = kColumns);

  // About the height the card of these rows takes once built; the same for
  // a card of `oneLineRows` rows of one-line controls.
  static int estimatedCardHeight(const std::vector<std::vector<FormField>>& rows);
  static int estimatedCardHeight(int oneLineRows);

  // One field's control over its controller, made inside `parent` (the widget that shows it: a move there later
  // restyles every widget of the control).
  static QWidget* buildControl(const FormField& field, const RecordFormFields& form,
                               std::optional<qint64> localeOwner, QWidget* parent = nullptr);

 private:
  static QWidget* buildRow(const std::vector<FormField>& fields, const RecordFormFields& form,
                           BuiltForm::Parts& parts, int columns, ZelkFormSection* section);
};

// "保存" (primary, disabled while busy) and "取消" below a detail form. Enter
// presses the focused one; a save started from 保存 keeps the focus there.
class ZelkFormButtons final : public QWidget {
 public:
  ZelkFormButtons(QProperty<bool>& busy, std::function<void()> onSave, std::function<void()> onCancel,
                  QWidget* parent = nullptr);
  QPushButton* saveButton() const { return save_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  void setSaveEnabled(bool enabled);

  QPushButton* save_;
  QPushButton* cancel_;
  bool focusHeld_ = false;  // the row holds the focus 保存 had when it was disabled
  QPropertyNotifier busyNotifier_;
};

// The text a failed save shows. A value the server refused (out of range,
// too long, not a number for its column) names the field by its label;
// everything else is zelkErrorMessage's text.
QString saveFailureText(std::exception_ptr failure, const std::vector<FormSectionSpec>& sections,
                        const RecordFormFields& form);

// The same for a form built without sections (a row dialog): a refused field
// is named by the label its control was tagged with.
QString saveFailureText(std::exception_ptr failure, const RecordFormFields& form);

// The same for the form among the children of `scope` (a row dialog), with or
// without a record form over its fields: a refused column is named by the
// label of the control that edits it (columnLabel) and that control is marked.
QString saveFailureText(std::exception_ptr failure, const QWidget* scope, const RecordFormFields* form);

// The label of a column a form shows; empty when it shows none.
using ColumnLabel = std::function<QString(const std::string& column)>;

// The same sentences for a form that is not a record form (a translations
// dialog): a refused column is named by `labelOf`, or by its name where that
// has no label.
QString refusalText(std::exception_ptr failure, const ColumnLabel& labelOf);

// The text of a failed save of a record whose key is typed in the field of
// `key`: a key another record holds names that field and the value typed
// (`typed`, when it could be read) and marks the field; anything else is
// saveFailureText's.
QString keySaveFailureText(std::exception_ptr failure, const std::vector<FormSectionSpec>& sections,
                           const RecordFormFields& form, const FieldControllerBase& key, std::optional<qint64> typed);

// Waits for the save; a toast over `context` shows `successText()`, or the
// failure's text (kit::errorText without `failureText`). Nothing happens when
// `context` has gone by then.
void toastSaveOutcome(QWidget* context, QFuture<void> save, std::function<QString()> successText,
                      std::function<QString(std::exception_ptr)> failureText = {});

}  // namespace zelk
