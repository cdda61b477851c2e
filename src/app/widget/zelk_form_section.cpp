/*
 * Stacks a heading over a card whose rows are either single widgets or cells of an equal-column
 * grid. addChild appends a widget over the full width, gridBody supplies the parent for grid
 * cells, and addGridRow places them in the current grid. gridBody must be called before
 * addGridRow, which uses the grid, host and counters it sets. Both kinds of row may alternate, and
 * the card keeps them in call order.
 */
#include "widget/zelk_form_section.hpp"

#include "widget/zelk_form_grid.hpp"
#include "widget/zelk_theme.hpp"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace zelk {

ZelkFormSection::ZelkFormSection(const QString& title, const QList<QWidget*>& children, QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  auto* heading = new QLabel(title, this);
  heading->setContentsMargins(8, 0, 8, 0);
  heading->setFont(theme::textFont(14, 600));
  column->addWidget(heading, 0, Qt::AlignLeft);
  auto* card = new QFrame(this);
  card_ = card;
  // Drawn by the application's sheet (theme::applyApplicationTheme): a sheet of each card's own would be parsed
  // for every section and restyle every widget of its rows.
  card->setObjectName(QStringLiteral("zelkFormCard"));
  rows_ = new QVBoxLayout(card);
  rows_->setContentsMargins(16, 16, 16, 16);
  rows_->setSpacing(8);
  // rows_ must already exist here, as addChild adds straight to it.
  for (QWidget* child : children) addChild(child);
  column->addWidget(card);
}

void ZelkFormSection::addChild(QWidget* child) { rows_->addWidget(child); }

void ZelkFormSection::reserveCardHeight(int height) { card_->setMinimumHeight(std::max(0, height)); }

QWidget* ZelkFormSection::gridBody(int columns) {
  // A grid is continued only while it is the card's last row. After an addChild a new one is
  // started, otherwise later cells would appear above that child.
  const bool gridIsLast = grid_ && rows_->count() > 0 && rows_->itemAt(rows_->count() - 1)->widget() == gridHost_;
  if (!gridIsLast) {
    gridHost_ = new QWidget(card_);
    grid_ = new ZelkFormGrid(gridHost_);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(16);
    // Matches the spacing between the card's own rows, so grid rows and single rows stand equally
    // far apart.
    grid_->setVerticalSpacing(rows_->spacing());
    gridRows_ = 0;
    gridColumns_ = 0;
    rows_->addWidget(gridHost_);
  }
  for (int c = 0; c < columns; ++c) grid_->setColumnStretch(c, 1);
  // The count only grows within one grid: asking for 3 and then 2 leaves 3.
  gridColumns_ = std::max(gridColumns_, columns);
  return gridHost_;
}

// Items fill the row from the left, with a span of 1 where spans is too short. Zero or less takes
// the columns left: in 3 columns, spans of 1 and 0 give widths of 1 and 2.
void ZelkFormSection::addGridRow(const QList<QWidget*>& items, const QList<int>& spans) {
  int column = 0;
  for (qsizetype i = 0; i < items.size(); ++i) {
    QWidget* item = items[i];
    const int asked = i < spans.size() ? spans[i] : 1;
    const int rest = std::max(1, gridColumns_ - column);
    const int span = asked <= 0 ? rest : std::min(asked, rest);
    grid_->addWidget(item, gridRows_, column, 1, span);
    column += span;
    // A widget made inside a shown one stays hidden until shown itself.
    if (gridHost_->isVisible()) item->show();
  }
  // Advances even for an empty list; ZelkFormGrid gives a row without cells no height.
  ++gridRows_;
}

}  // namespace zelk
