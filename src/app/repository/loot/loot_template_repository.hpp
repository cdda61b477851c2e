// The repository of every loot table, written once: get, store, update and destroy by the table's key
// (a taken key fails with DuplicateKeyException; nothing is re-keyed), and the new row of a loot id.
// Each table's repository (loot_template_repositories.hpp) is a declaration over it that names the
// operations after the table. Stateless; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "entity/loot/loot_template_entity.hpp"
#include "repository/table_repository.hpp"

namespace zelk {

template <class Entity, class Brief, class Key>
class LootTemplateRepository : public TableRepository<Entity, Key> {
 public:
  using BriefType = Brief;

 protected:
  explicit LootTemplateRepository(std::string_view table) : TableRepository<Entity, Key>(TableSpec{.table = table}) {}

  // The record defaults (Chance 100.0, LootMode, MinCount and MaxCount 1, the rest 0 or empty) under the
  // loot id; nothing is read or written.
  static Entity newRow(std::int64_t lootId) {
    Entity row;
    row.entry = lootId;
    return row;
  }
};

}  // namespace zelk

// A loot tab's operations under its table's names, e.g.
//   ZELK_LOOT_TAB_OPERATIONS(CreatureLootTemplate)
#define ZELK_LOOT_TAB_OPERATIONS(Word)                                                   \
  ZELK_TABLE_OPERATIONS(get##Word, store##Word, update##Word, destroy##Word)                      \
  EntityType create##Word(std::int64_t lootId) const { return newRow(lootId); }
