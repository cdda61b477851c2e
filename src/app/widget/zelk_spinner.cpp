/*
 * Draws a 270 degree arc that a timer turns by 8 degrees every 16 ms, about 0.7 seconds a turn;
 * the timer runs only between the show and hide events.
 */
#include "widget/zelk_spinner.hpp"

#include "widget/zelk_theme.hpp"

#include <QPainter>

namespace zelk {

ZelkSpinner::ZelkSpinner(int size, int stroke, QWidget* parent) : QWidget(parent), stroke_(stroke) {
  setFixedSize(size, size);
  timer_.setInterval(16);
  connect(&timer_, &QTimer::timeout, this, [this] {
    angle_ = (angle_ + 8) % 360;
    update();
  });
}

void ZelkSpinner::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(theme::primary(), stroke_);
  pen.setCapStyle(Qt::RoundCap);
  p.setPen(pen);
  const qreal inset = stroke_ / 2.0 + 0.5;
  // QPainter counts sixteenths of a degree counter-clockwise, so the negative start angle turns
  // the arc clockwise.
  p.drawArc(QRectF(rect()).adjusted(inset, inset, -inset, -inset), -angle_ * 16, 270 * 16);
}

}  // namespace zelk
