// The route arguments of a detail page over an integer key: the record key
// read from a route, the route for a key, and the arguments' text form.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "router/route.hpp"

namespace zelk {

// None when the route has no record key or it is not a number.
std::optional<std::int64_t> intRecordKey(const Route& route);
// The detail route of a key (none: a new record).
Route intDetailRoute(RouteName name, std::optional<std::int64_t> recordKey, std::optional<QString> key);
QString intDetailRouteArgsText(RouteName name, std::optional<std::int64_t> recordKey, std::optional<QString> key);

}  // namespace zelk
