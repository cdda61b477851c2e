/*
 * Lays out cells in equal columns, using QGridLayout for its items, positions and spacings but not
 * for its sizing. measure collects column and row needs through cellAt, sizeOf adds them up for
 * the size hints, and setGeometry combines the same row heights with columnEdge to place each
 * item. Column and row stretch are not consulted. No measurement is kept between calls, so a cell
 * shown or hidden counts the next time the layout runs.
 */
#include "widget/zelk_form_grid.hpp"

#include <QWidget>

#include <algorithm>

namespace zelk {

// At least 1, because columnEdge divides by it.
int ZelkFormGrid::columns() const { return std::max(1, columnCount()); }

// With a width of 632, 3 columns and a gap of 16, room is 600 and the edges are 0, 216, 432 and
// 648. The edge after the last column lies one gap beyond the width, so subtracting the gap gives
// the right side of any column, the last included.
int ZelkFormGrid::columnEdge(int column, int width) const {
  const int n = columns();
  const int gap = std::max(0, horizontalSpacing());
  const int room = std::max(0, width - (n - 1) * gap);
  // Integer shares of one width: the same width always gives the same edges.
  return room * column / n + column * gap;
}

// A span of zero or less runs to the last column, and a longer one is cut there: in 3 columns, a
// span of 5 from column 1 becomes 2.
ZelkFormGrid::Cell ZelkFormGrid::cellAt(int index) const {
  QLayoutItem* item = itemAt(index);
  if (!item || item->isEmpty()) return {};
  const int n = columns();
  int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
  getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
  const int span = std::clamp(columnSpan <= 0 ? n - column : columnSpan, 1, std::max(1, n - column));
  return {item, row, column, span};
}

ZelkFormGrid::Measure ZelkFormGrid::measure(bool minimum) const {
  Measure m;
  const int n = columns();
  const int gap = std::max(0, horizontalSpacing());
  m.columnWidths.assign(std::size_t(n), 0);
  // Rows start at -1 rather than 0, so a row without shown cells stays distinct from one whose
  // cells have no height.
  m.rowHeights.assign(std::size_t(std::max(0, rowCount())), -1);
  for (int i = 0; i < count(); ++i) {
    const auto [item, row, column, span] = cellAt(i);
    if (!item) continue;
    const QSize size = minimum ? item->minimumSize() : item->sizeHint().expandedTo(item->minimumSize());
    // The gaps inside a span count towards its width, and the rest is divided rounding up so the
    // columns together are never too narrow. A cell of 301 over 2 columns with a gap of 16 asks
    // (285 + 1) / 2 = 143 of each.
    const int share = (std::max(0, size.width() - (span - 1) * gap) + span - 1) / span;
    for (int c = column; c < std::min(n, column + span); ++c) {
      m.columnWidths[std::size_t(c)] = std::max(m.columnWidths[std::size_t(c)], share);
    }
    if (row >= 0 && std::size_t(row) < m.rowHeights.size()) {
      m.rowHeights[std::size_t(row)] = std::max(m.rowHeights[std::size_t(row)], size.height());
    }
  }
  return m;
}

// For columns of 100, 150 and 120 with a gap of 16, equal gives 3 * 150 + 32 = 482, otherwise 402.
// Vertical gaps are counted between rows that take room only.
QSize ZelkFormGrid::sizeOf(const Measure& m, bool equal) const {
  const int n = columns();
  int width = (n - 1) * std::max(0, horizontalSpacing());
  const int widest = m.columnWidths.empty() ? 0 : *std::max_element(m.columnWidths.begin(), m.columnWidths.end());
  for (int w : m.columnWidths) width += equal ? widest : w;
  int height = 0;
  int rows = 0;
  for (int h : m.rowHeights) {
    if (h < 0) continue;
    height += h;
    ++rows;
  }
  if (rows > 1) height += (rows - 1) * std::max(0, verticalSpacing());
  const QMargins margins = contentsMargins();
  return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

// Equal widths are needed here because setGeometry gives every column the same share: the widest
// need must fit in each of them.
QSize ZelkFormGrid::sizeHint() const { return sizeOf(measure(false), true); }

QSize ZelkFormGrid::minimumSize() const { return sizeOf(measure(true), true); }

QSize ZelkFormGrid::maximumSize() const { return QSize(QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX); }

void ZelkFormGrid::setGeometry(const QRect& rect) {
  // Must come first: it stores the rectangle from which contentsRect takes the area inside the
  // margins.
  QLayout::setGeometry(rect);
  const QRect area = contentsRect();
  const int n = columns();
  const int gap = std::max(0, horizontalSpacing());
  const int rowGap = std::max(0, verticalSpacing());
  // The rows' wished heights where they fit, their least ones otherwise.
  Measure rows = measure(false);
  if (sizeOf(rows, false).height() > area.height()) rows = measure(true);
  std::vector<int> tops(rows.rowHeights.size(), area.y());
  int y = area.y();
  for (std::size_t r = 0; r < rows.rowHeights.size(); ++r) {
    // A row without room adds neither height nor gap, so the next row moves up into its place.
    // Height left over stays below the last row.
    if (rows.rowHeights[r] < 0) continue;
    tops[r] = y;
    y += rows.rowHeights[r] + rowGap;
  }
  for (int i = 0; i < count(); ++i) {
    const auto [item, row, column, span] = cellAt(i);
    if (!item) continue;
    const int left = area.x() + columnEdge(column, area.width());
    const int right = area.x() + columnEdge(std::min(n, column + span), area.width()) - gap;
    const std::size_t r = std::size_t(std::max(0, row));
    const int height = r < rows.rowHeights.size() ? std::max(0, rows.rowHeights[r]) : 0;
    const int top = r < tops.size() ? tops[r] : area.y();
    item->setGeometry(QRect(left, top, std::max(0, right - left), height));
  }
}

}  // namespace zelk
