// How a tab's rows are named in the activity log (the tab machine's Traits
// contract on names: kNamesByRow, rowName, entityName, kNamesAsListed; see
// linked_list_traits.hpp). Read on the worker beside the write; a read
// that fails is logged and never fails the write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "constant/page_size.hpp"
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
  static constexpr bool kNamesAsListed = [] {
    if constexpr (requires { Traits::kNamesAsListed; }) {
      return Traits::kNamesAsListed;
    } else {
      return false;
    }
  }();

  // The entity name of a key; a failed read of the row is logged, never fatal.
  static std::string nameOf(const Repository& repository, const Key& key) {
    if constexpr (kNamesByRow) {
      return entityNameBestEffort([&] { return nameOfRow(key, Traits::get(repository, key)); },
                                  nameOfRow(key, std::nullopt));
    } else {
      return nameOfRow(key, std::nullopt);
    }
  }

  // The entity name of a row just saved: as the list of its link shows it,
  // where the table names its saves so (a read that fails is logged), else nameOf.
  static std::string savedName(const Repository& repository, [[maybe_unused]] const Link& link, const Key& key) {
    if constexpr (kNamesAsListed) {
      const std::string listed = entityNameBestEffort(
          [&] {
            for (std::int64_t page = 1;; ++page) {
              const auto rows = Traits::page(repository, link, page, nullptr);
              if (auto shown = shownNameOf(rows, key)) return *shown;
              if (std::int64_t(rows.size()) < kListPageSize) return std::string();
            }
          },
          std::string());
      if (!listed.empty()) return listed;
    }
    return nameOf(repository, key);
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
