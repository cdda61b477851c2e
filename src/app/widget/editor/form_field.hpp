// The declarations a form is built from: titled sections of rows of fields,
// each field {label, record field, control, placeholder, options or picker},
// and the short functions that declare them. Plain values, copied freely.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "constant/flag_item.hpp"
#include "form_model/record_form.hpp"
#include "widget/locale/zelk_locale_picker.hpp"
#include "widget/picker/entity_picker_factory.hpp"
#include "widget/picker/zelk_entity_picker.hpp"
#include "widget/zelk_shad_select.hpp"

namespace zelk {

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

}  // namespace zelk
