// A labelled form row: the label right-aligned in 96 px, 16 px, then the child.
// Beside a child taller than one line (a text area) the label stands level
// with the child's first line.
#pragma once

#include <QWidget>

class QLabel;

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
  QLabel* label() const { return label_; }
  // Level with the first line of a tall child rather than its middle.
  void alignLabelToFirstLine();

 private:
  struct LabelOnly {};
  ZelkFormItem(const QString& label, QWidget* parent, LabelOnly);

  QWidget* child_ = nullptr;
  QLabel* label_;
};

}  // namespace zelk
