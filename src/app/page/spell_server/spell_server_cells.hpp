// Table cells, select choices and the flag-picker dialog cell the spell
// server tabs share.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "constant/flag_item.hpp"
#include "widget/editor/row_dialog_builder.hpp"
#include "form_model/field_controller.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_data_table.hpp"
#include "widget/editor/reference_text.hpp"
#include "widget/zelk_shad_select.hpp"

namespace zelk {

inline ZelkTableCell spellServerTextCell(const QString& text) { return ZelkTableCell::ofText(text); }
inline ZelkTableCell spellServerNumberCell(std::int64_t value) { return ZelkTableCell::ofText(QString::number(value)); }

// The spell's id, then its name and " - " and the subtext when there is one.
inline ZelkTableCell spellNameCell(std::int64_t id, const std::string& name, const std::string& subtext) {
  return ZelkTableCell::ofText(referenceText(id, subtext.empty() || name.empty() ? name : name + " - " + subtext));
}

inline std::shared_ptr<const ZelkSelectOptions<qint64>> spellServerOptions(const ZelkSelectOptions<qint64>& choices) {
  return std::make_shared<const ZelkSelectOptions<qint64>>(choices);
}

// A dialog cell with a mask edited through the flag picker over `items`.
inline RowDialogField flagsField(const QString& label, const QString& placeholder, FlagFieldController& controller,
                                 std::vector<FlagItem> items, const QString& title) {
  return {label, [&controller, placeholder, items = std::move(items), title](QWidget* parent) -> QWidget* {
            return new ZelkFlagPicker(controller, items, title, placeholder, parent);
          }};
}

}  // namespace zelk
