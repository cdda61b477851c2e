// How many badges of a row fit one line when the rest is summed up by a
// trailing "+N" badge (stat badges in table cells).
#pragma once

#include <functional>
#include <vector>

namespace zelk {

// overflowWidth(hidden) gives the width of the "+hidden" badge. Neighbouring
// badges, and the last shown badge and the overflow badge, are 4 px apart.
int fittingBadgeCount(const std::vector<double>& widths, const std::function<double(int)>& overflowWidth,
                      double availableWidth);

}  // namespace zelk
