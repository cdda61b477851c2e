/*
 * Places an icon widget and one line of text side by side without a layout: resizeEvent centres
 * the icon vertically, and paintEvent draws the text in what textRect() leaves to its right. The
 * size hint adds up the same icon width and gap.
 */
#include "widget/zelk_icon_text.hpp"

#include <QPainter>

#include "widget/zelk_game_asset_icon.hpp"

namespace zelk {

namespace {
constexpr int kIconTextGap = 8;
}

ZelkIconText::ZelkIconText(const QString& icon, const QString& text, std::optional<QColor> color, double size,
                           double radius, QWidget* parent)
    : QWidget(parent), icon_(new ZelkGameAssetIcon(icon, size, this)), text_(text), color_(color) {
  icon_->setRadius(radius);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ZelkIconText::setIcon(const QString& icon) { icon_->setName(icon); }

void ZelkIconText::setText(const QString& text) {
  text_ = text;
  // The width hint follows the text, so the layout has to ask again; update() alone would only
  // repaint.
  updateGeometry();
  update();
}

QRect ZelkIconText::textRect() const {
  const int left = icon_->width() + kIconTextGap;
  // With a 40 wide icon, a width of 44 would leave -4 for the text; it becomes 0.
  return QRect(left, 0, std::max(0, width() - left), height());
}

QString ZelkIconText::shownText() const {
  return fontMetrics().elidedText(text_, Qt::ElideRight, textRect().width());
}

QSize ZelkIconText::sizeHint() const {
  return {icon_->width() + kIconTextGap + fontMetrics().horizontalAdvance(text_),
          std::max(icon_->height(), fontMetrics().height())};
}

// Leaves the text out, so a layout may shrink the cell until only the icon remains.
QSize ZelkIconText::minimumSizeHint() const { return {icon_->width(), std::max(icon_->height(), fontMetrics().height())}; }

void ZelkIconText::resizeEvent(QResizeEvent*) { icon_->move(0, (height() - icon_->height()) / 2); }

void ZelkIconText::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (color_) p.setPen(*color_);
  p.drawText(textRect(), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shownText());
}

}  // namespace zelk
