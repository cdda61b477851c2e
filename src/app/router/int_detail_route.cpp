/*
 * Converts between an optional 64-bit key and the QVariant a detail route carries, with an absent
 * key becoming an invalid variant.
 */
#include "router/int_detail_route.hpp"

#include <utility>

namespace zelk {

std::optional<std::int64_t> intRecordKey(const Route& route) {
  const QVariant recordKey = route.recordKey();
  bool ok = false;
  const qlonglong value = recordKey.toLongLong(&ok);
  // Success is judged by validity and ok, not by the value, so a record key of 0 is returned as 0
  // and not as none.
  if (!recordKey.isValid() || !ok) return std::nullopt;
  return value;
}

Route intDetailRoute(RouteName name, std::optional<std::int64_t> recordKey, std::optional<QString> key) {
  QVariant value;
  // The cast fixes the stored type to qlonglong, even on platforms where std::int64_t is a
  // different type such as long.
  if (recordKey) value = QVariant::fromValue(qlonglong(*recordKey));
  return Route::detail(name, value, std::move(key));
}

QString intDetailRouteArgsText(RouteName name, std::optional<std::int64_t> recordKey, std::optional<QString> key) {
  DetailRouteArgs args;
  args.key = std::move(key);
  if (recordKey) args.recordKey = QVariant::fromValue(qlonglong(*recordKey));
  return detailRouteArgsText(name, args);
}

}  // namespace zelk
