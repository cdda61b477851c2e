// A titled section of a form: the title, then a card holding the rows. A row
// made as a child of body() joins without being moved: moving a built
// subtree into a styled parent restyles every widget in it again.
#pragma once

#include <QWidget>

#include <initializer_list>

class QVBoxLayout;

namespace zelk {

class ZelkFormSection : public QWidget {
 public:
  ZelkFormSection(const QString& title, const QList<QWidget*>& children, QWidget* parent = nullptr);
  void addChild(QWidget* child);
  QWidget* body() const { return card_; }

 private:
  QWidget* card_;
  QVBoxLayout* rows_;
};

}  // namespace zelk
