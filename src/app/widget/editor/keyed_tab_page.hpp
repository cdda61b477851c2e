// The page holder of one tab of a detail page: it shows the page made for its
// key and re-creates it when the key changes, as a value key does, so a tab
// bound to another record starts afresh while the other tabs keep theirs.
// Made without a parent (as the tab strip makes its pages), it makes its page
// once it is placed: moving a built page into a styled parent would restyle
// every widget of it again.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace zelk {

class KeyedTabPage final : public QWidget {
 public:
  using Factory = std::function<QWidget*(QWidget* parent)>;
  KeyedTabPage(QString key, const Factory& factory, QWidget* parent = nullptr);
  // An equal key keeps the page; another one replaces it by factory's.
  void setKey(const QString& key, const Factory& factory);
  const QString& key() const { return key_; }
  // The page, made now if it is still to be made.
  QWidget* content() const;

 protected:
  bool event(QEvent* event) override;

 private:
  void makeContent(const Factory& factory);

  QString key_;
  Factory pending_;
  QWidget* content_ = nullptr;
};

}  // namespace zelk
