/*
 * Declares form fields as plain values. input fills the three common parts and leaves the control
 * to the record form; select, flags, picker and locale start from it and add a kind with the data
 * it needs. readOnly, multiLine and spanning change a copy and return it, so they nest around the
 * others. Nothing is checked against a record form at this point.
 */
#include "widget/editor/form_field.hpp"

#include <algorithm>

namespace zelk {

namespace form {

FormField input(QString label, std::string field, QString placeholder) {
  FormField f;
  f.label = std::move(label);
  f.field = std::move(field);
  f.placeholder = std::move(placeholder);
  return f;
}

FormField select(QString label, std::string field, QString placeholder, SelectOptionsPtr options) {
  FormField f = input(std::move(label), std::move(field), std::move(placeholder));
  f.control = FieldControl::select;
  f.options = std::move(options);
  return f;
}

FormField flags(QString label, std::string field, QString placeholder, std::vector<FlagItem> items,
                QString dialogTitle) {
  FormField f = input(std::move(label), std::move(field), std::move(placeholder));
  f.control = FieldControl::flags;
  f.flags = std::move(items);
  f.dialogTitle = std::move(dialogTitle);
  return f;
}

FormField picker(QString label, std::string field, QString placeholder, EntityPickerFactory factory) {
  FormField f = input(std::move(label), std::move(field), std::move(placeholder));
  f.control = FieldControl::entityPicker;
  f.picker = std::move(factory);
  return f;
}

FormField locale(QString label, std::string field, QString placeholder, ZelkLocaleEditorDelegate delegate,
                 QString dialogTitle) {
  FormField f = input(std::move(label), std::move(field), std::move(placeholder));
  f.control = FieldControl::localePicker;
  f.locale = std::move(delegate);
  f.dialogTitle = std::move(dialogTitle);
  return f;
}

FormField custom(QString label, std::string field, std::function<QWidget*()> control) {
  FormField f;
  f.label = std::move(label);
  f.field = std::move(field);
  f.custom = std::move(control);
  return f;
}

FormField readOnly(FormField field) {
  field.readOnly = true;
  return field;
}

// At least 2 lines result: multiLine(f, 1) gives 2. A span of 1 counts as not chosen and becomes
// 0, so spanning(f, 2) inside keeps its 2 cells, while spanning(f, 1) must be applied outside to
// last.
FormField multiLine(FormField field, int lines) {
  field.lines = std::max(2, lines);
  if (field.span == 1) field.span = 0;
  return field;
}

FormField spanning(FormField field, int cells) {
  field.span = std::max(0, cells);
  return field;
}

}  // namespace form

}  // namespace zelk
