// The name a list shows for one of its rows, for the activity log: the row's
// display name or text (the zhCN one where the list shows that), found by the
// row's key among the rows on the page. A row without such a name, or one no
// longer on the page, has none: the table's own entity name applies then.
// UI thread (it reads the shown rows); listedName runs beside a write, on a worker.
#pragma once

#include <concepts>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "entity/zelk_filter.hpp"
#include "infrastructure/database/mysql_error_util.hpp"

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

// The name the table's list would show for the row of `key` now (its locale
// switch included), read through the list's key filter when its Traits name
// one (kKeyFilterField); else, or for a row the list shows without a name, the
// list's own name for `row`. For writes made away from the list (a detail
// page's save). Throws what the read throws.
template <class ListTraits>
std::string listedName([[maybe_unused]] const typename ListTraits::Repository& repository,
                       const typename ListTraits::Key& key,
                       const std::optional<typename ListTraits::Entity>& row) {
  if constexpr (requires { ListTraits::kKeyFilterField; } && std::is_integral_v<typename ListTraits::Key>) {
    typename ListTraits::Filter filter;
    if (setFilterText(filter, ListTraits::kKeyFilterField, std::to_string(key))) {
      if (auto shown = shownNameOf(ListTraits::page(repository, filter, 1, nullptr), key)) return *shown;
    }
  }
  return ListTraits::entityName(row, key);
}

// The log name of a detail form's saved row: the name its list shows when the
// form's Traits name that list (ListTraits), else the form's own entityName.
// recordName reads nothing (for a write decided later, off the form).
template <class Traits>
std::string recordName(const typename Traits::Entity& row, const typename Traits::Key& key) {
  if constexpr (requires { typename Traits::ListTraits; }) {
    return Traits::ListTraits::entityName(std::optional<typename Traits::Entity>(row), key);
  } else {
    return Traits::entityName(row, key);
  }
}

// The name the form's list shows now for the stored row of `key` where that is
// not the row's own name (its translation, which the form's save leaves as it
// is); none where it is, where the save moves the row to another key
// (`written`: its translations stay under the old one) or where the Traits
// name no list. Read on the worker before a save writes, so that its entry is
// named without asking the server again once the write committed. None at all
// when the read fails otherwise: the caller names the row as last read. Throws
// only a failure of the link (the server did not answer in time, the
// connection went): the save ends there, before it wrote, rather than wait as
// long again for its write.
template <class Traits>
std::optional<std::optional<std::string>> readListedOtherName(
    [[maybe_unused]] const typename Traits::Repository& repository,
    [[maybe_unused]] const std::optional<typename Traits::Entity>& stored,
    [[maybe_unused]] const std::optional<typename Traits::Key>& key,
    [[maybe_unused]] const typename Traits::Key& written) {
  using Name = std::optional<std::string>;
  if constexpr (requires { typename Traits::ListTraits; }) {
    if (!stored || !key || !(*key == written)) return Name();
    try {
      std::string shown = listedName<typename Traits::ListTraits>(repository, *key, stored);
      if (shown.empty() || shown == recordName<Traits>(*stored, *key)) return Name();
      return Name(std::move(shown));
    } catch (...) {
      if (MysqlErrorUtil::isLinkFailure(std::current_exception())) throw;
      return std::nullopt;
    }
  } else {
    return Name();
  }
}

// What the form's list showed the stored row by when last read (at its load,
// before a save), so that a save whose own read fails is named as the one
// before it: however long the server kept it waiting, an entry names the row
// as the list shows it. Shared with the workers of one form; thread-safe.
template <class Traits>
class ListedNameOf {
 public:
  using Key = typename Traits::Key;
  using Entity = typename Traits::Entity;

  // readListedOtherName, or when that read fails the name last read for `key`.
  std::optional<std::string> read(const typename Traits::Repository& repository, const std::optional<Entity>& stored,
                                  const std::optional<Key>& key, const Key& written) {
    auto shown = readListedOtherName<Traits>(repository, stored, key, written);
    std::lock_guard lock(mu_);
    if (!shown) return key && key_ == key ? name_ : std::nullopt;
    if (stored && key && *key == written) {
      key_ = key;
      name_ = *shown;
    }
    return *shown;
  }

 private:
  std::mutex mu_;
  std::optional<Key> key_;
  std::optional<std::string> name_;
};

// The log name of a save of `row` under `key`, given what the list showed
// before it (ListedNameOf::read): the record as the user saw it. Reads nothing.
template <class Traits>
std::string savedRecordName(const std::optional<std::string>& listedBefore, const typename Traits::Entity& row,
                            const typename Traits::Key& key) {
  return listedBefore ? *listedBefore : recordName<Traits>(row, key);
}

}  // namespace zelk
