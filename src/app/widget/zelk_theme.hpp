// Colours and fonts of the kit, in one place. A light theme of neutral greys
// with a near-black primary, close to the component kit the controls mimic.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace zelk::theme {

inline QColor primary() { return QColor(0x18, 0x18, 0x1B); }
inline QColor primaryForeground() { return QColor(0xFA, 0xFA, 0xFA); }
inline QColor surface() { return QColor(0xFF, 0xFF, 0xFF); }
inline QColor surfaceContainer() { return QColor(0xF4, 0xF4, 0xF5); }
inline QColor onSurface() { return QColor(0x09, 0x09, 0x0B); }
inline QColor outline() { return QColor(0x71, 0x71, 0x7A); }
inline QColor border() { return QColor(0xE4, 0xE4, 0xE7); }
inline QColor accent() { return QColor(0xF4, 0xF4, 0xF5); }
inline QColor muted() { return QColor(0xF4, 0xF4, 0xF5); }
inline QColor mutedForeground() { return QColor(0x71, 0x71, 0x7A); }
inline QColor destructive() { return QColor(0xEF, 0x44, 0x44); }
// A notice that something did not happen but nothing is wrong: amber on a pale amber.
inline QColor warning() { return QColor(0xF5, 0x9E, 0x0B); }
inline QColor warningSurface() { return QColor(0xFF, 0xFB, 0xEB); }
inline QColor warningForeground() { return QColor(0x92, 0x40, 0x0E); }
inline QColor disabled() { return QColor(0xA1, 0xA1, 0xAA); }
inline QColor barrier() { return QColor(0, 0, 0, 0x80); }
// A hovered card on a white surface: lighter than the grey page behind it.
inline QColor hover() { return QColor(0xFA, 0xFA, 0xFA); }
inline QColor scrollHandle() { return QColor(0xD4, 0xD4, 0xD8); }

inline QColor withOpacity(QColor color, double opacity) {
  color.setAlphaF(static_cast<float>(opacity));
  return color;
}

// "#rrggbb" or "rgba(r,g,b,a)" for style sheets.
inline QString css(const QColor& color) {
  if (color.alpha() == 255) return color.name();
  return QStringLiteral("rgba(%1,%2,%3,%4)")
      .arg(color.red())
      .arg(color.green())
      .arg(color.blue())
      .arg(color.alpha());
}

// The UI text font at a pixel size; CJK comes from the system's fallback.
QFont textFont(int pixelSize, int weight = 400);

// The slim scroll bars of every scrolling view.
QString scrollBarStyle();

// The application's fonts and its one style sheet (the scroll bars); main(),
// the screenshot check and the kit's picture all draw with it.
void applyApplicationTheme();

// The style sheet of the kit's inputs and buttons, applied per control.
QString inputStyle();
enum class ButtonStyle { primary, outline, ghost, destructive };
QString buttonStyle(ButtonStyle style, bool small = false);

}  // namespace zelk::theme
