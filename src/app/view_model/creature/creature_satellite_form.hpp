// Form pieces the creature's satellite tab view models share: controllers made
// at first use, and the two nullable columns of these tables (a text and an
// integer) that show NULL as an empty field and keep it NULL when the field is
// left empty, so a row saved unchanged stays byte for byte what it was.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "widget/form/field_controller.hpp"
#include "widget/form/field_controller_mixin.hpp"

namespace zelk {

// The controller in `slot`, made and registered with `owner` on first use.
template <class C, class... Args>
C& controllerAtFirstUse(FieldControllerMixin& owner, C*& slot, Args&&... args) {
  if (!slot) slot = &owner.makeController<C>(std::forward<Args>(args)...);
  return *slot;
}

inline void initNullableText(StringFieldController& controller, const std::optional<std::string>& value) {
  controller.init(QString::fromStdString(value.value_or(std::string())));
}

// Empty text keeps a loaded NULL; anything else is the text.
inline std::optional<std::string> collectNullableText(const StringFieldController& controller,
                                                      const std::optional<std::string>& loaded) {
  const QString text = controller.collect();
  if (text.isEmpty() && !loaded) return std::nullopt;
  return text.toStdString();
}

inline void initNullableInt(IntFieldController& controller, const std::optional<std::int64_t>& value) {
  if (value) {
    controller.init(*value);
  } else {
    controller.editingController().setText(QString());
  }
}

// Blank text keeps a loaded NULL; otherwise the integer (blank is 0), or the
// controller's format error.
inline std::optional<std::int64_t> collectNullableInt(const IntFieldController& controller,
                                                      const std::optional<std::int64_t>& loaded) {
  if (!loaded && controller.editingController().text().trimmed().isEmpty()) return std::nullopt;
  return controller.collect();
}

}  // namespace zelk
