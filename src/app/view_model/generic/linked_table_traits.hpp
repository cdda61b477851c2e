// The traits of LinkedListViewModel for a repository built on
// LinkedTableRepository, written once: the reads of a link and the generated
// writes (a record's key is the machine's default, Key::fromEntity). An
// instance adds its module, its tab's title (the activity log's "技能 1/0"
// where the list shows no name of its own), its blank and default rows and,
// when it offers one, its copy:
//   struct CreatureTemplateSpellTraits : LinkedTableTraits<CreatureTemplateSpellRepository> {
//     static constexpr const char* kModule = "creature_template_spell";
//     static constexpr const char* kActivityTitle = "技能";
//     static Entity createDefault(const Repository& r, const Link& l) { return r.createCreatureTemplateSpell(l); }
//     static Key copy(const Repository& r, const Key& k, WriteContext& w) { return r.copyCreatureTemplateSpell(k, w); }
//   };
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "repository/write_context.hpp"
#include "form_model/field_controller_mixin.hpp"

namespace zelk {

template <class Repo>
struct LinkedTableTraits {
  using Repository = Repo;
  using Link = std::int64_t;
  using Key = typename Repo::KeyType;
  using Entity = typename Repo::EntityType;
  using Brief = typename Repo::BriefType;

  static std::int64_t count(const Repository& r, const Link& link, AbsentClientTables* noted) { return r.countOfLink(link, noted); }
  static std::vector<Brief> page(const Repository& r, const Link& link, std::int64_t page, AbsentClientTables* noted) {
    return r.pageOfLink(link, page, noted);
  }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getByKey(key); }
  static Key store(const Repository& r, const Entity& row, WriteContext& write) { return r.storeRecord(row, write); }
  static void update(const Repository& r, const Key& key, const Entity& row, WriteContext& write) {
    r.updateRecord(key, row, write);
  }
  static void destroy(const Repository& r, const Key& key, WriteContext& write) { r.destroyRecord(key, write); }
};

// A view model's field controller, made the first time it is asked for.
template <class C, class... Args>
C& controllerAtFirstUse(FieldControllerMixin& owner, C*& slot, Args&&... args) {
  if (!slot) slot = &owner.makeController<C>(std::forward<Args>(args)...);
  return *slot;
}

}  // namespace zelk
