/*
 * Swaps a cell's content when its signature changes.
 */
#include "page/scripting/typed_slot.hpp"

#include <QVBoxLayout>

namespace zelk {

TypedSlot::TypedSlot(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
  layout_->setContentsMargins(0, 0, 0, 0);
}

void TypedSlot::present(const QString& signature, const std::function<QWidget*()>& build) {
  // shown_ lets the first call through even with an empty signature.
  if (shown_ && signature == signature_) return;
  if (content_) {
    layout_->removeWidget(content_);
    // Deletion waits for the event loop; hiding removes the old content at once.
    content_->deleteLater();
    content_->hide();
  }
  content_ = build();
  content_->setParent(this);
  layout_->addWidget(content_);
  content_->show();
  signature_ = signature;
  shown_ = true;
}

}  // namespace zelk
