/*
 * Turns the raw numbers of a loot row into cell texts and colours, and makes the tabs' buttons.
 * Apart from the flag list, built once, nothing is kept between calls; theme colours are read anew
 * each time.
 */
#include "page/loot/loot_tab_support.hpp"

#include <QPushButton>

#include "constant/item_quality.hpp"
#include "entity/zelk_record.hpp"
#include "widget/zelk_icons.hpp"

namespace zelk {

const std::vector<FlagItem>& lootModeFlags() {
  // Each value is a single bit, so modes combine by addition: 1 and 4 give 5. The list is built on
  // first use and lives on, so the returned reference stays valid.
  static const std::vector<FlagItem> flags = {
      {1, QStringLiteral("默认"), {}},           {2, QStringLiteral("困难模式 1"), {}},
      {4, QStringLiteral("困难模式 2"), {}},     {8, QStringLiteral("困难模式 3"), {}},
      {16, QStringLiteral("困难模式 4"), {}},    {32, QStringLiteral("额外掉落模式 5"), {}},
      {32768, QStringLiteral("垃圾鱼"), {}},
  };
  return flags;
}

QString lootChanceText(double chance) { return QString::fromStdString(formatDouble(chance)); }

QString lootCountText(std::int64_t minCount, std::int64_t maxCount) {
  // Equal bounds are not merged: 1 and 1 give "1-1".
  return QString::number(minCount) + QLatin1Char('-') + QString::number(maxCount);
}

QString lootItemIdText(std::int64_t item, std::int64_t reference) {
  // A reference other than 0 wins over the item: item 25 with reference 34001 shows "34001 (R)".
  return reference != 0 ? QString::number(reference) + QStringLiteral(" (R)") : QString::number(item);
}

QString lootQuestRequiredText(std::int64_t questRequired, const QString& yes, const QString& no) {
  if (questRequired == 1) return yes;
  if (questRequired == 0) return no;
  return QString::number(questRequired);
}

QColor lootQualityColor(std::int64_t quality, LootQualityFallback fallback) {
  // The range is tested on the 64-bit value before the cast; cast first, 4294967297 would pass as
  // 1.
  if (quality >= 0 && quality <= 7) return getItemQualityColor(static_cast<int>(quality));
  return fallback == LootQualityFallback::white ? QColor(Qt::white) : QColor(Qt::black);
}

QColor gameObjectLootQualityColor(std::int64_t quality) {
  // Unlike lootQualityColor, qualities 0, 6 and 7 are grey here.
  switch (quality) {
    case 1: return QColor(Qt::white);
    case 2: return QColor(0x1E, 0xFF, 0x00);
    case 3: return QColor(0x00, 0x70, 0xDD);
    case 4: return QColor(0xA3, 0x35, 0xEE);
    case 5: return QColor(0xFF, 0x80, 0x00);
    default: return QColor(0x9D, 0x9D, 0x9D);
  }
}

QColor lootReferenceColor() {
  QColor color = theme::onSurface();
  color.setAlphaF(0.5f);
  return color;
}

QPushButton* lootButton(const QString& text, theme::ButtonStyle style, std::optional<char32_t> glyph,
                        QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setStyleSheet(theme::buttonStyle(style, true));
  button->setCursor(Qt::PointingHandCursor);
  if (glyph) {
    // The glyph is drawn into the icon in a fixed colour, so the colour is matched to the button
    // style here.
    const QColor color = style == theme::ButtonStyle::primary       ? theme::primaryForeground()
                         : style == theme::ButtonStyle::destructive ? QColor(Qt::white)
                                                                    : theme::onSurface();
    button->setIcon(ZelkIcons::icon(*glyph, 14, color));
  }
  return button;
}

}  // namespace zelk
