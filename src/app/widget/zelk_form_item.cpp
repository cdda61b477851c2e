#include "widget/zelk_form_item.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

constexpr int kLabelWidth = 96;
constexpr int kGap = 16;
// A one-line input's height (the kit's 34 px): the label's line beside a tall child.
constexpr int kFirstLineHeight = 34;

// Where the child starts: after the label's column and the gap; an empty label takes no width, the gap stays.
int childIndent(const QString& label) { return (label.isEmpty() ? 0 : kLabelWidth) + kGap; }

}  // namespace

ZelkFormItem::ZelkFormItem(const QString& label, QWidget* child, QWidget* parent)
    : ZelkFormItem(label, parent, LabelOnly{}) {
  setChild(child);
}

ZelkFormItem* ZelkFormItem::labelled(const QString& label, QWidget* parent) {
  return new ZelkFormItem(label, parent, LabelOnly{});
}

ZelkFormItem::ZelkFormItem(const QString& label, QWidget* parent, LabelOnly) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(childIndent(label), 0, 0, 0);
  row->setSpacing(0);
  label_ = label;
  text_.setText(label);
  text_.setTextFormat(Qt::PlainText);
}

void ZelkFormItem::setChild(QWidget* child) {
  child_ = child;
  static_cast<QHBoxLayout*>(layout())->addWidget(child, 1);
}

void ZelkFormItem::setLabelText(const QString& label) {
  if (label == label_) return;
  const QRect old = labelRect();
  label_ = label;
  text_.setText(label);
  layout()->setContentsMargins(childIndent(label), 0, 0, 0);
  update(old.united(labelRect()));
}

QRect ZelkFormItem::labelRect() const {
  const int width = layout()->contentsMargins().left() - kGap;
  return QRect(0, 0, width, firstLine_ ? kFirstLineHeight : height());
}

void ZelkFormItem::alignLabelToFirstLine() {
  firstLine_ = true;
  layout()->setAlignment(child_, Qt::AlignTop);
  updateGeometry();
  update();
}

// Never lower than the label's line, as a label widget beside a short child would hold it.
QSize ZelkFormItem::minimumSizeHint() const { return withLabelLine(QWidget::minimumSizeHint()); }

QSize ZelkFormItem::sizeHint() const { return withLabelLine(QWidget::sizeHint()); }

QSize ZelkFormItem::withLabelLine(QSize size) const {
  const int line = firstLine_ ? kFirstLineHeight : QFontMetrics(labelFont()).height();
  return {size.width(), std::max(size.height(), line)};
}

QFont ZelkFormItem::labelFont() const {
  QFont f = font();
  f.setPixelSize(14);
  return f;
}

void ZelkFormItem::paintEvent(QPaintEvent* event) {
  const QRect rect = labelRect();
  // The item is also asked to paint beneath its child whenever that repaints.
  if (label_.isEmpty() || !event->region().intersects(rect)) return;
  QPainter painter(this);
  painter.setFont(labelFont());
  painter.setPen(theme::onSurface());
  painter.setClipRect(rect);
  // Laid out once; a text set later is laid out again in the same font.
  if (!prepared_) {
    text_.prepare(QTransform(), painter.font());
    prepared_ = true;
  }
  const QSizeF size = text_.size();
  painter.drawStaticText(QPointF(rect.right() + 1 - size.width(), rect.top() + (rect.height() - size.height()) / 2),
                         text_);
}

void ZelkFormItem::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) prepared_ = false;
  QWidget::changeEvent(event);
}

}  // namespace zelk
