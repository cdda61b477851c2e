// The list cells and option labels the DBC item pages share.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

#include "widget/editor/form_builder.hpp"
#include "widget/zelk_data_table.hpp"

namespace zelk::dbc_item {

inline ZelkTableCell textCell(const std::string& value) { return ZelkTableCell::ofText(QString::fromStdString(value)); }
inline ZelkTableCell numberCell(std::int64_t value) { return ZelkTableCell::ofText(QString::number(value)); }

// The option's label, or the value in decimal when no option has it.
inline QString optionLabel(const SelectOptionsPtr& options, std::int64_t value) {
  for (const auto& [option, label] : *options) {
    if (option == value) return label;
  }
  return QString::number(value);
}

inline QString t(const char* text) { return QString::fromUtf8(text); }

}  // namespace zelk::dbc_item
