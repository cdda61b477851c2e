// The languages buttons of a form follow its view model's stored key: they are
// on only while a stored record is loaded, never for a key that failed to load
// or a record not stored yet. The link lasts as long as the widget given.
#pragma once

#include <QObject>
#include <QProperty>
#include <QPropertyNotifier>

#include <optional>
#include <utility>

#include "widget/editor/form_builder.hpp"
#include "widget/locale/zelk_locale_picker.hpp"

namespace zelk {

namespace locale_owner_detail {

// Keeps a notifier for as long as its parent lives.
class NotifierHolder final : public QObject {
 public:
  NotifierHolder(QPropertyNotifier notifier, QObject* parent) : QObject(parent), notifier_(std::move(notifier)) {}

 private:
  QPropertyNotifier notifier_;
};

template <class K, class SetOwner>
void follow(QObject* lifetime, QProperty<std::optional<K>>& storedKey, SetOwner setOwner) {
  auto own = [&storedKey, setOwner] {
    const std::optional<K>& key = storedKey.value();
    setOwner(key ? std::optional<qint64>(qint64(*key)) : std::nullopt);
  };
  own();
  new NotifierHolder(storedKey.addNotifier(std::move(own)), lifetime);
}

}  // namespace locale_owner_detail

template <class K>
void followLocaleOwner(ZelkLocalePicker* picker, QProperty<std::optional<K>>& storedKey) {
  locale_owner_detail::follow(picker, storedKey, [picker](std::optional<qint64> owner) { picker->setOwner(owner); });
}

// Every picker of the form, those of a staged build still to come included.
template <class K>
void followLocaleOwner(const BuiltForm& form, QProperty<std::optional<K>>& storedKey) {
  locale_owner_detail::follow(form.widget, storedKey, [form](std::optional<qint64> owner) { form.setLocaleOwner(owner); });
}

}  // namespace zelk
