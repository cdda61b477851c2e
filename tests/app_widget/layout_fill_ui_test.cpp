// Kit layouts that must keep their space: a table whose columns all have fixed
// widths fills a wider table instead of leaving a bare strip beside it; a
// dialog that asked for a size keeps it when a wrapped error line comes up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <numeric>

#include "support/qt_wait.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/zelk_data_table.hpp"
#include "widget/zelk_header.hpp"

namespace zelk {
namespace {

struct Row {
  int id = 0;
};

TEST(LayoutFill, FixedColumnsGrowAlikeOnlyWhenThereIsRoomToSpare) {
  using W = std::vector<std::optional<double>>;
  struct Case {
    const char* what;
    W widths;
    std::vector<double> flexes;
    double available;
    std::vector<double> expected;
  };
  // Spare room is shared by width, not by flex: 100 + 300 fills 400 of 800, so the columns double
  // to 200 and 600 although both flexes are 1. Without spare room the widths stand as declared. A
  // nullopt width marks the flexible column, which gets 800 - 100 = 700 while the fixed one stays
  // at 100.
  const Case cases[] = {
      {"all fixed, wider table", W{100.0, 300.0}, {1, 1}, 800, {200, 600}},
      {"all fixed, exactly as wide", W{100.0, 300.0}, {1, 1}, 400, {100, 300}},
      {"all fixed, narrower table scrolls", W{100.0, 300.0}, {1, 1}, 300, {100, 300}},
      {"a flexible column takes the rest", W{100.0, std::nullopt}, {0, 1}, 800, {100, 700}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZelkDataTableBase::columnWidths(c.widths, c.flexes, c.available), c.expected) << c.what;
  }
}

TEST(LayoutFill, ATableOfFixedColumnsTakesItsWholeWidth) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* table = new ZelkDataTable<Row>(&window);
  const auto cell = [](const Row& r) { return ZelkTableCell::ofText(QString::number(r.id)); };
  table->setColumns({{QStringLiteral("甲"), 150.0, 1, cell},
                     {QStringLiteral("乙"), 150.0, 1, cell},
                     {QStringLiteral("备注"), 280.0, 1, cell}});
  table->setRows({{1}, {2}, {3}});
  layout->addWidget(table);
  window.resize(1200, 500);
  window.show();
  // Pending layout work has to run before the viewport and column widths are read.
  QApplication::processEvents();

  const int viewport = table->view()->viewport()->width();
  // 580 is 150 + 150 + 280, the declared widths together. A viewport no wider than that would
  // leave nothing to spread, and the checks below would say nothing about growing.
  ASSERT_GT(viewport, 580);
  const auto widths = table->currentColumnWidths();
  EXPECT_NEAR(std::accumulate(widths.begin(), widths.end(), 0.0), viewport, 1.0) << "no bare strip beside the columns";
  EXPECT_NEAR(widths[2] / widths[0], 280.0 / 150.0, 0.02) << "the columns keep their proportions";
}

TEST(LayoutFill, ADialogKeepsTheSizeItAskedForWhenAnErrorLineComesUp) {
  QWidget window;
  window.resize(1400, 900);
  window.show();
  auto* dialog = new ZelkDialog();
  dialog->setTitle(QStringLiteral("翻译"));
  dialog->setPreferredPanelSize(QSize(720, 560));
  auto* error = new ZelkInlineError(std::nullopt, dialog);
  dialog->contentLayout()->addWidget(error);
  auto* rows = new QListWidget(dialog);
  for (int i = 0; i < 8; ++i) rows->addItem(QStringLiteral("第 %1 行").arg(i));
  dialog->contentLayout()->addWidget(rows, 1);
  // Turns null if the dialog is deleted once it has been handed to the presenter.
  QPointer<ZelkDialog> shown(dialog);
  ZelkDialogPresenter::present(&window, dialog, true, [](std::optional<std::any>) {});
  QApplication::processEvents();
  ASSERT_EQ(shown->height(), 560);
  // Taken before the message is set, as the baseline for how much room the error line may cost the
  // list.
  const int rowsHeight = rows->height();

  error->setMessage(QStringLiteral("保存失败: 相同语言的记录已存在，请换一种语言或修改已有的那一行后再保存。"));
  // The bound on the rows subtracts the error line's height, so that line must be laid out before
  // it is measured.
  ASSERT_TRUE(test::pumpUntil([&] { return error->isVisible() && error->height() > 0; }));
  QApplication::processEvents();
  EXPECT_GE(shown->height(), 560) << "the dialog does not shrink to its smallest layout";
  EXPECT_GE(rows->height(), rowsHeight - error->height() - 16) << "the rows keep their room, less the error line";
  // More than four of the eight rows must still fit.
  EXPECT_GT(rows->height(), 4 * rows->sizeHintForRow(0));
  shown->dismiss();
}

}  // namespace
}  // namespace zelk
