// The one top-level window: frameless (the pages draw their own title area),
// white, resizable from a thin border, holding the root router's stack.
// Closing it with unsaved edits on the shown page asks first.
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
  void closeEvent(QCloseEvent* event) override;

 private:
  Qt::Edges edgesAt(const QPoint& pos) const;

  bool closing_ = false;  // "放弃" was answered: the next close goes through
};

// Starts moving the window that holds the widget (the headers' drag).
void startWindowDrag(QWidget* widget);

}  // namespace zelk
