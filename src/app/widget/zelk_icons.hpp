// The application's icon font, addressed by code point or by glyph name.
// Names are the font's kebab-case names written in lowerCamel ("pawPrint").
// The font is read from the build's asset directory once; when it is absent
// the helpers draw a plain text stand-in, so no control breaks without it,
// and the log says once how to fetch it.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

namespace zelk {

class ZelkIcons {
 public:
  // Code points used by the kit's controls.
  static constexpr char32_t kSearch = 57681;
  static constexpr char32_t kFlags = 57925;
  static constexpr char32_t kLanguages = 57576;
  static constexpr char32_t kRemove = 57741;

  // Reads the font on the first call (the start-up makes it, so a missing font is logged then).
  static bool available();
  static QFont font(int pixelSize);
  static std::optional<char32_t> codePointOf(const QString& name);
  // The text to draw in `font` for a code point; a stand-in when the font is absent.
  static QString glyphText(char32_t codePoint);
  static QIcon icon(char32_t codePoint, int pixelSize, const QColor& color);
  static QLabel* label(char32_t codePoint, int pixelSize, const QColor& color, QWidget* parent = nullptr);
};

}  // namespace zelk
