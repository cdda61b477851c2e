#include "widget/editor/keyed_tab_page.hpp"

#include <QVBoxLayout>

namespace zelk {

KeyedTabPage::KeyedTabPage(QString key, const Factory& factory, QWidget* parent)
    : QWidget(parent), key_(std::move(key)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  content_ = factory(this);
  layout->addWidget(content_);
}

void KeyedTabPage::setKey(const QString& key, const Factory& factory) {
  if (key == key_) return;
  key_ = key;
  // The old page may be the one whose save led here: it goes once control
  // has left it.
  if (content_) {
    content_->hide();
    layout()->removeWidget(content_);
    content_->deleteLater();
  }
  content_ = factory(this);
  layout()->addWidget(content_);
}

}  // namespace zelk
