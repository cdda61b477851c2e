#include "page/loot/loot_tab_support.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "constant/item_quality.hpp"
#include "entity/zelk_record.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_icons.hpp"

namespace zelk {

const std::vector<FlagItem>& lootModeFlags() {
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
  return QString::number(minCount) + QLatin1Char('-') + QString::number(maxCount);
}

QString lootItemIdText(std::int64_t item, std::int64_t reference) {
  return reference != 0 ? QString::number(item) + QStringLiteral(" (R)") : QString::number(item);
}

QColor lootQualityColor(std::int64_t quality, LootQualityFallback fallback) {
  if (quality >= 0 && quality <= 7) return getItemQualityColor(static_cast<int>(quality));
  return fallback == LootQualityFallback::white ? QColor(Qt::white) : QColor(Qt::black);
}

QColor gameObjectLootQualityColor(std::int64_t quality) {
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
    const QColor color = style == theme::ButtonStyle::primary       ? theme::primaryForeground()
                         : style == theme::ButtonStyle::destructive ? QColor(Qt::white)
                                                                    : theme::onSurface();
    button->setIcon(ZelkIcons::icon(*glyph, 14, color));
  }
  return button;
}

QWidget* lootFormRows(const std::vector<std::vector<LootFormCell>>& rows) {
  auto* form = new QWidget;
  form->setMaximumWidth(720);
  auto* grid = new QGridLayout(form);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(16);
  for (int column = 0; column < 3; ++column) grid->setColumnStretch(column, 1);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < 3; ++c) {
      if (c >= rows[r].size() || !rows[r][c].field) {
        grid->addWidget(new QWidget, int(r), int(c));
        continue;
      }
      grid->addWidget(new ZelkFormItem(rows[r][c].label, rows[r][c].field), int(r), int(c));
    }
  }
  return form;
}

LootRowDialog makeLootRowDialog(QWidget* context, const QString& title, const QString& description, QWidget* form,
                                bool editMode) {
  auto* dialog = new ZelkDialog;
  dialog->setTitle(title);
  dialog->setDescription(description);
  dialog->setMaximumPanelSize(zelkDialogConstraints(context));

  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(24);
  column->addWidget(form);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  buttons->addStretch(1);
  auto* cancel = lootButton(QStringLiteral("取消"), theme::ButtonStyle::outline);
  auto* save = lootButton(editMode ? QStringLiteral("更新") : QStringLiteral("保存"), theme::ButtonStyle::primary);
  buttons->addWidget(cancel);
  buttons->addWidget(save);
  column->addLayout(buttons);

  // Only the content scrolls; title and description stay above it.
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(body);
  dialog->contentLayout()->addWidget(scroll);
  QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->dismiss(); });
  return {dialog, save};
}

}  // namespace zelk
