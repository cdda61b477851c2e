// Keys as the user reads them: what changed between two keys of one table
// (the value of the first key column that differs: a set number, an index, an
// entry), for the toasts that name the key a row was actually stored or copied
// under; and the activity-log name of a row known by its key alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "entity/zelk_record.hpp"

namespace zelk {

namespace detail {
inline std::optional<std::string> valueText(const quib::Value& value) {
  return std::visit(
      [](const auto& v) -> std::optional<std::string> {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, std::uint64_t>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else {
          return std::nullopt;
        }
      },
      value);
}

inline std::optional<std::string> firstChangedColumn(const RowMap& from, const RowMap& to) {
  for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) {
    if (quib::sameStored(from[i].second, to[i].second)) continue;
    return valueText(to[i].second);
  }
  return std::nullopt;
}
}  // namespace detail

// None when the keys are equal (or the key has no columns to compare).
template <class Key>
std::optional<std::string> changedKeyValue(const Key& from, const Key& to) {
  if (from == to) return std::nullopt;
  if constexpr (std::is_integral_v<Key>) {
    return std::to_string(to);
  } else if constexpr (requires { to.toJson(); }) {
    return detail::firstChangedColumn(from.toJson(), to.toJson());
  } else {
    return std::nullopt;
  }
}

// The number a new row went under, as a toast names it: a number key's
// value; of a key of several columns the one that moved from `typed`.
template <class Key>
std::optional<std::string> storedNumber(const Key& typed, const Key& stored) {
  if constexpr (std::is_integral_v<Key>) {
    return std::to_string(stored);
  } else {
    return changedKeyValue(typed, stored);
  }
}

// `row` with the key columns of `key` (its columns by name); a row whose
// key has no columns to name stays as it is.
template <class Entity, class Key>
Entity rekeyed(const Entity& row, const Key& key) {
  if constexpr (requires { key.toJson(); row.toJson(); Entity::fromJson(row.toJson()); }) {
    RowMap columns = row.toJson();
    for (const auto& [name, value] : key.toJson()) {
      for (auto& column : columns) {
        if (column.first == name) column.second = value;
      }
    }
    return Entity::fromJson(columns);
  } else {
    return row;
  }
}

// A record class's name without its "Key" or "Entity": the table in the words
// of its records ("CreatureTemplateAddon").
template <class Record>
std::string_view recordStem() {
  if constexpr (requires { Record::kClassName; }) {
    std::string_view stem = Record::kClassName;
    for (std::string_view suffix : {std::string_view("Key"), std::string_view("Entity")}) {
      if (stem.ends_with(suffix)) stem.remove_suffix(suffix.size());
    }
    return stem;
  } else {
    return {};
  }
}

// "CreatureTemplateSpell 1/0": the key record's class without "Key", then its
// column values in key order, as the text use cases name their rows.
template <class Key>
std::string keyActivityName(const Key& key) {
  if constexpr (requires { Key::kClassName; key.toJson(); }) {
    std::string values;
    for (const auto& column : key.toJson()) {
      if (!values.empty()) values += "/";
      values += detail::valueText(column.second).value_or("NULL");
    }
    return std::string(recordStem<Key>()) + " " + values;
  } else {
    return key.toString();
  }
}

}  // namespace zelk
