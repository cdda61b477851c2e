// The definition behind makeEntityPicker, for the files that instantiate it.
#pragma once

#include "widget/picker/entity_picker_factory.hpp"
#include "widget/picker/zelk_entity_picker.hpp"

namespace zelk {

template <class T>
QWidget* makeEntityPicker(IntFieldController& controller, std::shared_ptr<const ZelkEntityPickerDelegate<T>> delegate,
                          const QString& placeholder, bool readOnly, QWidget* parent) {
  return new ZelkEntityPicker<T>(controller, std::move(delegate), placeholder, readOnly, parent);
}

}  // namespace zelk

// One explicit instantiation per row type of the catalogue (zelk_entity_picker_delegates*.hpp);
// a new key of another row type adds its line to an entity_picker_instances_*.cpp.
#define ZELK_ENTITY_PICKER_INSTANCE(T)                                                                    \
  template QWidget* ::zelk::makeEntityPicker<::zelk::T>(::zelk::IntFieldController&,                    \
                                                         std::shared_ptr<const ::zelk::ZelkEntityPickerDelegate<::zelk::T>>, \
                                                         const QString&, bool, QWidget*);
