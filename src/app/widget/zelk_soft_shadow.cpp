#include "widget/zelk_soft_shadow.hpp"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zelk {
namespace {

// A blur radius as the kit states it turns into a Gaussian sigma this way;
// three box passes of the width below come close to that Gaussian.
double sigmaFor(double blurRadius) { return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0; }
int boxRadiusFor(double sigma) { return static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)); }

void boxBlurLine(std::uint8_t* data, int count, int stride, int radius, std::vector<std::uint8_t>& scratch) {
  scratch.resize(count);
  for (int i = 0; i < count; ++i) scratch[i] = data[i * stride];
  const int width = 2 * radius + 1;
  int sum = 0;
  for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < count) ? scratch[i] : 0;
  for (int i = 0; i < count; ++i) {
    data[i * stride] = static_cast<std::uint8_t>(sum / width);
    const int out = i - radius;
    const int in = i + radius + 1;
    if (out >= 0) sum -= scratch[out];
    if (in < count) sum += scratch[in];
  }
}

void blurAlpha(QImage& mask, int radius) {
  if (radius <= 0) return;
  std::vector<std::uint8_t> scratch;
  const int stride = static_cast<int>(mask.bytesPerLine());
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < mask.height(); ++y) boxBlurLine(mask.scanLine(y), mask.width(), 1, radius, scratch);
    for (int x = 0; x < mask.width(); ++x) boxBlurLine(mask.bits() + x, mask.height(), stride, radius, scratch);
  }
}

}  // namespace

ZelkSoftShadow::ZelkSoftShadow(QColor color, qreal blurRadius, qreal spread, qreal cornerRadius, QObject* parent)
    : QGraphicsEffect(parent), color_(color), blurRadius_(blurRadius), spread_(spread), cornerRadius_(cornerRadius) {}

int ZelkSoftShadow::reach() const {
  return static_cast<int>(std::ceil(spread_)) + 3 * boxRadiusFor(sigmaFor(blurRadius_)) + 1;
}

QRectF ZelkSoftShadow::boundingRectFor(const QRectF& rect) const {
  const qreal r = reach();
  return rect.adjusted(-r, -r, r, r);
}

const QImage& ZelkSoftShadow::shadowFor(const QSize& box) {
  if (box == cachedBox_ && !cache_.isNull()) return cache_;
  const int r = reach();
  QImage mask(box + QSize(2 * r, 2 * r), QImage::Format_Alpha8);
  mask.fill(0);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    const QRectF grown = QRectF(r, r, box.width(), box.height()).adjusted(-spread_, -spread_, spread_, spread_);
    shape.addRoundedRect(grown, cornerRadius_ + spread_, cornerRadius_ + spread_);
    painter.fillPath(shape, Qt::black);
  }
  blurAlpha(mask, boxRadiusFor(sigmaFor(blurRadius_)));
  cache_ = QImage(mask.size(), QImage::Format_ARGB32_Premultiplied);
  cache_.fill(color_);
  {
    QPainter painter(&cache_);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
  }
  cachedBox_ = box;
  return cache_;
}

void ZelkSoftShadow::draw(QPainter* painter) {
  const QRectF box = sourceBoundingRect(Qt::LogicalCoordinates);
  if (!box.isEmpty()) {
    const int r = reach();
    painter->drawImage(box.topLeft() - QPointF(r, r), shadowFor(box.size().toSize()));
  }
  drawSource(painter);
}

}  // namespace zelk
