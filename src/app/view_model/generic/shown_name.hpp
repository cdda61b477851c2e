// The name a list shows for one of its rows, for the activity log: the row's
// display name or text (the zhCN one where the list shows that), found by the
// row's key among the rows on the page. A row without such a name, or one no
// longer on the page, has none: the table's own entity name applies then.
// UI thread (it reads the shown rows).
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace zelk {

template <class Brief>
std::optional<std::string> shownName(const Brief& row) {
  std::string name;
  if constexpr (requires { { row.displayName() } -> std::convertible_to<std::string>; }) {
    name = row.displayName();
  } else if constexpr (requires { { row.displayTitle() } -> std::convertible_to<std::string>; }) {
    name = row.displayTitle();
  } else if constexpr (requires { { row.displayText() } -> std::convertible_to<std::string>; }) {
    name = row.displayText();
  }
  if (name.empty()) return std::nullopt;
  return name;
}

template <class Brief, class Key>
bool isRowOf(const Brief& row, const Key& key) {
  if constexpr (requires { { row.key() == key } -> std::convertible_to<bool>; }) {
    return row.key() == key;
  } else if constexpr (std::is_integral_v<Key> && requires { { row.entry == key } -> std::convertible_to<bool>; }) {
    return row.entry == key;
  } else if constexpr (std::is_integral_v<Key> && requires { { row.id == key } -> std::convertible_to<bool>; }) {
    return row.id == key;
  } else {
    return false;
  }
}

template <class Brief, class Key>
std::optional<std::string> shownNameOf(const std::vector<Brief>& rows, const Key& key) {
  for (const auto& row : rows) {
    if (isRowOf(row, key)) return shownName(row);
  }
  return std::nullopt;
}

}  // namespace zelk
