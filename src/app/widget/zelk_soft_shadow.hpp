// A soft shadow around a rounded box, as the kit's cards cast it: the colour,
// a blur and a spread that grows the shape before blurring. The shadow is drawn
// outside the widget, so its parent must leave blur + spread free around it.
// UI thread only.
#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>

namespace zelk {

// How far beyond its box a shadow of this blur and spread reaches.
int shadowReach(qreal blurRadius, qreal spread);
// The shadow of a box (the box's size plus the reach on every side), blurred whole.
QImage softShadowImage(const QSize& box, const QColor& color, qreal blurRadius, qreal spread, qreal cornerRadius);
// The pieces a shadow of `box` is drawn from: the shadow of a box no larger than `box`, just large enough to
// hold one of the rows and columns that are alike beyond the corners and the blur's reach. Made once a look.
QImage softShadowPatch(const QSize& box, const QColor& color, qreal blurRadius, qreal spread, qreal cornerRadius);
// Draws the shadow of a box at `boxTopLeft` from its patch: the corners as they are, the plain middle row and
// column stretched; the same pixels as softShadowImage, drawn in a time that does not grow with the box's area
// beyond the fill.
void drawSoftShadow(QPainter* painter, const QPoint& boxTopLeft, const QSize& box, const QColor& color,
                    qreal blurRadius, qreal spread, qreal cornerRadius);

class ZelkSoftShadow : public QGraphicsEffect {
 public:
  ZelkSoftShadow(QColor color, qreal blurRadius, qreal spread, qreal cornerRadius, QObject* parent = nullptr);

  // How far beyond the box the shadow reaches.
  int reach() const;
  QRectF boundingRectFor(const QRectF& rect) const override;

 protected:
  void draw(QPainter* painter) override;

 private:
  QColor color_;
  qreal blurRadius_;
  qreal spread_;
  qreal cornerRadius_;
};

}  // namespace zelk
