#include "widget/zelk_soft_shadow.hpp"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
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

namespace {

// One axis of a shadow `length` long drawn from a patch `patchLength` long: beyond the rounded corners and the
// blur's reach every row (column) is the patch's middle one, so the line is the patch's head, its middle
// stretched, and its tail.
struct Span {
  int to;
  int toLength;
  int from;
  int fromLength;
};

std::array<Span, 3> spansOf(int length, int patchLength) {
  const int middle = patchLength / 2;
  const int tail = patchLength - middle - 1;
  return {Span{0, middle, 0, middle}, Span{middle, length - middle - tail, middle, 1},
          Span{length - tail, tail, middle + 1, tail}};
}

struct PatchKey {
  QRgb color;
  qreal blurRadius;
  qreal spread;
  qreal cornerRadius;
  QSize box;
  bool operator==(const PatchKey&) const = default;
};

}  // namespace

QImage softShadowPatch(const QSize& box, const QColor& color, qreal blurRadius, qreal spread, qreal cornerRadius) {
  // The blur is made over a box just large enough to hold one plain row and column, so its cost does not grow
  // with the box; every card of one look and of at least that size shares one patch.
  const int r = shadowReach(blurRadius, spread);
  const int core = 2 * (static_cast<int>(std::ceil(cornerRadius + spread)) + 2 * r) + 3;
  const QSize small(std::min(box.width(), core), std::min(box.height(), core));
  // UI thread only, as the effects that draw them. Few looks and few small boxes exist, so the cache stays small.
  static std::vector<std::pair<PatchKey, QImage>> patches;
  const PatchKey key{color.rgba(), blurRadius, spread, cornerRadius, small};
  for (const auto& [known, patch] : patches) {
    if (known == key) return patch;
  }
  if (patches.size() >= 64) patches.clear();
  patches.emplace_back(key, softShadowImage(small, color, blurRadius, spread, cornerRadius));
  return patches.back().second;
}

void drawSoftShadow(QPainter* painter, const QPoint& boxTopLeft, const QSize& box, const QColor& color,
                    qreal blurRadius, qreal spread, qreal cornerRadius) {
  if (box.isEmpty()) return;
  const int r = shadowReach(blurRadius, spread);
  const QImage patch = softShadowPatch(box, color, blurRadius, spread, cornerRadius);
  const QPoint origin = boxTopLeft - QPoint(r, r);
  // A stretched one-pixel line must repeat that pixel, not blend it with its neighbours.
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (const Span& y : spansOf(box.height() + 2 * r, patch.height())) {
    if (y.toLength <= 0) continue;
    for (const Span& x : spansOf(box.width() + 2 * r, patch.width())) {
      if (x.toLength <= 0) continue;
      painter->drawImage(QRect(origin.x() + x.to, origin.y() + y.to, x.toLength, y.toLength), patch,
                         QRect(x.from, y.from, x.fromLength, y.fromLength));
    }
  }
  painter->restore();
}

void ZelkSoftShadow::draw(QPainter* painter) {
  const QRect box = sourceBoundingRect(Qt::LogicalCoordinates).toAlignedRect();
  drawSoftShadow(painter, box.topLeft(), box.size(), color_, blurRadius_, spread_, cornerRadius_);
  drawSource(painter);
}

}  // namespace zelk
