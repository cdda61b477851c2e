// Observable holders behind the field controllers: plain state that view
// models own and widgets subscribe to. UI thread only.
//
// Callbacks registered with addListener run synchronously on every change, in
// registration order, from a copy of the list (a callback may add or remove
// listeners). Widgets connect to `changed` instead, so a destroyed widget drops
// its connection by itself.
#pragma once

#include <QList>
#include <QObject>
#include <QProperty>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace zelk {

using ListenerId = quint64;

class ChangeNotifier : public QObject {
  Q_OBJECT

 public:
  ChangeNotifier() = default;

  ListenerId addListener(std::function<void()> callback);
  void removeListener(ListenerId id);
  // Drops every listener; the holder must not be used for state afterwards.
  void dispose();
  bool isDisposed() const { return disposed_; }

 signals:
  void changed();

 protected:
  void notifyListeners();

 private:
  std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
  ListenerId nextId_ = 1;
  bool disposed_ = false;
};

// One observable value; equal writes notify nobody. The QProperty lets
// widgets bind to it as well.
template <class T>
class ValueNotifier : public ChangeNotifier {
 public:
  explicit ValueNotifier(T initial = T{}) : value_(std::move(initial)) {
    notifier_ = value_.addNotifier([this] { notifyListeners(); });
  }

  T value() const { return value_.value(); }
  void setValue(const T& value) { value_.setValue(value); }
  QBindable<T> bindable() { return QBindable<T>(&value_); }

 private:
  QProperty<T> value_;
  QPropertyNotifier notifier_;
};

// The text of one input. The input widgets bind to it both ways.
class TextEditingController final : public ValueNotifier<QString> {
 public:
  explicit TextEditingController(QString text = {}) : ValueNotifier<QString>(std::move(text)) {}
  QString text() const { return value(); }
  void setText(const QString& text) { setValue(text); }
};

// The selected values of a select. Every write notifies, also an equal one,
// because a select counts each choice as a new selection.
template <class T>
class SelectionController final : public ChangeNotifier {
 public:
  const QList<T>& values() const { return values_; }
  void setValues(QList<T> values) {
    values_ = std::move(values);
    notifyListeners();
  }

 private:
  QList<T> values_;
};

}  // namespace zelk
