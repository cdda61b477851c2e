// A small circular progress indicator: a rotating arc.
#pragma once

#include <QTimer>
#include <QWidget>

namespace zelk {

class ZelkSpinner : public QWidget {
 public:
  ZelkSpinner(int size, int stroke, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override { timer_.start(); }
  void hideEvent(QHideEvent*) override { timer_.stop(); }

 private:
  int stroke_;
  int angle_ = 0;
  QTimer timer_;
};

}  // namespace zelk
