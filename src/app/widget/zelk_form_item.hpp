// A labelled form row: the label right-aligned in 96 px, 16 px, then the child.
#pragma once

#include <QWidget>

class QLabel;

namespace zelk {

class ZelkFormItem : public QWidget {
 public:
  ZelkFormItem(const QString& label, QWidget* child, QWidget* parent = nullptr);
  QWidget* child() const { return child_; }
  QString label() const;
  // A label that follows the form's state (the misc-value fields of a spell effect).
  void setLabel(const QString& label);

 private:
  QWidget* child_;
  QLabel* label_ = nullptr;
};

}  // namespace zelk
