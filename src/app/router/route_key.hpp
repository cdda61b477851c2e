// A composite record key as the record key of a detail route. routeKey wraps
// the key record in a QVariant and teaches Qt its text form (the record's
// toString, "GossipMenuKey(menuId: 1, textId: 2)"), so the route arguments and
// the breadcrumb print the key rather than an empty text. Any record declared
// with ZELK_RECORD serves as a key; an integer key is passed as it is.
//   navigateToDetail(menu, Route::detail(RouteName::GossipMenuDetailRoute, routeKey(key)));
//   const auto key = routeKeyOf<GossipMenuKey>(route);
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <optional>

#include "router/route.hpp"

namespace zelk {

template <class Key>
void registerRouteKey() {
  static const bool registered = [] {
    if (QMetaType::hasRegisteredConverterFunction<Key, QString>()) return true;
    return QMetaType::registerConverter<Key, QString>(
        [](const Key& key) { return QString::fromStdString(key.toString()); });
  }();
  (void)registered;
}

template <class Key>
QVariant routeKey(const Key& key) {
  registerRouteKey<Key>();
  return QVariant::fromValue(key);
}

// The route's key record, or nothing when it carries none (or another type).
template <class Key>
std::optional<Key> routeKeyOf(const Route& route) {
  const QVariant v = route.recordKey();
  if (!v.isValid() || v.metaType() != QMetaType::fromType<Key>()) return std::nullopt;
  return v.value<Key>();
}

}  // namespace zelk
