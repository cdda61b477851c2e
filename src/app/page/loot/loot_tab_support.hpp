// What every loot tab draws alike: the texts of its cells, the quality colours of the item name,
// the loot-mode flags and its buttons.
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

// The flags that the loot-mode picker offers.
const std::vector<FlagItem>& lootModeFlags();

// A chance as the shortest decimal that reads back (100.0, 0.5, 1e-7).
QString lootChanceText(double chance);
QString lootCountText(std::int64_t minCount, std::int64_t maxCount);
// A reference row names the reference template it draws from: "34001 (R)".
QString lootItemIdText(std::int64_t item, std::int64_t reference);
// QuestRequired as the same text in every loot list: 1 and 0 by their words, any other value by its number.
QString lootQuestRequiredText(std::int64_t questRequired, const QString& yes = QStringLiteral("是"),
                              const QString& no = QStringLiteral("否"));

enum class LootQualityFallback { white, black };
// The name colour of the ordinary tabs: the item quality table, a quality outside it white or black.
QColor lootQualityColor(std::int64_t quality, LootQualityFallback fallback);
// The name colour of the game object tab: 1 white, 2 to 5 their colours, every other #9D9D9D.
QColor gameObjectLootQualityColor(std::int64_t quality);
// The dimmed colour of "关联掉落".
QColor lootReferenceColor();

QPushButton* lootButton(const QString& text, theme::ButtonStyle style, std::optional<char32_t> glyph = std::nullopt,
                        QWidget* parent = nullptr);

}  // namespace zelk
