/*
 * Turns an icon name into a cache path, asks the shared icon cache for the image and paints the
 * state that results: nothing while a request is open, the picture, or a glyph for a null image.
 * load() starts each request and records its path in requestedPath_; the callback compares that
 * path before it stores the image, so answers may arrive in any order. pathOf() and paintIcon()
 * use no widget state, so other views can name and draw icons the same way.
 */
#include "widget/zelk_game_asset_icon.hpp"

#include <QPainter>
#include <QPainterPath>

#include "infrastructure/game_asset/game_icon_cache.hpp"
#include "infrastructure/game_asset/game_icon_paths.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

// The icon font's missing-image glyph; drawn by hand when the font is absent.
void paintMissingGlyph(QPainter& p, const QRectF& box) {
  const double s = box.width();
  // The name table and the font load separately: a code point can be known while no font can draw
  // it, so both are tested.
  if (const auto glyph = ZelkIcons::codePointOf(QStringLiteral("imageOff")); glyph && ZelkIcons::available()) {
    p.setPen(theme::disabled());
    // QFont takes only pixel sizes above 0, hence the floor of 1; a box 40 wide gives 32.
    p.setFont(ZelkIcons::font(std::max(1, int(s * 0.8))));
    p.drawText(box, Qt::AlignCenter, ZelkIcons::glyphText(*glyph));
    return;
  }
  QPen pen(theme::disabled(), std::max(1.0, s / 14));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // Lengths are fractions of the box width, which takes the box as square: at 40 the frame is
  // inset 6.4 on each side and 27.2 wide.
  const QRectF frame = box.adjusted(s * 0.16, s * 0.16, -s * 0.16, -s * 0.16);
  p.drawRoundedRect(frame, s * 0.08, s * 0.08);
  p.drawEllipse(QPointF(frame.left() + frame.width() * 0.3, frame.top() + frame.height() * 0.3), s * 0.06, s * 0.06);
  QPainterPath hill;
  hill.moveTo(frame.left(), frame.bottom() - frame.height() * 0.2);
  hill.lineTo(frame.left() + frame.width() * 0.4, frame.top() + frame.height() * 0.5);
  hill.lineTo(frame.right(), frame.bottom() - frame.height() * 0.05);
  p.drawPath(hill);
  p.drawLine(box.topLeft() + QPointF(s * 0.1, s * 0.1), box.bottomRight() - QPointF(s * 0.1, s * 0.1));
}

}  // namespace

ZelkGameAssetIcon::ZelkGameAssetIcon(const QString& name, double size, QWidget* parent)
    : QWidget(parent), name_(name), size_(size) {
  setFixedSize(sizeHint());
  // Retries only an icon that ended without an image; one still loading has a request of its own
  // open. `this` as the context ends the connection with the widget.
  connect(&GameIconCache::instance(), &GameIconCache::missingCleared, this, [this] {
    if (image_.isNull() && !loading_) load();
  });
  load();
}

void ZelkGameAssetIcon::setName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  load();
}

void ZelkGameAssetIcon::setIconSize(double size) {
  size_ = size;
  setFixedSize(sizeHint());
  update();
}

void ZelkGameAssetIcon::setRadius(double radius) {
  radius_ = radius;
  update();
}

QSize ZelkGameAssetIcon::sizeHint() const {
  const int side = int(std::lround(size_));
  return {side, side};
}

std::optional<QString> ZelkGameAssetIcon::pathOf(const QString& name) {
  const std::string key = GameIconPaths::normalizeIconName(name.toStdString());
  // Empty, a device name, ...: no file of the cache can have this name.
  if (!GameIconPaths::isSafeIconKey(key)) return std::nullopt;
  return QString::fromStdString(GameIconPaths::blpPath(key));
}

void ZelkGameAssetIcon::paintIcon(QPainter& p, const QRectF& box, const QImage& image, double radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QPainterPath clip;
  if (radius > 0) {
    clip.addRoundedRect(box, radius, radius);
  } else {
    clip.addRect(box);
  }
  // Intersecting keeps a clip the caller has already set on the painter; the default would replace
  // it.
  p.setClipPath(clip, Qt::IntersectClip);
  if (image.isNull()) {
    paintMissingGlyph(p, box);
  } else {
    // Cover: scale to fill the box, crop the overflow around the centre.
    const QSizeF scaled = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
    // A 64x32 image in a 40x40 box scales to 80x40 and starts at x = -20, so the clip cuts 20 off
    // each side.
    const QRectF target(box.center().x() - scaled.width() / 2, box.center().y() - scaled.height() / 2,
                        scaled.width(), scaled.height());
    p.drawImage(target, image);
  }
  p.restore();
}

void ZelkGameAssetIcon::load() {
  image_ = QImage();
  loading_ = true;
  update();
  const std::optional<QString> path = pathOf(name_);
  if (!path) {
    // Emptied so that a late answer for the former name no longer matches. With no image and
    // loading_ false, the next paint shows the missing glyph.
    requestedPath_.clear();
    loading_ = false;
    return;
  }
  // Set before the cache is asked, so even an answer given from inside the call finds its path.
  requestedPath_ = *path;
  GameIconCache::instance().load(*path, this, [this, path = *path](const QImage& image) {
    if (requestedPath_ != path) return;  // an answer for an older name
    image_ = image;
    loading_ = false;
    update();
  });
}

void ZelkGameAssetIcon::paintEvent(QPaintEvent*) {
  if (image_.isNull() && loading_) return;
  QPainter p(this);
  paintIcon(p, QRectF(0, 0, size_, size_), image_, radius_);
}

}  // namespace zelk
