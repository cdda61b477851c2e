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

int ZelkSoftShadow::reach() const { return shadowReach(blurRadius_, spread_); }

QRectF ZelkSoftShadow::boundingRectFor(const QRectF& rect) const {
  const qreal r = reach();
  return rect.adjusted(-r, -r, r, r);
}

QImage softShadowImage(const QSize& box, const QColor& color, qreal blurRadius, qreal spread, qreal cornerRadius) {
  const int r = shadowReach(blurRadius, spread);
  QImage mask(box + QSize(2 * r, 2 * r), QImage::Format_Alpha8);
  mask.fill(0);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    const QRectF grown = QRectF(r, r, box.width(), box.height()).adjusted(-spread, -spread, spread, spread);
    shape.addRoundedRect(grown, cornerRadius + spread, cornerRadius + spread);
    painter.fillPath(shape, Qt::black);
  }
  blurAlpha(mask, boxRadiusFor(sigmaFor(blurRadius)));
  QImage out(mask.size(), QImage::Format_ARGB32_Premultiplied);
  out.fill(color);
  {
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
  }
  return out;
}

int shadowReach(qreal blurRadius, qreal spread) {
  return static_cast<int>(std::ceil(spread)) + 3 * boxRadiusFor(sigmaFor(blurRadius)) + 1;
}

QImage stretchedSoftShadow(const QSize& box, const QColor& color, qreal blurRadius, qreal spread, qreal cornerRadius) {
  // Beyond its rounded corners and the blur's reach, every row of a box's shadow is the same, and so is every
  // column: the blur is made over a box just large enough to hold one such row and column (its cost no longer
  // grows with the box: a card's was a few million steps), and its middle is repeated to the box's size.
  const int r = shadowReach(blurRadius, spread);
  const int core = 2 * (static_cast<int>(std::ceil(cornerRadius + spread)) + 2 * r) + 3;
  const QSize small(std::min(box.width(), core), std::min(box.height(), core));
  const QImage patch = softShadowImage(small, color, blurRadius, spread, cornerRadius);
  if (small == box) return patch;
  const QSize full = box + QSize(2 * r, 2 * r);
  // The patch's column (row) that stands for target column (row) t of a line `length` long.
  const auto source = [](int t, int length, int patchLength) {
    const int middle = patchLength / 2;
    if (t < middle) return t;
    const int fromEnd = length - t;
    return fromEnd <= patchLength - middle - 1 ? patchLength - fromEnd : middle;
  };
  QImage out(full, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < full.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(patch.constScanLine(source(y, full.height(), patch.height())));
    auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < full.width(); ++x) to[x] = from[source(x, full.width(), patch.width())];
  }
  return out;
}

const QImage& ZelkSoftShadow::shadowFor(const QSize& box) {
  if (box == cachedBox_ && !cache_.isNull()) return cache_;
  cache_ = stretchedSoftShadow(box, color_, blurRadius_, spread_, cornerRadius_);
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
