// The traits of LinkedDetailViewModel for a one-row table keyed by the
// parent's own number (a creature's entry, a spell's id), written once over
// the repository's named calls: the row of a link, its default row, its
// writes, the key field and nothing to load or save for link 0. An instance
// adds its module, its tab's title (the activity log's "自定义属性 17") and,
// where it has them, its form overrides and column bounds (RecordFormViewModel):
//   struct SpellCustomAttrLinkedDetailTraits
//       : OneRowTraits<SpellCustomAttrRepository, &SpellCustomAttrEntity::spellId,
//                      &SpellCustomAttrRepository::getSpellCustomAttr, ...> {
//     static constexpr const char* kModule = "spell_custom_attr";
//     static constexpr const char* kActivityTitle = "自定义属性";
//   };
// A default-row call may be a static function of the repository.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>

#include "repository/write_context.hpp"

namespace zelk {

template <class Member>
struct OwnerOfMember;
template <class Owner, class Value>
struct OwnerOfMember<Value Owner::*> {
  using type = Owner;
};

template <class Repo, auto KeyField, auto Get, auto CreateDefault, auto Store, auto Update>
struct OneRowTraits {
  using Repository = Repo;
  using Link = std::int64_t;
  using Key = std::int64_t;
  using Entity = typename OwnerOfMember<decltype(KeyField)>::type;

  static std::optional<Entity> get(const Repository& r, const Link& link) { return std::invoke(Get, r, link); }
  static Entity createDefault(const Repository& r, const Link& link) {
    if constexpr (std::is_member_function_pointer_v<decltype(CreateDefault)>) {
      return std::invoke(CreateDefault, r, link);
    } else {
      return CreateDefault(link);
    }
  }
  static Key store(const Repository& r, const Entity& row, WriteContext& write) {
    return std::invoke(Store, r, row, write);
  }
  static void update(const Repository& r, const Key& key, const Entity& row, WriteContext& write) {
    std::invoke(Update, r, key, row, write);
  }
  static Key keyOf(const Entity& row) { return row.*KeyField; }
  static Entity withKey(Entity row, const Key& key) {
    row.*KeyField = key;
    return row;
  }
  // A parent not stored yet (0) has nothing to show.
  static bool usable(const Link& link) { return link > 0; }
};

}  // namespace zelk
