// A labelled form row: the label right-aligned in 96 px, 16 px, then the child.
#pragma once

#include <QWidget>

namespace zelk {

class ZelkFormItem : public QWidget {
 public:
  ZelkFormItem(const QString& label, QWidget* child, QWidget* parent = nullptr);
  QWidget* child() const { return child_; }

 private:
  QWidget* child_;
};

}  // namespace zelk
