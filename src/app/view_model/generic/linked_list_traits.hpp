// What a table supplies to the machine of its one-to-many tab
// (LinkedListViewModel), and the defaults of what it may leave out.
//
// A table supplies a Traits type (LinkedTableTraits writes most of it for a
// LinkedTableRepository):
//   using Repository, Link, Key, Entity, Brief;
//   static constexpr const char* kModule;        // activity-log module (the table)
//   static std::int64_t count(const Repository&, const Link&, AbsentClientTables* noted);
//   static std::vector<Brief> page(const Repository&, const Link&, std::int64_t page, AbsentClientTables* noted);
//   static std::optional<Entity> get(const Repository&, const Key&);
//   static Key store(const Repository&, const Entity&, WriteContext&);  // the key actually stored
//   static void update(const Repository&, const Key&, const Entity&, WriteContext&);
//   static void destroy(const Repository&, const Key&, WriteContext&);
//   static Entity createDefault(const Repository&, const Link&);  // the default row of a link
//   static Entity blank(const Link&);                              // the form after a new link
// and where it differs from the default:
//   static Key keyOf(const Entity&);             // default: Key::fromEntity
//   static bool usable(const Link&);             // false (link 0): empty tab, nothing to create; default: true
//   static Key copy(const Repository&, const Key&, WriteContext&);  // default: no copy
//   static constexpr bool kLogsDeletes = false;  // a delete posts no activity
//   static constexpr bool recordsItself(ActivityActionType);  // its use case posts that write
// and how its rows are named in the activity log (linked_row_names.hpp):
//   static constexpr const char* kActivityTitle;  // the tab's title: a row is logged as it and its
//                                                 // key's values ("商人 66/2320/5"), a copy and a delete
//                                                 // by the name the list shows, when it shows one
//   static std::string rowName(const Entity&);   // the row's own name (its comment; empty: none)
//   static constexpr bool kNamesByRow;           // the row is read to name it; default: when rowName is given
//   static std::string entityName(const Key&, const std::optional<Entity>& row);  // a name of the
//                                                 // table's own, instead of the two above
//   static std::string listedName(const Repository&, const Entity& row);  // a save is named as the
//                                                 // list will show the row, read before it writes
//                                                 // (like a copy and a delete, named as listed);
//                                                 // the rules above where it gives none
#pragma once

#include "repository/write_context.hpp"
#include "view_model/generic/save_steps.hpp"

namespace zelk {

// The Traits members that have a default, as the machine reads them.
template <class Traits>
struct LinkedListTraits {
  using Repository = typename Traits::Repository;
  using Link = typename Traits::Link;
  using Key = typename Traits::Key;
  using Entity = typename Traits::Entity;

  static constexpr bool kHasCopy = requires(const Repository& r, const Key& k, WriteContext& w) { Traits::copy(r, k, w); };
  static constexpr bool kLogsDeletes = [] {
    if constexpr (requires { Traits::kLogsDeletes; }) {
      return Traits::kLogsDeletes;
    } else {
      return true;
    }
  }();

  static Key keyOf(const Entity& row) {
    if constexpr (requires { Traits::keyOf(row); }) {
      return Traits::keyOf(row);
    } else {
      return Key::fromEntity(row);
    }
  }
  // `row` under `key`, as the save steps move a row's key (form_steps::keyedAs).
  static Entity withKey(const Entity& row, const Key& key) { return form_steps::keyedAs<Traits>(row, key); }

  static bool usable(const Link& link) {
    if constexpr (requires { Traits::usable(link); }) {
      return Traits::usable(link);
    } else {
      return true;
    }
  }
};

}  // namespace zelk
