// The DBC item pages as a user sees them, offscreen against the server: the
// form's first section title clear of the tab bar, the filter card giving the
// ID box its quarter and the buttons the rest, and an extended cost's item
// list drawn on up to two lines.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTableView>

#include "dbc_item_editor_support.hpp"
#include "page/dbc_item/gem_property_pages.hpp"
#include "page/dbc_item/item_extended_cost_pages.hpp"
#include "support/qt_wait.hpp"
#include "widget/zelk_form_section.hpp"
#include "widget/zelk_string_input.hpp"
#include "widget/zelk_tab.hpp"

namespace zelk::test {
namespace {

class DbcItemLayoutTest : public DbcItemEditorTest {
 protected:
  void SetUp() override {
    DbcItemEditorTest::SetUp();
    emptyTables({"dbc_gem_properties", "dbc_item_extended_cost"});
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_.name())), nullptr);
  }
};

// Rows of the image with a dark pixel (text) inside `rect`.
std::vector<int> inkRows(const QImage& image, const QRect& rect) {
  std::vector<int> out;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        out.push_back(y);
        break;
      }
    }
  }
  return out;
}

TEST_F(DbcItemLayoutTest, TheFirstSectionTitleStandsClearOfTheTabBar) {
  admin_.exec("insert into zelk.dbc_gem_properties (ID, Enchant_ID, Type) values (1, 0, 2)");
  GemPropertyDetailPage page(1);
  page.resize(1400, 900);
  page.show();
  ASSERT_TRUE(pumpUntil([&] { return !page.viewModel().loading.value() && page.viewModel().record.value(); }));
  ASSERT_TRUE(pumpUntil([&] { return page.tabPage() && page.tabPage()->findChild<ZelkFormSection*>(); }));
  QCoreApplication::processEvents();
  auto* section = page.tabPage()->findChild<ZelkFormSection*>();
  auto* title = section->findChild<QLabel*>();
  ASSERT_NE(title, nullptr);
  // The tab's page starts right under the bar.
  const int barBottom = page.tabs()->pages()->mapTo(&page, QPoint(0, 0)).y();
  const int titleTop = title->mapTo(&page, QPoint(0, 0)).y();
  EXPECT_GE(titleTop, barBottom + 12) << "the title is not pressed against the tab bar";
  EXPECT_EQ(title->visibleRegion().boundingRect().height(), title->height()) << "nothing of it is cut";
}

TEST_F(DbcItemLayoutTest, TheFilterCardAndTheTwoLineItemList) {
  admin_.exec(
      "insert into zelk.dbc_item_extended_cost (ID, ItemID0, ItemCount0, ItemID1, ItemCount1, ItemID2, ItemCount2, "
      "ItemID3, ItemCount3, ItemID4, ItemCount4) values (7, 19322, 2, 40753, 10, 43228, 25, 44990, 40, 47241, 15), "
      "(8, 19322, 2, 0, 0, 0, 0, 0, 0, 0, 0)");
  QWidget window;
  window.resize(700, 700);
  ItemExtendedCostListPage page(&window);
  page.resize(700, 700);
  window.show();
  page.show();
  ASSERT_TRUE(pumpUntil([&] { return !page.viewModel().loading.value() && page.viewModel().items.value().size() == 2; }));
  QCoreApplication::processEvents();

  // The ID box alone: a quarter of the row, the buttons in the other three.
  ASSERT_EQ(page.filterInputs().size(), 1u);
  QWidget* box = page.filterInputs().front();
  // The card's layout runs from posted events that may still be queued when the rows arrive.
  QLayout* row = box->parentWidget()->layout();
  ASSERT_TRUE(pumpUntil([&] { return row->geometry().width() > 0; }));
  const int inner = row->contentsRect().width();
  EXPECT_NEAR(box->width(), (inner - 16) / 4.0, 2) << "box " << box->width() << " of " << inner;
  EXPECT_TRUE(page.searchButton()->isVisible());

  // "物品列表" of the first row wraps onto a second line; the second row's one item stays on one.
  QTableView* view = page.table()->view();
  const QImage image = view->viewport()->grab().toImage();
  const auto cellRect = [&](int r) { return view->visualRect(view->model()->index(r, 3)).adjusted(2, 2, -2, -2); };
  const auto lines = [&](int r) {
    const auto ink = inkRows(image, cellRect(r));
    int runs = 0;
    for (std::size_t i = 0; i < ink.size(); ++i) runs += (i == 0 || ink[i] != ink[i - 1] + 1) ? 1 : 0;
    return runs;
  };
  ASSERT_GT(cellRect(0).width(), 0);
  EXPECT_EQ(lines(0), 2) << "five items need a second line";
  EXPECT_EQ(lines(1), 1);
}

}  // namespace
}  // namespace zelk::test
