// The form row of one integer parameter whose meaning depends on a type
// (script actions, conditions, game-object data): it switches the group to
// the spec's editor kind and shows the matching control under the spec's
// label. Reference pickers come from the form, which knows its tables.
#pragma once

#include "constant/integer_field_spec.hpp"
#include "form_model/field_controller.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_shad_select.hpp"

#include <functional>
#include <memory>

namespace zelk {

// Makes the entity picker of a reference table on the number controller.
template <class R>
using ReferencePickerFactory = std::function<QWidget*(const R& reference, IntFieldController& controller,
                                                      const QString& placeholder, bool readOnly)>;

// The control alone, with `placeholder` in its input (the label when empty,
// for a reference; none for a number).
template <class R>
QWidget* makeIntegerFieldControl(const IntegerFieldSpec<R>& spec, IntFieldControllerGroup& group,
                                 const ReferencePickerFactory<R>& referencePicker, const QString& placeholder = {}) {
  group.configure(integerFieldEditorOf(spec));
  const QString& label = integerFieldSpecLabel(spec);
  const bool used = integerFieldSpecUsed(spec);
  if (const auto* select = std::get_if<IntegerSelectFieldSpec>(&spec)) {
    auto options = std::make_shared<const ZelkSelectOptions<qint64>>(select->options);
    return new ZelkShadSelect<qint64>(group.selectController(), options, placeholder, used);
  }
  if (const auto* reference = std::get_if<IntegerReferenceFieldSpec<R>>(&spec)) {
    const QString text = placeholder.isEmpty() ? label : placeholder;
    return referencePicker ? referencePicker(reference->reference, group.numberController(), text, !used)
                           : new ZelkNumberInput(group.numberController(), text, !used);
  }
  if (const auto* flags = std::get_if<IntegerFlagsFieldSpec>(&spec)) {
    return new ZelkFlagPicker(group.flagController(), flags->items, label, placeholder);
  }
  return new ZelkNumberInput(group.numberController(), placeholder, !used);
}

// `placeholder`, when given, is every editor's placeholder (the column's
// name); without it a reference shows its label and the others none.
template <class R>
ZelkFormItem* makeIntegerFieldRow(const IntegerFieldSpec<R>& spec, IntFieldControllerGroup& group,
                                  const ReferencePickerFactory<R>& referencePicker, QWidget* parent = nullptr,
                                  const QString& placeholder = {}) {
  return new ZelkFormItem(integerFieldSpecLabel(spec),
                          makeIntegerFieldControl(spec, group, referencePicker, placeholder), parent);
}

}  // namespace zelk
