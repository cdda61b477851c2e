// A game icon followed by a one-line text cut with an ellipsis, 8 apart: the
// name cells of item and spell lists.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace zelk {

class ZelkGameAssetIcon;

class ZelkIconText : public QWidget {
  Q_OBJECT

 public:
  ZelkIconText(const QString& icon, const QString& text, std::optional<QColor> color = std::nullopt,
               double size = 40, double radius = 6, QWidget* parent = nullptr);

  void setIcon(const QString& icon);
  void setText(const QString& text);
  const QString& text() const { return text_; }
  ZelkGameAssetIcon* iconWidget() const { return icon_; }
  // The text as drawn at the current width.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  QRect textRect() const;

  ZelkGameAssetIcon* icon_;
  QString text_;
  std::optional<QColor> color_;
};

}  // namespace zelk
