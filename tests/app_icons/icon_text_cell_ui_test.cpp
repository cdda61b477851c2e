// The icon and name cells of item and spell tables: an icon that arrives
// after the table was painted shows without anything else repainting it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTableView>
#include <QWindow>
#include <QVBoxLayout>

#include "blp_builder.hpp"
#include "infrastructure/game_asset/game_icon_cache.hpp"
#include "support/qt_wait.hpp"
#include "support/temp_dir.hpp"
#include "widget/picker/icon_text_cell.hpp"
#include "widget/zelk_data_table.hpp"
#include "widget/zelk_game_asset_icon.hpp"

namespace zelk {
namespace {

using test::pumpUntil;

struct IconRow {
  QString icon;
};

TEST(IconTextCell, AnIconThatArrivesLaterIsPainted) {
  test::TempDir dir{"icon_cell"};
  const QString previous = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(dir.path().string()));
  test::writeBytes(dir.path() / "data" / "icon" / "inv_cell_late.blp", test::dxtIcon(8, 8, 1, 3));
  const QString path = *ZelkGameAssetIcon::pathOf(QStringLiteral("inv_cell_late"));
  ASSERT_TRUE(GameIconCache::instance().cachedImage(path).isNull());

  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* table = new ZelkDataTable<IconRow>();
  table->setColumns({{QStringLiteral("名称"), std::nullopt, 1,
                      [](const IconRow& r) { return iconTextCell(r.icon, QStringLiteral("物品")); }}});
  table->setRows({{QStringLiteral("Interface\\Icons\\INV_Cell_Late")}});
  layout->addWidget(table);
  window.resize(400, 200);
  window.show();
  ASSERT_TRUE(pumpUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));

  // The icon box of the first row, in window pixels.
  QWidget* viewport = table->view()->viewport();
  const QRect box(viewport->mapTo(&window, QPoint(12, (ZelkDataTableBase::kRowHeight - 40) / 2)), QSize(40, 40));
  ASSERT_TRUE(pumpUntil([&] { return !GameIconCache::instance().cachedImage(path).isNull(); }));
  // Only what was flushed to the window counts: a fresh render would paint the cached icon anyway.
  ASSERT_TRUE(pumpUntil([&] {
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    int painted = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) painted += shown.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    }
    return painted > box.width() * box.height() / 2;
  }));
  QDir::setCurrent(previous);
}

}  // namespace
}  // namespace zelk
