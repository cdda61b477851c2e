// Makes the id-with-search control of one pickable table. The control and its
// paged dialog are a large template; declared here and instantiated once per
// catalogue table (entity_picker_instances_*.cpp), so a page that places many
// pickers compiles none of them. A table outside the catalogue (a test's own
// row type) includes entity_picker_factory_impl.hpp to instantiate it in place.
#pragma once

#include <memory>

class QString;
class QWidget;

namespace zelk {

class IntFieldController;
template <class T>
struct ZelkEntityPickerDelegate;

template <class T>
QWidget* makeEntityPicker(IntFieldController& controller, std::shared_ptr<const ZelkEntityPickerDelegate<T>> delegate,
                          const QString& placeholder, bool readOnly = false, QWidget* parent = nullptr);

}  // namespace zelk
