/*
 * Decides which control may edit which kind of field, and applies the rules for blank and mistyped
 * input. RecordForm starts from defaultControl, lets an override replace it and has
 * checkControlFits refuse a mismatch before any controller is made; its collect steps then use the
 * helpers further down.
 */
#include "form_model/record_form.hpp"

#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/required_value_exception.hpp"
#include "infrastructure/util/field_value_util.hpp"

namespace zelk {

namespace {

bool isIntegerKind(FieldKind kind) {
  return kind == FieldKind::Int || kind == FieldKind::StrictInt || kind == FieldKind::NullableInt;
}

}  // namespace

FieldControl defaultControl(FieldKind kind) {
  switch (kind) {
    case FieldKind::Int:
    case FieldKind::StrictInt:
    case FieldKind::NullableInt:
      return FieldControl::intInput;
    case FieldKind::Double:
    case FieldKind::Float:
    case FieldKind::NullableDouble:
    case FieldKind::NullableFloat:
      return FieldControl::doubleInput;
    case FieldKind::Text:
    // Edited as text because its values reach 18446744073709551615, beyond the qint64 an
    // IntFieldController parses to.
    case FieldKind::UInt64:
      return FieldControl::textInput;
    case FieldKind::NullableText:
      return FieldControl::nullableTextInput;
  }
  return FieldControl::textInput;
}

FieldControl controllerControl(FieldControl control) {
  switch (control) {
    case FieldControl::entityPicker:
      return FieldControl::intInput;
    case FieldControl::localePicker:
      return FieldControl::textInput;
    default:
      return control;
  }
}

void checkControlFits(std::string_view field, FieldKind kind, FieldControl control) {
  const FieldControl c = controllerControl(control);
  bool fits = false;
  switch (c) {
    case FieldControl::intInput:
      fits = isIntegerKind(kind);
      break;
    case FieldControl::select:
    case FieldControl::flags:
    case FieldControl::intGroup:
      // A nullable column has no select or mask form: NULL is no option.
      fits = kind == FieldKind::Int || kind == FieldKind::StrictInt;
      break;
    case FieldControl::doubleInput:
      fits = isRealKind(kind);
      break;
    case FieldControl::textInput:
      fits = kind == FieldKind::Text || kind == FieldKind::NullableText || kind == FieldKind::UInt64;
      break;
    case FieldControl::nullableTextInput:
      fits = kind == FieldKind::NullableText;
      break;
    case FieldControl::none:
      fits = true;
      break;
    // byKind lands here and is refused: it must be resolved to a real control before the check.
    default:
      break;
  }
  if (!fits) throw std::logic_error("control does not fit the kind of field " + std::string(field));
}

std::uint64_t parseUnsignedField(const QString& text) {
  const QString trimmed = text.trimmed();
  // A form field does not get this far when blank, as its collect step calls requireFilled first.
  if (trimmed.isEmpty()) return 0;
  bool ok = false;
  const qulonglong value = trimmed.toULongLong(&ok, 10);
  // Signs are refused separately, whatever the conversion makes of them, so "+5" fails;
  // 18446744073709551616, one past the range, fails through `ok`.
  if (!ok || trimmed.startsWith(QLatin1Char('+')) || trimmed.startsWith(QLatin1Char('-'))) {
    throw FormatException("invalid integer for \"数值\": " + text.toStdString());
  }
  return value;
}

void requireFilled(const QString& text, std::string_view column) {
  if (text.trimmed().isEmpty()) throw RequiredValueException(std::string(column));
}

QString groupText(IntFieldControllerGroup& group) {
  switch (group.editor()) {
    case IntegerFieldEditor::number:
    case IntegerFieldEditor::reference: return group.numberController().editingController().text();
    case IntegerFieldEditor::flags: return group.flagController().editingController().text();
    case IntegerFieldEditor::select: break;
  }
  // Only has to be non-blank, so that requireFilled passes; the value itself comes from the
  // group's collect.
  return QStringLiteral("0");
}

std::optional<std::int64_t> collectNullableInt(const IntFieldController& c) {
  if (c.editingController().text().trimmed().isEmpty()) return std::nullopt;
  return c.collect();
}

std::optional<double> collectNullableDouble(const DoubleFieldController& c) {
  // Tested before collect, so a field filled with 2.5 and then emptied, or left with spaces only,
  // gives NULL and is never parsed.
  if (c.editingController().text().trimmed().isEmpty()) return std::nullopt;
  return c.collect();
}

std::optional<std::string> collectNullableText(const StringFieldController& c, bool wasNull) {
  const QString text = c.collect();
  // Not trimmed, unlike the numbers: a single space is kept as text. Empty input gives NULL if the
  // applied value was NULL, and "" if it was "abc".
  if (wasNull && text.isEmpty()) return std::nullopt;
  return text.toStdString();
}

}  // namespace zelk
