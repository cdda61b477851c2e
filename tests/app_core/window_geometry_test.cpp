// Where the restored window goes, for screens smaller and larger than the
// saved size, on a primary and on a second monitor.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "page/window/window_initializer.hpp"

// Readable rectangles in failure messages.
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}

namespace zelk {
namespace {

// The rows pin an order of steps: the saved size is cut to the available area, then raised to the
// minimum, then centred. The minimum wins over the screen, so on 1280 x 720 the window stays 1296
// x 783.
TEST(RestoredWindowGeometry, FitsTheScreenAndKeepsTheMinimum) {
  const QSize minimum(1296, 783);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    // Floating point, so that a row can hold NaN and 1e12, which no int could.
    QSizeF saved;
    QRect available;
    // The offset is half the spare room, rounded down and never negative, added to the area's
    // origin: 1920 + (1600 - 1400) / 2 = 2020, and (1200 - 783) / 2 gives 208.
    QRect expected;
  } cases[] = {
      {"fits: centred", {1400, 900}, {0, 0, 1920, 1200}, {260, 150, 1400, 900}},
      {"saved on a larger monitor", {1680, 1050}, {0, 0, 1600, 1000}, {0, 0, 1600, 1000}},
      {"only too tall", {1400, 1200}, {0, 0, 1600, 1000}, {100, 0, 1400, 1000}},
      {"second monitor below a top panel", {1680, 1050}, {1920, 40, 1600, 960}, {1920, 40, 1600, 960}},
      {"centred on the second monitor", {1400, 900}, {1920, 40, 1600, 960}, {2020, 70, 1400, 900}},
      {"below the minimum", {1000, 750}, {0, 0, 1920, 1200}, {312, 208, 1296, 783}},
      {"screen below the minimum: header stays on it", {1680, 1050}, {0, 0, 1280, 720}, {0, 0, 1296, 783}},
      {"not a number and too large for an int", {nan, 1e12}, {0, 0, 1600, 1000}, {0, 0, 1600, 1000}},
      {"negative and zero", {-5, 0}, {0, 0, 1600, 1000}, {152, 108, 1296, 783}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(restoredWindowGeometry(c.saved, minimum, c.available), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace zelk
