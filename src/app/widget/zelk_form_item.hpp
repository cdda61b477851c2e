// A labelled form row: the label right-aligned in 96 px, 16 px, then the child.
// Beside a child taller than one line (a text area) the label stands level
// with the child's first line. The label is drawn by the row itself: a form has
// hundreds of them, and a label widget each cost a style, a text layout and a
// paint of its own.
#pragma once

#include <QStaticText>
#include <QString>
#include <QWidget>

namespace zelk {

class ZelkFormItem : public QWidget {
 public:
  ZelkFormItem(const QString& label, QWidget* child, QWidget* parent = nullptr);
  // The label alone; the child, made with this item as its parent, comes by setChild. Made in place so, a
  // control is never moved into the item: a move sends every widget under it a style change (a select then
  // builds its option list's popup), most of what a control of a big form cost.
  static ZelkFormItem* labelled(const QString& label, QWidget* parent);
  void setChild(QWidget* child);
  QWidget* child() const { return child_; }

  const QString& labelText() const { return label_; }
  // The column follows the text: none for an empty one.
  void setLabelText(const QString& label);
  // Where the label is drawn, in the item's coordinates.
  QRect labelRect() const;
  // Level with the first line of a tall child rather than its middle.
  void alignLabelToFirstLine();

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct LabelOnly {};
  ZelkFormItem(const QString& label, QWidget* parent, LabelOnly);
  QFont labelFont() const;
  QSize withLabelLine(QSize size) const;

  QWidget* child_ = nullptr;
  QString label_;
  QStaticText text_;
  bool firstLine_ = false;
  bool prepared_ = false;
};

}  // namespace zelk
