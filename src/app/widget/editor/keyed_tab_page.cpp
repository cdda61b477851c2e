/*
 * Holds one page at a time, made by a factory with the holder as its parent. The factory waits in
 * pending_ until a parent arrives or content() asks, whichever is first.
 */
#include "widget/editor/keyed_tab_page.hpp"

#include <QEvent>
#include <QVBoxLayout>

#include <utility>

namespace zelk {

KeyedTabPage::KeyedTabPage(QString key, const Factory& factory, QWidget* parent)
    : QWidget(parent), key_(std::move(key)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (parent) {
    makeContent(factory);
  } else {
    pending_ = factory;
  }
}

bool KeyedTabPage::event(QEvent* event) {
  // The exchange empties pending_ before the factory runs, so neither a later parent change nor
  // content() makes a second page.
  if (event->type() == QEvent::ParentChange && pending_ && parentWidget()) makeContent(std::exchange(pending_, {}));
  return QWidget::event(event);
}

QWidget* KeyedTabPage::content() const {
  if (pending_) {
    auto* self = const_cast<KeyedTabPage*>(this);
    self->makeContent(std::exchange(self->pending_, {}));
  }
  return content_;
}

void KeyedTabPage::setKey(const QString& key, const Factory& factory) {
  if (key == key_) return;
  key_ = key;
  // No page exists yet, so only the latest factory is kept.
  if (pending_) {
    pending_ = factory;
    return;
  }
  // The old page may be the one whose save led here: it goes once control
  // has left it.
  if (content_) {
    content_->hide();
    layout()->removeWidget(content_);
    content_->deleteLater();
  }
  makeContent(factory);
}

void KeyedTabPage::makeContent(const Factory& factory) {
  content_ = factory(this);
  layout()->addWidget(content_);
}

}  // namespace zelk
