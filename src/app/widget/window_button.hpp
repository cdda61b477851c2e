// Minimise, maximise / restore and close of a frameless window.
#pragma once

#include <QWidget>

class QToolButton;

namespace zelk {

class WindowButton : public QWidget {
 public:
  explicit WindowButton(QWidget* parent = nullptr);
  bool isMaximized() const { return isMaximized_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void setMaximizedState(bool maximized);

  QToolButton* maximize_;
  QWidget* watched_ = nullptr;
  bool isMaximized_ = false;
};

}  // namespace zelk
