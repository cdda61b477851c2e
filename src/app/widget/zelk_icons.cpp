#include "widget/zelk_icons.hpp"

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

struct IconFont {
  QString family;
  QHash<QString, char32_t> codePoints;  // lowerCamel name -> code point
  QHash<char32_t, QString> fallbacks;
};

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

const IconFont& iconFont() {
  static const IconFont font = [] {
    IconFont f;
    const QString dir = assetDir() + QStringLiteral("/font/");
    const int id = QFontDatabase::addApplicationFont(dir + QStringLiteral("lucide.ttf"));
    if (id >= 0) {
      const QStringList families = QFontDatabase::applicationFontFamilies(id);
      if (!families.isEmpty()) f.family = families.first();
    }
    QFile json(dir + QStringLiteral("codepoints.json"));
    if (json.open(QIODevice::ReadOnly)) {
      const QJsonObject object = QJsonDocument::fromJson(json.readAll()).object();
      for (auto it = object.begin(); it != object.end(); ++it) {
        f.codePoints.insert(lowerCamel(it.key()), static_cast<char32_t>(it.value().toInt()));
      }
    }
    // Names the pages use that the pinned font lacks, drawn with the nearest glyph it has.
    for (const auto& [name, stand] : {std::pair{QStringLiteral("databaseImport"), QStringLiteral("import")}}) {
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
  const QString key = QStringLiteral("%1/%2/%3").arg(quint32(codePoint)).arg(pixelSize).arg(color.rgba());
  if (const auto it = drawn->constFind(key); it != drawn->constEnd()) return it.value();
  QIcon icon;
  for (qreal ratio : {1.0, 2.0}) {
    QPixmap pixmap(QSize(pixelSize, pixelSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(color);
    painter.setFont(available() ? font(pixelSize) : theme::textFont(pixelSize));
    painter.drawText(QRect(0, 0, pixelSize, pixelSize), Qt::AlignCenter, glyphText(codePoint));
    painter.end();
    icon.addPixmap(pixmap);
  }
  drawn->insert(key, icon);
  return icon;
}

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
