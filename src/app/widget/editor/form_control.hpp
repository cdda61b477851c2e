// The control of one declared field over its record form's controller: the
// check that the declaration fits the controller, and the making of the
// control. UI thread only; a control never owns its controller.
#pragma once

#include <QWidget>

#include <optional>

#include "widget/editor/form_field.hpp"

namespace zelk {

// The control a field gets, once its declaration passed every check a built
// control relies on; a fault throws std::logic_error.
FieldControl checkedFieldControl(const FormField& field, const RecordFormFields& form);

// The field's control (its own when it makes one), made inside `parent`.
QWidget* makeFieldControl(const FormField& field, const RecordFormFields& form, std::optional<qint64> localeOwner,
                          QWidget* parent);

}  // namespace zelk
