#include "widget/zelk_icons.hpp"

#include "infrastructure/logging/logger_util.hpp"
#include "infrastructure/util/asset_dir.hpp"
#include "widget/zelk_theme.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace zelk {

namespace {

// An empty family means the font did not load. The fallbacks are keyed by code point, so they need
// neither the font nor the name table.
struct IconFont {
  QString family;
  QHash<QString, char32_t> codePoints;  // lowerCamel name -> code point
  QHash<char32_t, QString> fallbacks;
};

// Drops each hyphen and raises the character after it: "image-off" becomes "imageOff". A name
// without hyphens comes out unchanged.
QString lowerCamel(const QString& kebab) {
  QString out;
  bool upper = false;
  for (QChar c : kebab) {
    if (c == QLatin1Char('-')) {
      upper = true;
      continue;
    }
    out += upper ? c.toUpper() : c;
    upper = false;
  }
  return out;
}

// Without the font every icon is a stand-in; the log says why and how to fetch it.
void warnOfMissingFont(const QString& assets, const IconFont& f) {
  const QString fetch = QStringLiteral("在源码目录运行 scripts/setup 获取（它从 npm 包 lucide-static 下载）");
  if (assets.isEmpty()) {
    // Ordered from the widest failure to the narrowest, and at most one is logged: without an
    // asset directory neither file can be read, and a font that fails to load hides a missing name
    // table.
    LoggerUtil::instance().w(
        QStringLiteral("未找到图标字体 assets/font/lucide.ttf（在程序目录及其上三级目录中查找），图标显示为替代字符；") +
        fetch);
  } else if (f.family.isEmpty()) {
    LoggerUtil::instance().w(QStringLiteral("无法载入图标字体 %1/font/lucide.ttf，图标显示为替代字符；删除 %1/font 后")
                                 .arg(assets) +
                             fetch);
  } else if (f.codePoints.isEmpty()) {
    LoggerUtil::instance().w(
        QStringLiteral("无法读取图标名称表 %1/font/codepoints.json，按名称取的图标显示为替代字符；删除 %1/font 后")
            .arg(assets) +
        fetch);
  }
}

const IconFont& iconFont() {
  // The lambda runs on the first call only, so files added while the program runs take effect at
  // the next start.
  static const IconFont font = [] {
    IconFont f;
    const QString assets = assetDir();
    const QString dir = assets + QStringLiteral("/font/");
    // addApplicationFont also returns -1 when it fails, so a missing directory and an unreadable
    // font both leave the family empty.
    const int id = assets.isEmpty() ? -1 : QFontDatabase::addApplicationFont(dir + QStringLiteral("lucide.ttf"));
    if (id >= 0) {
      const QStringList families = QFontDatabase::applicationFontFamilies(id);
      if (!families.isEmpty()) f.family = families.first();
    }
    QFile json(dir + QStringLiteral("codepoints.json"));
    if (!assets.isEmpty() && json.open(QIODevice::ReadOnly)) {
      // Text that is not a JSON object yields an empty object here, which leaves the table empty
      // and is reported like a missing file.
      const QJsonObject object = QJsonDocument::fromJson(json.readAll()).object();
      for (auto it = object.begin(); it != object.end(); ++it) {
        f.codePoints.insert(lowerCamel(it.key()), static_cast<char32_t>(it.value().toInt()));
      }
    }
    warnOfMissingFont(assets, f);
    // Names the pages use that the pinned font lacks, drawn with the nearest glyph it has.
    for (const auto& [name, stand] : {std::pair{QStringLiteral("databaseImport"), QStringLiteral("import")}}) {
      // Added only while the table lacks the name, so a font that brings its own glyph for it
      // takes precedence.
      if (!f.codePoints.contains(name) && f.codePoints.contains(stand)) f.codePoints.insert(name, f.codePoints[stand]);
    }
    // Plain stand-ins for the glyphs the kit itself draws.
    f.fallbacks = {{ZelkIcons::kSearch, QStringLiteral("…")},   {ZelkIcons::kFlags, QStringLiteral("≡")},
                   {ZelkIcons::kLanguages, QStringLiteral("文")}, {ZelkIcons::kRemove, QStringLiteral("×")},
                   {57714, QStringLiteral("✎")},                  {57502, QStringLiteral("⧉")},
                   {57454, QStringLiteral("‹")},                  {57455, QStringLiteral("›")},
                   {57778, QStringLiteral("×")},                  {57628, QStringLiteral("–")},
                   {57703, QStringLiteral("□")}};
    return f;
  }();
  return font;
}

}  // namespace

bool ZelkIcons::available() { return !iconFont().family.isEmpty(); }

QFont ZelkIcons::font(int pixelSize) {
  QFont font = available() ? QFont(iconFont().family) : QFont();
  font.setPixelSize(pixelSize);
  return font;
}

std::optional<char32_t> ZelkIcons::codePointOf(const QString& name) {
  const auto& points = iconFont().codePoints;
  // Accepts both spellings: "image-off" is converted first, "imageOff" is looked up as it stands.
  auto it = points.find(name.contains(QLatin1Char('-')) ? lowerCamel(name) : name);
  if (it == points.end()) return std::nullopt;
  return it.value();
}

QString ZelkIcons::glyphText(char32_t codePoint) {
  if (available()) return QString::fromUcs4(&codePoint, 1);
  return iconFont().fallbacks.value(codePoint, QStringLiteral("•"));
}

QIcon ZelkIcons::icon(char32_t codePoint, int pixelSize, const QColor& color) {
  // Drawn once per glyph, size and colour: a form has dozens of the same
  // picker button, and QIcon copies share their pixmaps. UI thread only;
  // never freed, so no pixmap outlives the application at exit.
  static auto* const drawn = new QHash<QString, QIcon>;
  // rgba() includes the alpha, so one colour at two opacities makes two entries. Glyph 57681 at 16
  // in opaque black has the key "57681/16/4278190080".
  const QString key = QStringLiteral("%1/%2/%3").arg(quint32(codePoint)).arg(pixelSize).arg(color.rgba());
  if (const auto it = drawn->constFind(key); it != drawn->constEnd()) return it.value();
  QIcon icon;
  // A 16 pixel icon gets pixmaps of 16x16 and 32x32 device pixels, so it stays sharp on
  // high-density screens. The ratio is set before the painter opens, which lets both passes draw
  // in the same 16x16 coordinates.
  for (qreal ratio : {1.0, 2.0}) {
    QPixmap pixmap(QSize(pixelSize, pixelSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(color);
    painter.setFont(available() ? font(pixelSize) : theme::textFont(pixelSize));
    painter.drawText(QRect(0, 0, pixelSize, pixelSize), Qt::AlignCenter, glyphText(codePoint));
    // Painting has to end before the icon takes its copy of the pixmap.
    painter.end();
    icon.addPixmap(pixmap);
  }
  drawn->insert(key, icon);
  return icon;
}

// Makes a new label on each call, with no cache; without a parent the caller owns it.
QLabel* ZelkIcons::label(char32_t codePoint, int pixelSize, const QColor& color, QWidget* parent) {
  auto* label = new QLabel(glyphText(codePoint), parent);
  label->setFont(available() ? font(pixelSize) : theme::textFont(pixelSize));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace zelk
