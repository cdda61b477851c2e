// The detail routes of the scripting editors: their arguments carry a
// composite key, printed in its text form, and list rows open them under
// their menu entry.
#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "di/service_locator.hpp"
#include "entity/scripting/condition_entity.hpp"
#include "entity/scripting/smart_script_entity.hpp"
#include "router/route.hpp"
#include "router/route_key.hpp"
#include "router/router_facade.hpp"
#include "router/router_menu.hpp"

namespace zelk {

// A detail route's arguments with an optional composite key.
template <class Key, RouteName Name>
struct KeyedDetailRouteArgs {
  std::optional<QString> key;
  std::optional<Key> recordKey;  // none: a new record

  bool operator==(const KeyedDetailRouteArgs& other) const { return recordKey == other.recordKey; }
  Route route() const { return Route::detail(Name, recordKey ? routeKey(*recordKey) : QVariant(), key); }
  // "SmartScriptDetailRouteArgs{key: null, scriptKey: SmartScriptKey(...)}".
  QString toString() const {
    DetailRouteArgs args;
    args.key = key;
    if (recordKey) args.recordKey = routeKey(*recordKey);
    return detailRouteArgsText(Name, args);
  }
  // A route without arguments (or with another key type) opens a new record.
  static KeyedDetailRouteArgs fromRoute(const Route& route) {
    KeyedDetailRouteArgs out;
    if (const DetailRouteArgs* args = route.args()) out.key = args->key;
    out.recordKey = routeKeyOf<Key>(route);
    return out;
  }
};

using SmartScriptDetailRouteArgs = KeyedDetailRouteArgs<SmartScriptKey, RouteName::SmartScriptDetailRoute>;
using ConditionDetailRouteArgs = KeyedDetailRouteArgs<ConditionKey, RouteName::ConditionDetailRoute>;

// Opens the detail route under the list's menu entry, with the row's key or
// none for a new record.
template <class Key, RouteName Name>
std::function<void(std::optional<Key>)> openKeyedDetailRoute(RouterMenu menu) {
  return [menu](std::optional<Key> key) {
    ServiceLocator::instance().get<RouterFacade>().navigateToDetail(
        menu, KeyedDetailRouteArgs<Key, Name>{.key = std::nullopt, .recordKey = key}.route());
  };
}

}  // namespace zelk
