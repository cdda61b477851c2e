#include "widget/zelk_form_item.hpp"

#include <QHBoxLayout>
#include <QLabel>

namespace zelk {

ZelkFormItem::ZelkFormItem(const QString& label, QWidget* child, QWidget* parent)
    : ZelkFormItem(label, parent, LabelOnly{}) {
  setChild(child);
}

ZelkFormItem* ZelkFormItem::labelled(const QString& label, QWidget* parent) {
  return new ZelkFormItem(label, parent, LabelOnly{});
}

ZelkFormItem::ZelkFormItem(const QString& label, QWidget* parent, LabelOnly) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(16);
  auto* text = new QLabel(label, this);
  label_ = text;
  text->setObjectName(QStringLiteral("zelkFormLabel"));
  text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // An empty label takes no width at all.
  if (label.isEmpty()) {
    text->setFixedWidth(0);
  } else {
    text->setFixedWidth(96);
  }
  row->addWidget(text);
}

void ZelkFormItem::setChild(QWidget* child) {
  child_ = child;
  static_cast<QHBoxLayout*>(layout())->addWidget(child, 1);
}

// As high as a one-line input (the kit's 34 px), both at the top of a row that may be taller.
void ZelkFormItem::alignLabelToFirstLine() {
  label_->setMinimumHeight(34);
  layout()->setAlignment(label_, Qt::AlignTop);
  layout()->setAlignment(child_, Qt::AlignTop);
}

}  // namespace zelk
