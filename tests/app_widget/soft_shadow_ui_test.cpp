// A card's soft shadow, made from the blur of a small box with its middle
// repeated, is bit for bit the shadow blurred whole, for boxes smaller and
// larger than that small box, with and without spread and corners.
#include <gtest/gtest.h>

#include <QImage>

#include "widget/zelk_soft_shadow.hpp"

namespace zelk {
namespace soft_shadow {
namespace {

TEST(SoftShadow, TheStretchedShadowIsTheWholeBlurBitForBit) {
  const struct {
    qreal blur;
    qreal spread;
    qreal corner;
  } looks[] = {{8, 8, 4}, {12, 0, 8}, {4, 2.5, 0}, {0, 3, 6}};
  const QSize boxes[] = {{1, 1}, {10, 10}, {60, 61}, {62, 90}, {300, 60}, {37, 500}, {917, 413}};
  const QColor color = QColor::fromRgba(qRgba(24, 24, 27, 26));
  for (const auto& look : looks) {
    for (const QSize& box : boxes) {
      SCOPED_TRACE(testing::Message() << "blur " << look.blur << " spread " << look.spread << " corner " << look.corner
                                      << " box " << box.width() << "x" << box.height());
      const QImage whole = softShadowImage(box, color, look.blur, look.spread, look.corner);
      const QImage stretched = stretchedSoftShadow(box, color, look.blur, look.spread, look.corner);
      ASSERT_EQ(stretched.size(), whole.size());
      EXPECT_TRUE(stretched == whole);
    }
  }
}

}  // namespace
}  // namespace soft_shadow
}  // namespace zelk
