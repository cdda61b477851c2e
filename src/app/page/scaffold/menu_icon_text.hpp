// The glyph text of a menu entry's or module's icon in the icon font.
#pragma once

#include <QString>

#include "router/router_menu.hpp"

namespace zelk {

QString menuIconText(RouterMenu menu);
// A glyph by code point.
QString glyphText(char32_t codePoint);

}  // namespace zelk
