// A titled section of a form: the title, then a card holding the rows.
#pragma once

#include <QWidget>

#include <initializer_list>

class QVBoxLayout;

namespace zelk {

class ZelkFormSection : public QWidget {
 public:
  ZelkFormSection(const QString& title, const QList<QWidget*>& children, QWidget* parent = nullptr);
  void addChild(QWidget* child);

 private:
  QVBoxLayout* rows_;
};

}  // namespace zelk
