// The pager's tiles and the data table's layout, states and taps.
#include "widget/zelk_data_table.hpp"
#include "widget/zelk_pagination.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace zelk {
namespace {

// The tiles as one line: "<" and ">" for the arrows, "*" after the selected,
// "!" after a disabled one, "->n" after an ellipsis for its target.
std::string describe(int page, int total) {
  std::string out;
  // The page size is fixed at 50, so total 500 stands for ten pages and total 51 for two.
  for (const PaginationTile& t : ZelkPagination::buildTiles(page, 50, total)) {
    if (!out.empty()) out += ' ';
    switch (t.kind) {
      case PaginationTile::Kind::previous: out += '<'; break;
      case PaginationTile::Kind::next: out += '>'; break;
      default: out += t.text.toStdString(); break;
    }
    if (t.selected) out += '*';
    if (t.disabled) out += '!';
    // The target matters because an ellipsis is itself a tile that leads to a page, and its text
    // alone does not tell which one.
    if (t.kind == PaginationTile::Kind::ellipsis) out += "->" + std::to_string(t.target);
  }
  return out;
}

TEST(Pagination, Tiles) {
  struct Case {
    int page;
    int total;
    const char* tiles;
  };
  // The list shows the current page with up to two neighbours on each side, plus the first and
  // last page. An ellipsis leads to the page just outside that window: on page 5 of 10 the window
  // is 3 to 7, so the targets are 2 and 8. Total 0 still gives one page. Page 12 of 10 selects no
  // tile, and its left ellipsis leads to 12 - 3 = 9.
  const Case cases[] = {
      {1, 0, "<! 1* >!"},
      {1, 50, "<! 1* >!"},
      {1, 51, "<! 1* 2 >"},
      {1, 500, "<! 1* 2 3 ...->4 10 >"},
      {5, 500, "< 1 ...->2 3 4 5* 6 7 ...->8 10 >"},
      {6, 500, "< 1 ...->3 4 5 6* 7 8 ...->9 10 >"},
      {10, 500, "< 1 ...->7 8 9 10* >!"},
      {1, 150, "<! 1* 2 3 >"},
      {12, 500, "< 1 ...->9 10 >!"},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(c.page, c.total), c.tiles) << c.page << "/" << c.total;
}

TEST(Pagination, TapsReportPages) {
  ZelkPagination pager;
  std::vector<int> changes;
  pager.setOnChange([&](int p) { changes.push_back(p); });
  // The state lies past the end on purpose: 12 - 1 = 11 exceeds the ten pages, so 10 is reported.
  pager.setState(12, 50, 500);
  pager.change(-1, 10);  // limited to the page count
  pager.handleClick(12);  // passed on unchanged
  pager.setState(1, 50, 500);
  // 1 - 1 = 0 is raised to 1, and the callback still runs although page 1 is already the current
  // one.
  pager.change(-1, 10);
  EXPECT_EQ(changes, (std::vector<int>{10, 12, 1}));
}

struct Row {
  int id;
  QString name;
};

// The first column is fixed at 120 and has no flex. The second has no width of its own and takes
// the remaining space through its flex of 1.
std::vector<ZelkTableColumn<Row>> columns() {
  return {
      {QStringLiteral("编号"), 120.0, 0, [](const Row& r) { return ZelkTableCell::ofText(QString::number(r.id)); }},
      {QStringLiteral("名称"), std::nullopt, 1, [](const Row& r) { return ZelkTableCell::ofText(r.name); }},
  };
}

// Ids start at 1, so a row's id equals the index that handleRowTap takes for it, where 0 is the
// header.
std::vector<Row> rows(int n) {
  std::vector<Row> out;
  for (int i = 0; i < n; ++i) out.push_back({i + 1, QStringLiteral("行 %1").arg(i + 1)});
  return out;
}

TEST(DataTable, ColumnWidths) {
  using W = std::vector<std::optional<double>>;
  // The two fixed columns use 240 of 500, which leaves 260 for the flexible one.
  EXPECT_EQ(ZelkDataTableBase::columnWidths(W{120.0, 120.0, std::nullopt}, {0, 0, 1}, 500),
            (std::vector<double>{120, 120, 260}));
  // Only 300 - 240 = 60 is left here, yet the flexible column still gets 120, so the table grows
  // to 360 and exceeds the space given.
  EXPECT_EQ(ZelkDataTableBase::columnWidths(W{120.0, 120.0, std::nullopt}, {0, 0, 1}, 300),
            (std::vector<double>{120, 120, 120}));
  // Without fixed columns the 400 is split by flex, a quarter and three quarters. A share of 100
  // shows that 120 is not a minimum for each column.
  EXPECT_EQ(ZelkDataTableBase::columnWidths(W{std::nullopt, std::nullopt}, {1, 3}, 400),
            (std::vector<double>{100, 300}));
  // With no flex to divide by, each column takes the full 400.
  EXPECT_EQ(ZelkDataTableBase::columnWidths(W{std::nullopt, std::nullopt}, {0, 0}, 400),
            (std::vector<double>{400, 400}));
}

TEST(DataTable, NarrowTableScrollsSideways) {
  ZelkDataTable<Row> table;
  auto cols = columns();
  // A second fixed column brings the fixed part to 240. With at least 120 for the name column the
  // table needs 360, more than the 300 it is given below.
  cols.insert(cols.begin(), cols.front());
  table.setColumns(cols);
  table.setRows(rows(3));
  table.resize(300, 400);
  table.show();
  QApplication::processEvents();
  // The width is measured after layout, since the viewport can be narrower than the table widget.
  const double viewport = table.view()->viewport()->width();
  const auto widths = table.currentColumnWidths();
  ASSERT_EQ(widths.size(), 3u);
  EXPECT_EQ(widths[2], std::max(120.0, viewport - 240));
  EXPECT_GT(table.view()->horizontalScrollBar()->maximum(), 0);
}

TEST(DataTable, EmptyLoadingAndShrinkWrap) {
  ZelkDataTable<Row> table;
  table.setColumns(columns());
  table.resize(500, 600);
  table.show();
  QApplication::processEvents();
  EXPECT_TRUE(table.showsEmptyText());
  // With no rows the view shrinks to the height of the header alone.
  EXPECT_EQ(table.view()->height(), 48);

  table.setRows(rows(3));
  table.setLoading(true);
  EXPECT_TRUE(table.showsSpinner());
  // Loading hides the rows from the model without dropping them: they are back below with no
  // second setRows.
  EXPECT_EQ(table.view()->model()->rowCount(), 0);

  table.setLoading(false);
  table.setShrinkWrap(true);
  QApplication::processEvents();
  EXPECT_TRUE(table.showsRows());
  // The header and three rows at 48 each make 4 * 48 = 192, well under the 600 available.
  EXPECT_EQ(table.view()->height(), 192);
  EXPECT_EQ(table.view()->rowHeight(0), 48);
  EXPECT_EQ(table.view()->horizontalHeader()->height(), 48);
}

TEST(DataTable, TapTiming) {
  ZelkDataTable<Row> table;
  qint64 now = 1000;
  // The test's own clock makes the gaps between taps exact, with no real waiting.
  table.setClock([&] { return now; });
  table.setColumns(columns());
  table.setRows(rows(5));
  std::vector<std::string> events;
  table.setOnRowTap([&](const Row& r) { events.push_back("tap" + std::to_string(r.id)); });
  table.setOnRowDoubleTap([&](const Row& r) { events.push_back("double" + std::to_string(r.id)); });

  table.handleRowTap(0);  // the header
  table.handleRowTap(6);  // past the rows
  EXPECT_TRUE(events.empty());

  table.handleRowTap(1);
  now += 200;
  table.handleRowTap(1);
  // The second tap comes 200 after the first and reports a double tap in place of a second single
  // one.
  EXPECT_EQ(events, (std::vector<std::string>{"tap1", "double1"}));

  events.clear();
  now += 1000;
  table.handleRowTap(2);
  now += 400;
  table.handleRowTap(2);
  // A gap of 400 is too long for a double tap, so the limit lies between 200 and 400.
  EXPECT_EQ(events, (std::vector<std::string>{"tap2", "tap2"}));

  // Another row within the window opens a new window.
  events.clear();
  now += 1000;
  table.handleRowTap(3);
  now += 100;
  table.handleRowTap(4);
  now += 100;
  table.handleRowTap(4);
  EXPECT_EQ(events, (std::vector<std::string>{"tap3", "tap4", "double4"}));
}

TEST(DataTable, SingleTapOnlyAndSecondaryPress) {
  ZelkDataTable<Row> table;
  table.setColumns(columns());
  table.setRows(rows(5));
  int taps = 0;
  // With no double tap handler set, quick taps on one row all count as single taps.
  table.setOnRowTap([&](const Row&) { ++taps; });
  table.handleRowTap(1);
  table.handleRowTap(1);
  EXPECT_EQ(taps, 2);

  std::optional<std::pair<int, QPointF>> secondary;
  table.setOnRowSecondaryTap([&](const Row& r, const ZelkTapDetails& d) {
    secondary = std::make_pair(r.id, d.globalPosition);
    EXPECT_EQ(d.localPosition, d.globalPosition);
  });
  table.handleRowSecondaryTapDown(2);  // no press remembered yet
  EXPECT_FALSE(secondary);
  // Right and left held together do not count as a secondary press, so the next call still reports
  // nothing.
  table.handlePointerDown(Qt::RightButton | Qt::LeftButton, QPointF(1, 1));
  table.handleRowSecondaryTapDown(2);
  EXPECT_FALSE(secondary);
  table.handlePointerDown(Qt::RightButton, QPointF(30, 40));
  table.handleRowSecondaryTapDown(2);
  ASSERT_TRUE(secondary);
  EXPECT_EQ(secondary->first, 2);
  EXPECT_EQ(secondary->second, QPointF(30, 40));
}

TEST(DataTable, MouseClicksBecomeTaps) {
  ZelkDataTable<Row> table;
  table.setColumns(columns());
  table.setRows(rows(5));
  std::vector<int> taps;
  int doubles = 0;
  table.setOnRowTap([&](const Row& r) { taps.push_back(r.id); });
  table.setOnRowDoubleTap([&](const Row&) { ++doubles; });
  table.resize(500, 400);
  table.show();
  QApplication::processEvents();
  // The model counts rows from 0 without the header, so row 1 holds id 2. The rectangle is in
  // viewport coordinates, which is why the mouse events go to the viewport.
  const QPoint row2 = table.view()->visualRect(table.view()->model()->index(1, 1)).center();
  QTest::mouseClick(table.view()->viewport(), Qt::LeftButton, {}, row2);
  // A real second press arrives as a double-click event, then the release.
  QTest::mouseDClick(table.view()->viewport(), Qt::LeftButton, {}, row2);
  QTest::mouseRelease(table.view()->viewport(), Qt::LeftButton, {}, row2);
  ASSERT_FALSE(taps.empty());
  EXPECT_EQ(taps.front(), 2) << taps.size();
  // The double click must not add a second single tap, nor may its release.
  EXPECT_EQ(taps.size(), 1u);
  EXPECT_EQ(doubles, 1);
}

TEST(DataTable, HighlightAndResetKey) {
  ZelkDataTable<Row> table;
  table.setColumns(columns());
  table.setRows(rows(200));
  table.setRowKey([](const Row& r) { return QVariant(r.id); });
  EXPECT_FALSE(table.isHighlighted(2));
  table.setSelectedKey(QVariant(3));
  // isHighlighted counts from 0, unlike handleRowTap: index 2 is the row with id 3, matched
  // through the row key.
  EXPECT_TRUE(table.isHighlighted(2));
  EXPECT_FALSE(table.isHighlighted(1));

  table.resize(500, 400);
  table.setResetKey(0);
  table.show();
  QApplication::processEvents();
  QScrollBar* bar = table.view()->verticalScrollBar();
  // 200 rows at 48 make 9600, so 2000 is within the scroll range.
  bar->setValue(2000);
  table.setResetKey(0);
  EXPECT_EQ(bar->value(), 2000);
  // Setting the same key again kept the position; only a changed key scrolls back to the top.
  table.setResetKey(1);
  EXPECT_EQ(bar->value(), 0);
}

}  // namespace
}  // namespace zelk
