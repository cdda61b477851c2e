// The locales the world database's *_locale tables are read in: every code the
// server loads a translation for (enUS is the base row, never a locale row).
// The order is the one the translations are offered and searched in.
#pragma once

#include <array>
#include <string_view>

namespace zelk {

inline constexpr std::array<std::string_view, 8> kWorldLocales{"koKR", "frFR", "deDE", "zhCN",
                                                               "zhTW", "esES", "esMX", "ruRU"};

}  // namespace zelk
