/*
 * Turns a menu entry into icon font text: a glyph name wins over the code point, and an unknown
 * name gives "?".
 */
#include "page/scaffold/menu_icon_text.hpp"

#include "widget/zelk_icons.hpp"

namespace zelk {

QString glyphText(char32_t codePoint) { return ZelkIcons::glyphText(codePoint); }

QString menuIconText(RouterMenu menu) {
  const MenuIcon icon = routerMenuIcon(menu);
  if (icon.glyph) {
    if (auto point = ZelkIcons::codePointOf(QString::fromLatin1(icon.glyph))) return glyphText(*point);
    return QStringLiteral("?");
  }
  return glyphText(icon.codePoint);
}

}  // namespace zelk
