#include "infrastructure/util/badge_fitting.hpp"

namespace zelk {

int fittingBadgeCount(const std::vector<double>& widths, const std::function<double(int)>& overflowWidth,
                      double availableWidth) {
  constexpr double kGap = 4;
  const int n = static_cast<int>(widths.size());
  double sum = 0;
  for (int i = 1; i <= n; ++i) {
    sum += widths[i - 1];
    if (i > 1) sum += kGap;
    const int hidden = n - i;
    const double overflow = hidden >= 1 ? kGap + overflowWidth(hidden) : 0;
    if (sum + overflow > availableWidth) return i - 1;
  }
  return n;
}

}  // namespace zelk
