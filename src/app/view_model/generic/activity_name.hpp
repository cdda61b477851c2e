// The activity-log name of a row known by its key, as the user sees it: the
// title of its tab or table as the page shows it and the key's values.
#pragma once

#include <string>
#include <type_traits>

#include "view_model/generic/key_text.hpp"

namespace zelk {

// "66/2320/5": a key's column values in key order; a number key in decimal.
template <class Key>
std::string keyValues(const Key& key) {
  if constexpr (std::is_integral_v<Key>) {
    return std::to_string(key);
  } else if constexpr (std::is_same_v<Key, std::string>) {
    return key;  // already the values, as a translations save names its owner ("13/2")
  } else if constexpr (requires { key.toJson(); }) {
    std::string values;
    for (const auto& column : key.toJson()) {
      if (!values.empty()) values += "/";
      values += detail::valueText(column.second).value_or("NULL");
    }
    return values;
  } else {
    return key.toString();
  }
}

// "商人 66/2320/5", "模板补充 133": Traits::kActivityTitle and the key's
// values; without a title, the record's class ("CreatureTemplateAddon 133").
template <class Traits>
std::string titledKeyName(const typename Traits::Key& key) {
  if constexpr (requires { Traits::kActivityTitle; }) {
    return std::string(Traits::kActivityTitle) + " " + keyValues(key);
  } else if constexpr (std::is_integral_v<typename Traits::Key>) {
    return std::string(recordStem<typename Traits::Entity>()) + " " + keyValues(key);
  } else {
    return keyActivityName(key);
  }
}

}  // namespace zelk
