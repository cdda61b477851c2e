// A card's soft shadow, drawn from the blur of a small box with its middle
// row and column stretched, is bit for bit the shadow blurred whole, for boxes
// smaller and larger than that small box, with and without spread and corners.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "widget/zelk_soft_shadow.hpp"

namespace zelk {
namespace soft_shadow {
namespace {

TEST(SoftShadow, TheDrawnShadowIsTheWholeBlurBitForBit) {
  const struct {
    qreal blur;
    qreal spread;
    qreal corner;
  } looks[] = {{8, 8, 4}, {12, 0, 8}, {4, 2.5, 0}, {0, 3, 6}};
  const QSize boxes[] = {{1, 1}, {10, 10}, {60, 61}, {62, 90}, {300, 60}, {37, 500}, {917, 413}, {917, 414}};
  const QColor color = QColor::fromRgba(qRgba(24, 24, 27, 26));
  for (const auto& look : looks) {
    for (const QSize& box : boxes) {
      SCOPED_TRACE(testing::Message() << "blur " << look.blur << " spread " << look.spread << " corner " << look.corner
                                      << " box " << box.width() << "x" << box.height());
      const QImage whole = softShadowImage(box, color, look.blur, look.spread, look.corner);
      // Drawn where the effect draws it, a margin away from the image's edge, on nothing.
      const int r = shadowReach(look.blur, look.spread);
      const int margin = 5;
      QImage drawn(whole.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
      drawn.fill(Qt::transparent);
      {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);  // the effect's own setting must win
        drawSoftShadow(&painter, QPoint(margin + r, margin + r), box, color, look.blur, look.spread, look.corner);
      }
      EXPECT_TRUE(drawn.copy(margin, margin, whole.width(), whole.height()) == whole);
      QImage outside = drawn;
      {
        QPainter clear(&outside);
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        clear.fillRect(QRect(QPoint(margin, margin), whole.size()), Qt::transparent);
      }
      QImage empty(drawn.size(), drawn.format());
      empty.fill(Qt::transparent);
      EXPECT_TRUE(outside == empty) << "drawn beyond the shadow's reach";
    }
  }
}

TEST(SoftShadow, CardsOfOneLookShareTheirPatch) {
  const QColor color = QColor::fromRgba(qRgba(24, 24, 27, 26));
  const QImage big = softShadowPatch({900, 400}, color, 8, 8, 4);
  const QImage other = softShadowPatch({640, 380}, color, 8, 8, 4);
  EXPECT_EQ(big.cacheKey(), other.cacheKey());
  EXPECT_NE(softShadowPatch({900, 40}, color, 8, 8, 4).cacheKey(), big.cacheKey());
}

}  // namespace
}  // namespace soft_shadow
}  // namespace zelk
