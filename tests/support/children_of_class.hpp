// The children of one C++ widget class. findChildren goes by the meta-object,
// so for a class without Q_OBJECT it returns every child of its nearest Qt
// base (any label for an error box or a heading). Header-only.
#pragma once

#include <QList>
#include <QObject>

namespace zelk::test {

template <class T>
QList<T*> childrenOfClass(const QObject* parent) {
  QList<T*> out;
  for (QObject* child : parent->findChildren<QObject*>()) {
    if (auto* match = dynamic_cast<T*>(child)) out.push_back(match);
  }
  return out;
}

}  // namespace zelk::test
