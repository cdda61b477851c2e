// A soft shadow around a rounded box, as the kit's cards cast it: the colour,
// a blur and a spread that grows the shape before blurring. The shadow is drawn
// outside the widget, so its parent must leave blur + spread free around it.
// UI thread only.
#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QImage>

namespace zelk {

// How far beyond its box a shadow of this blur and spread reaches.
int shadowReach(qreal blurRadius, qreal spread);
// The shadow of a box (the box's size plus the reach on every side), blurred whole.
QImage softShadowImage(const QSize& box, const QColor& color, qreal blurRadius, qreal spread, qreal cornerRadius);
// The same image, the blur made over a small box and its middle repeated: what the effect draws.
QImage stretchedSoftShadow(const QSize& box, const QColor& color, qreal blurRadius, qreal spread, qreal cornerRadius);

class ZelkSoftShadow : public QGraphicsEffect {
 public:
  ZelkSoftShadow(QColor color, qreal blurRadius, qreal spread, qreal cornerRadius, QObject* parent = nullptr);

  // How far beyond the box the shadow reaches.
  int reach() const;
  QRectF boundingRectFor(const QRectF& rect) const override;

 protected:
  void draw(QPainter* painter) override;

 private:
  const QImage& shadowFor(const QSize& box);

  QColor color_;
  qreal blurRadius_;
  qreal spread_;
  qreal cornerRadius_;
  QImage cache_;
  QSize cachedBox_;
};

}  // namespace zelk
