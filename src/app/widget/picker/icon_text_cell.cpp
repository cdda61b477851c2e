/*
 * Builds a text cell whose paint closure draws an icon at the left and the elided text beside it.
 * The icon comes from the shared cache; while it is not there yet, its box stays unpainted, a load
 * is requested, and the widget is repainted on arrival.
 */
#include "widget/picker/icon_text_cell.hpp"

#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "infrastructure/game_asset/game_icon_cache.hpp"
#include "widget/zelk_game_asset_icon.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

constexpr int kIconSize = 40;
constexpr double kIconRadius = 6;
constexpr int kGap = 8;

// Draws the icon if the cache holds it; otherwise asks for it and repaints the
// painted widget (the table's viewport) when it arrives.
void paintCellIcon(QPainter* painter, const QRect& box, const QString& icon) {
  const std::optional<QString> path = ZelkGameAssetIcon::pathOf(icon);
  if (!path) {
    ZelkGameAssetIcon::paintIcon(*painter, box, QImage(), kIconRadius);
    return;
  }
  GameIconCache& cache = GameIconCache::instance();
  const QImage image = cache.cachedImage(*path);
  // An icon known to be missing is drawn from a null image and not requested again at each
  // repaint.
  if (!image.isNull() || cache.isMissing(*path)) {
    ZelkGameAssetIcon::paintIcon(*painter, box, image, kIconRadius);
    return;
  }
  // Without a widget there is nothing to repaint later, so no load starts.
  auto* target = dynamic_cast<QWidget*>(painter->device());
  if (!target) return;
  cache.load(*path, target, [widget = QPointer<QWidget>(target)](const QImage&) {
    if (widget) widget->update();
  });
}

}  // namespace

ZelkTableCell iconTextCell(const QString& icon, const QString& text, QColor color) {
  ZelkTableCell cell = ZelkTableCell::ofText(text, color);
  cell.textIndent = kIconSize + kGap;
  cell.paint = [icon, text, color](QPainter* painter, const QRect& rect) {
    // Everything stays inside the cell's own rect, in the painter's coordinates.
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    // Centred vertically: a cell 60 high leaves 10 above the icon, while one 30 high starts it 5
    // above the cell, where the clip cuts it.
    const QRect box(rect.left(), rect.top() + (rect.height() - kIconSize) / 2, kIconSize, kIconSize);
    paintCellIcon(painter, box, icon);
    const QRect textRect = rect.adjusted(kIconSize + kGap, 0, 0, 0);
    if (textRect.width() > 0) {
      painter->setPen(color.isValid() ? color : theme::onSurface());
      const QString shown = painter->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width());
      painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown);
    }
    painter->restore();
  };
  return cell;
}

}  // namespace zelk
