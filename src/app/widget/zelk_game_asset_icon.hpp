// A game icon from the icon cache: an icon name as the client tables store it
// (Interface\Icons\INV_Sword_01 or a bare name) shown at a square size. An
// empty box while the icon loads, a missing-image glyph in the disabled colour
// when there is none, else the image scaled to cover the box. An icon shown as
// missing looks again when the icon extraction has finished. UI thread only.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

namespace zelk {

class ZelkGameAssetIcon : public QWidget {
  Q_OBJECT

 public:
  explicit ZelkGameAssetIcon(const QString& name, double size = 40, QWidget* parent = nullptr);

  const QString& name() const { return name_; }
  // A different name drops the shown icon and loads the new one.
  void setName(const QString& name);
  double iconSize() const { return size_; }
  void setIconSize(double size);
  // Corner radius of the clip (ZelkIconText rounds its icon).
  void setRadius(double radius);

  const QImage& image() const { return image_; }
  bool isLoading() const { return loading_; }
  const QString& requestedPath() const { return requestedPath_; }

  QSize sizeHint() const override;

  // The cache path of an icon name; none when no file can have that name.
  static std::optional<QString> pathOf(const QString& name);
  // Draws a loaded icon (or, for a null image, the missing-image glyph) in box, clipped to its rounded corners.
  static void paintIcon(QPainter& painter, const QRectF& box, const QImage& image, double radius);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void load();

  QString name_;
  double size_;
  double radius_ = 0;
  QImage image_;
  bool loading_ = true;
  QString requestedPath_;
};

}  // namespace zelk
