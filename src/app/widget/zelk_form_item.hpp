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
  QWidget* child() const { return child_; }
  QLabel* label() const { return label_; }
  // Level with the first line of a tall child rather than its middle.
  void alignLabelToFirstLine();

 private:
  QWidget* child_;
  QLabel* label_;
};

}  // namespace zelk
