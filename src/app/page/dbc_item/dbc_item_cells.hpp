// The list cells and option labels the DBC item pages share.
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "constant/unknown_value_text.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/zelk_data_table.hpp"

namespace zelk::dbc_item {

inline ZelkTableCell textCell(const std::string& value) { return ZelkTableCell::ofText(QString::fromStdString(value)); }
inline ZelkTableCell numberCell(std::int64_t value) { return ZelkTableCell::ofText(QString::number(value)); }

// The option's label, or unknownValueText when no option has it.
inline QString optionLabel(const SelectOptionsPtr& options, std::int64_t value) {
  for (const auto& [option, label] : *options) {
    if (option == value) return label;
  }
  return unknownValueText(value);
}

inline QString t(const char* text) { return QString::fromUtf8(text); }

// A titled section of one row of labelled cells (four to a row), for the
// controls a form builds by hand.
QWidget* handSection(const QString& title, const std::vector<std::pair<QString, QWidget*>>& cells);

// A column of the given parts of a form, top to bottom.
QWidget* formColumn(const std::vector<QWidget*>& parts);

}  // namespace zelk::dbc_item
