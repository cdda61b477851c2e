/*
 * Builds form parts by hand from ready widgets, as a titled one-row section or a spaced column.
 * The returned widgets have no parent yet, so the caller has to place them.
 */
#include "page/dbc_item/dbc_item_cells.hpp"

#include <QGridLayout>
#include <QVBoxLayout>

#include "widget/zelk_form_item.hpp"
#include "widget/zelk_form_section.hpp"

namespace zelk::dbc_item {

QWidget* handSection(const QString& title, const std::vector<std::pair<QString, QWidget*>>& cells) {
  auto* row = new QWidget;
  auto* grid = new QGridLayout(row);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(16);
  // All columns stretch equally, so a row with fewer cells keeps the form's column widths and
  // leaves the rest blank.
  for (int c = 0; c < FormBuilder::kColumns; ++c) grid->setColumnStretch(c, 1);
  int cell = 0;
  for (const auto& [label, control] : cells) grid->addWidget(new ZelkFormItem(label, control), 0, cell++);
  return new ZelkFormSection(title, {row});
}

QWidget* formColumn(const std::vector<QWidget*>& parts) {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  for (QWidget* part : parts) column->addWidget(part);
  return body;
}

}  // namespace zelk::dbc_item
