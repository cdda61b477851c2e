// How a tab's rows are named in the activity log (the tab machine's Traits
// contract on names: kNamesByRow, rowName, entityName, listedName; see
// linked_list_traits.hpp). Read on the worker before the write, so the name is
// fixed before the write commits; a read that fails is logged and never fails
// the write, but for a failure of the link: the write ends there, at that
// read's limit, rather than wait as long again for its own statement.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "view_model/generic/activity_log_poster.hpp"
#include "view_model/generic/activity_name.hpp"
#include "view_model/generic/shown_name.hpp"

namespace zelk {

template <class Traits>
struct LinkedRowNames {
  using Repository = typename Traits::Repository;
  using Link = typename Traits::Link;
  using Key = typename Traits::Key;
  using Entity = typename Traits::Entity;

  // Read the row to name it: as the table says, else where it has a name of its own.
  static constexpr bool kNamesByRow = [] {
    if constexpr (requires { Traits::kNamesByRow; }) {
      return Traits::kNamesByRow;
    } else {
      return requires(const Entity& e) { Traits::rowName(e); };
    }
  }();

  // The entity name of a key; a failed read of the row is logged, never fatal.
  static std::string nameOf(const Repository& repository, const Key& key) {
    return entityNameBestEffort([&] { return nameBefore(repository, key); }, nameOfRow(key, std::nullopt));
  }

  // nameOf, before the write of the row: a failure of the link is passed on.
  static std::string nameBefore([[maybe_unused]] const Repository& repository, const Key& key) {
    if constexpr (kNamesByRow) {
      return entityNameBeforeWrite([&] { return nameOfRow(key, Traits::get(repository, key)); },
                                   nameOfRow(key, std::nullopt));
    } else {
      return nameOfRow(key, std::nullopt);
    }
  }

  // Before a save of `row`: the name its list will show it by, where the
  // table names its saves so (a read that fails is logged; a failure of the
  // link is passed on); else empty.
  static std::string listedBefore([[maybe_unused]] const Repository& repository, [[maybe_unused]] const Entity& row) {
    if constexpr (requires { Traits::listedName(repository, row); }) {
      return entityNameBeforeWrite([&] { return Traits::listedName(repository, row); }, std::string());
    } else {
      return {};
    }
  }

  // The entity name of `row` saved under `key`, given listedBefore: reads nothing.
  static std::string savedName(const std::string& listed, const Key& key, const Entity& row) {
    if (!listed.empty()) return listed;
    if constexpr (kNamesByRow) {
      return nameOfRow(key, row);
    } else {
      return nameOfRow(key, std::nullopt);
    }
  }

  static std::string nameOfRow(const Key& key, const std::optional<Entity>& row) {
    if constexpr (requires { Traits::entityName(key, row); }) {
      return Traits::entityName(key, row);
    } else {
      if constexpr (requires(const Entity& e) { Traits::rowName(e); }) {
        if (row) {
          std::string own = Traits::rowName(*row);
          if (!own.empty()) return own;
        }
      }
      return titledKeyName<Traits>(key);
    }
  }
};

}  // namespace zelk
