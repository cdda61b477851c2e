// ZelkGameAssetIcon and ZelkIconText over the real icon cache, in a working
// directory of their own (icons live under data/icon there).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "blp_builder.hpp"
#include "infrastructure/game_asset/game_icon_cache.hpp"
#include "infrastructure/game_asset/game_icon_paths.hpp"
#include "support/qt_wait.hpp"
#include "support/temp_dir.hpp"
#include "widget/zelk_game_asset_icon.hpp"
#include "widget/zelk_icon_text.hpp"

namespace zelk {
namespace {

using test::pumpUntil;

class IconWidgets : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir_.path().string()));
  }
  void TearDown() override { QDir::setCurrent(previous_); }

  void writeIcon(const std::string& key, int w = 8, int h = 8) {
    test::writeBytes(dir_.path() / "data" / "icon" / (key + ".blp"), test::dxtIcon(w, h, 1, 3));
  }

  test::TempDir dir_{"widget"};
  QString previous_;
};

TEST_F(IconWidgets, LoadingThenImage) {
  writeIcon("inv_sword_01", 16, 8);
  ZelkGameAssetIcon icon("Interface\\Icons\\INV_Sword_01.blp", 40);
  // A fast read may answer before the constructor returns: loading, or already shown.
  EXPECT_TRUE(icon.isLoading() || !icon.image().isNull());
  EXPECT_EQ(icon.size(), QSize(40, 40));
  EXPECT_EQ(icon.requestedPath(), QString::fromStdString(GameIconPaths::blpPath("inv_sword_01")));
  ASSERT_TRUE(pumpUntil([&] { return !icon.isLoading(); }));
  EXPECT_EQ(icon.image().size(), QSize(16, 8));
  const QImage shown = icon.grab().toImage();
  EXPECT_GT(shown.pixelColor(20, 20).alpha(), 0);

  // The bare lower-case name is the same icon, answered from the cache at once.
  ZelkGameAssetIcon bare("inv_sword_01", 40);
  EXPECT_FALSE(bare.isLoading());
  EXPECT_EQ(bare.image().cacheKey(), icon.image().cacheKey());
}

TEST_F(IconWidgets, MissingShowsPlaceholderUntilTheExtractionClearsTheMissingSet) {
  ZelkGameAssetIcon icon("Interface\\Icons\\Later", 32);
  ASSERT_TRUE(pumpUntil([&] { return !icon.isLoading(); }));
  EXPECT_TRUE(icon.image().isNull());
  const QImage placeholder = icon.grab().toImage();
  int drawn = 0;
  for (int y = 0; y < placeholder.height(); ++y) {
    for (int x = 0; x < placeholder.width(); ++x) drawn += placeholder.pixelColor(x, y).alpha() > 0 ? 1 : 0;
  }
  EXPECT_GT(drawn, 0);

  writeIcon("later");
  GameIconCache::instance().clearMissing();
  // Asked again at once (the answer may already be in when clearMissing returns).
  ASSERT_TRUE(pumpUntil([&] { return !icon.isLoading(); }));
  EXPECT_FALSE(icon.image().isNull());
}

TEST_F(IconWidgets, OnlyTheNewestNameIsShown) {
  writeIcon("first");
  writeIcon("second", 4, 4);
  ZelkGameAssetIcon icon("first", 40);
  icon.setName("second");
  ASSERT_TRUE(pumpUntil([&] { return !icon.isLoading(); }));
  EXPECT_EQ(icon.image().size(), QSize(4, 4));
  // The older answer, arriving later, changes nothing.
  ASSERT_TRUE(pumpUntil([&] {
    return !GameIconCache::instance().cachedImage(QString::fromStdString(GameIconPaths::blpPath("first"))).isNull();
  }));
  EXPECT_EQ(icon.image().size(), QSize(4, 4));
}

TEST_F(IconWidgets, NamesThatCannotBeCacheFilesAreMissingAtOnce) {
  for (const char* name : {"", "Interface\\Icons\\", "CON", "a:b"}) {
    ZelkGameAssetIcon icon(name, 20);
    EXPECT_FALSE(icon.isLoading()) << name;
    EXPECT_TRUE(icon.image().isNull()) << name;
  }
}

TEST_F(IconWidgets, IconTextElidesItsText) {
  ZelkIconText row("inv_none", "一件名字很长很长很长很长很长很长的物品", std::nullopt, 40, 6);
  row.resize(120, 40);
  EXPECT_TRUE(row.shownText().endsWith(QChar(0x2026)));
  row.resize(1000, 40);
  EXPECT_EQ(row.shownText(), row.text());
  EXPECT_EQ(row.iconWidget()->size(), QSize(40, 40));
}

}  // namespace
}  // namespace zelk
