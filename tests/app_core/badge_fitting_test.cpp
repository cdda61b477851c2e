/*
 * Checks how many leading badges fit in a width, given a callback that measures the overflow
 * marker for the badges left out.
 */
#include <gtest/gtest.h>

#include "infrastructure/util/badge_fitting.hpp"

namespace zelk {
namespace {

TEST(FittingBadgeCount, Cases) {
  int calls = 0;
  const auto overflow20 = [&calls](int) {
    ++calls;
    return 20.0;
  };
  EXPECT_EQ(fittingBadgeCount({}, overflow20, 100), 0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(fittingBadgeCount({40, 40, 40}, overflow20, 100), 1);
  EXPECT_EQ(fittingBadgeCount({40, 40}, overflow20, 84), 2);  // exactly the width fits
  EXPECT_EQ(fittingBadgeCount({120, 10}, overflow20, 100), 0);
  std::vector<int> hidden;
  fittingBadgeCount({10, 10, 10}, [&hidden](int n) {
    hidden.push_back(n);
    return 10.0;
  }, 1000);
  // The marker is measured only while badges remain hidden, so no call comes with 0.
  EXPECT_EQ(hidden, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace zelk
