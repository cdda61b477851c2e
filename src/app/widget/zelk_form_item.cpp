#include "widget/zelk_form_item.hpp"

#include <QHBoxLayout>
#include <QLabel>

namespace zelk {

ZelkFormItem::ZelkFormItem(const QString& label, QWidget* child, QWidget* parent) : QWidget(parent), child_(child) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(16);
  auto* text = new QLabel(label, this);
  text->setObjectName(QStringLiteral("zelkFormLabel"));
  text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // An empty label takes no width at all.
  if (label.isEmpty()) {
    text->setFixedWidth(0);
  } else {
    text->setFixedWidth(96);
  }
  row->addWidget(text);
  row->addWidget(child, 1);
}

}  // namespace zelk
