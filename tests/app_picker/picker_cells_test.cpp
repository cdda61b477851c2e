// The composed cells of the catalogue: item names in quality colours, loot
// rows that point to a reference, falling back to another locale per cell.
#include <gtest/gtest.h>

#include "widget/zelk_entity_picker_delegates.hpp"

namespace {

using namespace zelk;

// Gives the cell a column yields for a row: a column with a builder makes the whole cell, colour
// included, and one without has its plain text wrapped by ofText. The column is a zero-based index
// that is not range-checked here, so a test must pass one the delegate has.
template <class T>
ZelkTableCell cellOf(const ZelkEntityPickerDelegate<T>& d, int column, const T& row) {
  const auto& c = d.columns[std::size_t(column)];
  return c.builder ? c.builder(row) : ZelkTableCell::ofText(c.text(row));
}

TEST(PickerCells, ItemNamesTakeTheKitsQualityColoursAndWhiteOutsideThem) {
  const auto& d = *ZelkEntityPickerDelegates::itemTemplate();
  BriefItemTemplateEntity row;
  row.name = "Hearthstone";
  struct Case {
    int quality;
    QColor color;
  };
  // 9 and -1 lie on either side of the coloured range and must both give white, while quality 1 is
  // black. A QColor made from a plain RGB number is opaque, so the comparison covers alpha too.
  for (const auto& c : {Case{0, QColor(0x9D9D9D)}, Case{1, QColor(Qt::black)}, Case{2, QColor(0x1EFF00)},
                        Case{7, QColor(0x00CCFF)}, Case{9, QColor(Qt::white)}, Case{-1, QColor(Qt::white)}}) {
    row.quality = c.quality;
    EXPECT_EQ(cellOf(d, 1, row).color, c.color) << c.quality;
  }
  // The row still has quality -1 from the last case, so an unknown quality must change the colour
  // alone and keep the name.
  EXPECT_EQ(cellOf(d, 1, row).text, QStringLiteral("Hearthstone"));
  row.localeName = "炉石";
  EXPECT_EQ(cellOf(d, 1, row).text, QStringLiteral("炉石"));
}

TEST(PickerCells, LootRowsNameTheirReferenceOrTheirItem) {
  const auto& d = *ZelkEntityPickerDelegates::creatureLoot();
  BriefCreatureLootTemplateEntity row;
  row.entry = 1234;
  row.itemName = "Linen Cloth";
  EXPECT_EQ(cellOf(d, 1, row).text, QStringLiteral("Linen Cloth"));
  row.itemLocaleName = "亚麻布";
  EXPECT_EQ(cellOf(d, 1, row).text, QStringLiteral("亚麻布"));
  // Both item names stay set, which proves that a non-zero reference wins over them.
  row.reference = 35001;
  EXPECT_EQ(cellOf(d, 1, row).text, QStringLiteral("引用 #35001"));
  // The picked id stays the row's entry, 1234, even when the cell shows reference 35001.
  EXPECT_EQ(d.idOf(row), 1234);
}

TEST(PickerCells, SpellCellsFallBackEachOnTheirOwn) {
  const auto& d = *ZelkEntityPickerDelegates::spell();
  BriefSpellEntity row;
  // Name and description get no locale text while the subtext has both, so one row shows columns 1
  // and 3 falling back and column 2 not.
  row.name = "Fireball";
  row.localeSubtext = "等级 1";
  row.subtext = "Rank 1";
  row.description = "Hurls a fiery ball.";
  EXPECT_EQ(cellOf(d, 1, row).text, QStringLiteral("Fireball"));
  EXPECT_EQ(cellOf(d, 2, row).text, QStringLiteral("等级 1"));
  EXPECT_EQ(cellOf(d, 3, row).text, QStringLiteral("Hurls a fiery ball."));
  row.localeName = " ";  // blanks count as a zhCN name
  EXPECT_EQ(cellOf(d, 1, row).text, QStringLiteral(" "));
}

TEST(PickerCells, JoinedAndRealCells) {
  BriefDbcFactionTemplateEntity faction;
  // Three different numbers, so swapped groups would change the joined text.
  faction.factionGroup = 1;
  faction.friendGroup = 2;
  faction.enemyGroup = 12;
  faction.factionNameEnUS = "Stormwind";
  const auto& templates = *ZelkEntityPickerDelegates::dbcFactionTemplate();
  EXPECT_EQ(cellOf(templates, 3, faction).text, QStringLiteral("1 / 2 / 12"));
  EXPECT_EQ(cellOf(templates, 2, faction).text, QStringLiteral("Stormwind"));

  BriefLightEntity light;
  // Whole numbers must keep one decimal: 100 reads "100.0", not "100".
  light.gameCoords0 = 100;
  light.gameCoords1 = 0.5;
  light.gameCoords2 = -3;
  const auto& lights = *ZelkEntityPickerDelegates::light();
  EXPECT_EQ(cellOf(lights, 2, light).text, QStringLiteral("100.0"));
  EXPECT_EQ(cellOf(lights, 3, light).text, QStringLiteral("0.5"));
  EXPECT_EQ(cellOf(lights, 4, light).text, QStringLiteral("-3.0"));
}

}  // namespace
