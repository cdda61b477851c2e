// The one top-level window: frameless (the pages draw their own title area),
// white, resizable from a thin border, holding the root router's stack.
// UI thread only.
#pragma once

#include <QWidget>

namespace zelk {

class MainWindow : public QWidget {
 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // Puts the page stack into the window (the window takes ownership).
  void setContent(QWidget* content);

  static constexpr int kMinimumWidth = 1296;
  static constexpr int kMinimumHeight = 783;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::Edges edgesAt(const QPoint& pos) const;
};

// Starts moving the window that holds the widget (the headers' drag).
void startWindowDrag(QWidget* widget);

}  // namespace zelk
