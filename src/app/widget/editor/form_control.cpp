/*
 * Turns one declared field into a widget over the record form's controller. A field with its own
 * maker goes straight to it; for the others checkedFieldControl settles which control applies and
 * throws when declaration and controller disagree, before any widget exists. Both functions go
 * through the same typed cast: the check runs it to prove the controller's class, the making runs
 * it again to get the reference. Nothing is kept between calls.
 */
#include "widget/editor/form_control.hpp"

#include <stdexcept>
#include <string>

#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_string_input.hpp"
#include "widget/zelk_text_area.hpp"

namespace zelk {

namespace {

// The cast is to a pointer, so a mismatch gives null and the error can name the field; a reference
// cast would throw std::bad_cast without that name. The result refers to the form's own
// controller, not to a copy.
template <class C>
C& controllerOf(const FormField& field, const RecordFormFields& form) {
  auto* c = dynamic_cast<C*>(&form.controller(field.field));
  if (!c) throw std::logic_error("form field " + field.field + " is bound to another kind of controller");
  return *c;
}

QString titleOf(const FormField& field) { return field.dialogTitle.isEmpty() ? field.label : field.dialogTitle; }

}  // namespace

FieldControl checkedFieldControl(const FormField& field, const RecordFormFields& form) {
  const FieldControl made = form.control(field.field);
  // byKind is resolved first, so the tests below see the control the form made. A byKind field
  // then passes the next comparison by itself, both sides being equal; an explicit control passes
  // only when controllerControl gives the same result for it as for the made one.
  const FieldControl control = field.control == FieldControl::byKind ? made : field.control;
  if (controllerControl(control) != controllerControl(made)) {
    throw std::logic_error("form field " + field.field + " asks for a control its controller cannot back");
  }
  // The default of 0 lines passes for every control. A count above 0 is refused where no text area
  // can be made: an intInput with 4 lines throws here, since makeFieldControl would otherwise drop
  // the count silently.
  if (field.lines > 0 && control != FieldControl::textInput && control != FieldControl::nullableTextInput &&
      control != FieldControl::localePicker) {
    throw std::logic_error("form field " + field.field + " is multi-line but not a text");
  }
  // The casts in these cases are made only for their throw; their results are dropped.
  switch (control) {
    case FieldControl::intInput:
      controllerOf<IntFieldController>(field, form);
      return control;
    case FieldControl::doubleInput:
      controllerOf<DoubleFieldController>(field, form);
      return control;
    case FieldControl::textInput:
      controllerOf<StringFieldController>(field, form);
      return control;
    case FieldControl::nullableTextInput:
      controllerOf<NullableStringFieldController>(field, form);
      return control;
    case FieldControl::select:
      if (!field.options) throw std::logic_error("select field " + field.field + " has no options");
      controllerOf<SelectFieldController<qint64>>(field, form);
      return control;
    case FieldControl::flags:
      controllerOf<FlagFieldController>(field, form);
      return control;
    case FieldControl::entityPicker:
      // Calling an empty std::function would throw std::bad_function_call, which says nothing of
      // the field.
      if (!field.picker) throw std::logic_error("picker field " + field.field + " has no picker");
      controllerOf<IntFieldController>(field, form);
      return control;
    case FieldControl::localePicker:
      // makeFieldControl dereferences this optional, which is undefined while it is empty, so the
      // field must be refused before that.
      if (!field.locale) throw std::logic_error("locale field " + field.field + " has no locale editor");
      controllerOf<StringFieldController>(field, form);
      return control;
    case FieldControl::intGroup:  // built by `custom`: its editor follows a type
    case FieldControl::byKind:
    case FieldControl::none:
      break;
  }
  throw std::logic_error("form field " + field.field + " has no control");
}

QWidget* makeFieldControl(const FormField& field, const RecordFormFields& form, std::optional<qint64> localeOwner,
                          QWidget* parent) {
  // A custom field skips every check, so this is also the way through for intGroup, which the
  // check refuses. The maker gets no parent: `parent` is not passed on to it.
  if (field.custom) return field.custom();
  const FieldControl control = checkedFieldControl(field, form);
  switch (control) {
    case FieldControl::intInput:
      return new ZelkNumberInput(controllerOf<IntFieldController>(field, form), field.placeholder, field.readOnly,
                                 parent);
    case FieldControl::doubleInput:
      return new ZelkNumberInput(controllerOf<DoubleFieldController>(field, form), field.placeholder,
                                 field.readOnly, parent);
    case FieldControl::textInput:
      // The text area works on the editing controller taken from the field controller; the
      // one-line input takes the field controller itself.
      if (field.lines > 0) {
        return new ZelkTextArea(controllerOf<StringFieldController>(field, form).editingController(),
                                field.placeholder, field.lines, parent);
      }
      return new ZelkStringInput(controllerOf<StringFieldController>(field, form), field.placeholder, false, parent);
    case FieldControl::nullableTextInput:
      if (field.lines > 0) {
        return new ZelkNullableTextArea(controllerOf<NullableStringFieldController>(field, form), field.placeholder,
                                        field.lines, parent);
      }
      return new ZelkNullableStringInput(controllerOf<NullableStringFieldController>(field, form),
                                         field.placeholder, parent);
    case FieldControl::select:
      // readOnly goes in negated here, while the number inputs take it as it stands.
      return new ZelkShadSelect<qint64>(controllerOf<SelectFieldController<qint64>>(field, form), field.options,
                                        field.placeholder, !field.readOnly, std::nullopt, parent);
    case FieldControl::flags:
      return new ZelkFlagPicker(controllerOf<FlagFieldController>(field, form), field.flags, titleOf(field),
                                field.placeholder, parent);
    case FieldControl::entityPicker:
      return field.picker(controllerOf<IntFieldController>(field, form), field.placeholder, parent);
    case FieldControl::localePicker:
      if (field.lines > 0) {
        return new ZelkLocaleTextArea(controllerOf<StringFieldController>(field, form), *field.locale, localeOwner,
                                      field.placeholder, titleOf(field), field.lines, field.localeSaved, std::nullopt,
                                      parent);
      }
      return new ZelkLocalePicker(controllerOf<StringFieldController>(field, form), *field.locale, localeOwner,
                                  field.placeholder, titleOf(field), field.localeSaved, std::nullopt, parent);
    // The check has already thrown for the kinds that would land here.
    default:
      break;
  }
  throw std::logic_error("form field " + field.field + " has no control");
}

}  // namespace zelk
