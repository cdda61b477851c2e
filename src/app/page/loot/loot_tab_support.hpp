// What every loot tab draws alike: the texts of its cells, the quality colours of the item name,
// the loot-mode flags, its buttons, and the row dialog with its rows of three fields.
// UI thread only.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

#include "constant/flag_item.hpp"
#include "widget/zelk_theme.hpp"

class QPushButton;

namespace zelk {

class ZelkDialog;

// The flags that the loot-mode picker offers.
const std::vector<FlagItem>& lootModeFlags();

// A chance as the shortest decimal that reads back (100.0, 0.5, 1e-7).
QString lootChanceText(double chance);
QString lootCountText(std::int64_t minCount, std::int64_t maxCount);
QString lootItemIdText(std::int64_t item, std::int64_t reference);

enum class LootQualityFallback { white, black };
// The name colour of the ordinary tabs: the item quality table, a quality outside it white or black.
QColor lootQualityColor(std::int64_t quality, LootQualityFallback fallback);
// The name colour of the game object tab: 1 white, 2 to 5 their colours, every other #9D9D9D.
QColor gameObjectLootQualityColor(std::int64_t quality);
// The dimmed colour of "关联掉落".
QColor lootReferenceColor();

QPushButton* lootButton(const QString& text, theme::ButtonStyle style, std::optional<char32_t> glyph = std::nullopt,
                        QWidget* parent = nullptr);

// One labelled field of the row dialog; an empty label with no field fills a cell.
struct LootFormCell {
  QString label;
  QWidget* field = nullptr;
};
// Rows of three equal cells 8 px apart, 16 px between rows.
QWidget* lootFormRows(const std::vector<std::vector<LootFormCell>>& rows);

// The row dialog: title, description, the form (scrolling when taller than the dialog), and the
// buttons "取消" and the save button, right-aligned, 24 px under the form.
struct LootRowDialog {
  ZelkDialog* dialog = nullptr;
  QPushButton* save = nullptr;
};
LootRowDialog makeLootRowDialog(QWidget* context, const QString& title, const QString& description, QWidget* form,
                                bool editMode);

}  // namespace zelk
