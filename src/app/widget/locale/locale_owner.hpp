// The languages buttons of a form follow its view model's stored key: they are
// on only while a stored record is loaded, never for a key that failed to load
// or a record not stored yet (a one-row tab's follow its loaded link instead).
// The link lasts as long as the widget given.
#pragma once

#include <QObject>
#include <QProperty>
#include <QPropertyNotifier>

#include <optional>
#include <utility>
#include <vector>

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

// The locale pickers of a one-row tab's form (a LinkedDetailTabView) edit the
// translations of the row's key, its link, while the row of the link is
// loaded, stored or not: translation rows are keyed by that ID whether or not
// the row exists, so ones without it can be seen, edited and removed.
template <class View>
std::vector<QPropertyNotifier> followLoadedLink(View& view) {
  auto own = [&view] {
    auto& vm = view.viewModel();
    const auto& link = vm.linkKey.value();
    const bool loaded = link && vm.linkUsable.value() && !vm.loading.value() && vm.recordLoaded();
    view.builtForm().setLocaleOwner(loaded ? std::optional<qint64>(qint64(*link)) : std::nullopt);
  };
  own();
  std::vector<QPropertyNotifier> out;
  out.push_back(view.viewModel().linkKey.addNotifier(own));
  out.push_back(view.viewModel().loading.addNotifier(own));
  out.push_back(view.viewModel().record.addNotifier(own));
  return out;
}

}  // namespace zelk
