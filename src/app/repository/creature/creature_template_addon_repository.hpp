// The store of creature_template_addon: get, store and update by the
// creature's entry (a store of entry 0 or less is refused; a taken entry fails
// with DuplicateKeyException), and the default row of a creature without one.
#pragma once

#include <cstdint>

#include "entity/creature/creature_template_addon_entity.hpp"
#include "repository/creature/creature_satellite_repository.hpp"

namespace zelk {

class CreatureTemplateAddonRepository : public CreatureOneRowRepository<CreatureTemplateAddonEntity> {
 public:
  CreatureTemplateAddonRepository() : CreatureOneRowRepository("creature_template_addon", "entry") {}

  std::optional<CreatureTemplateAddonEntity> getCreatureTemplateAddon(std::int64_t entry) const {
    return getByKey(entry);
  }
  std::int64_t storeCreatureTemplateAddon(const CreatureTemplateAddonEntity& record, WriteContext& write) const {
    return storeRecord(record, write);
  }
  // Keyed by the stored entry; the record's own entry may move the row.
  void updateCreatureTemplateAddon(std::int64_t entry, const CreatureTemplateAddonEntity& record, WriteContext& write) const {
    updateRecord(entry, record, write);
  }

  // Every number 0, no auras; nothing is written.
  CreatureTemplateAddonEntity createCreatureTemplateAddon(std::int64_t entry) const {
    CreatureTemplateAddonEntity row;
    row.entry = entry;
    return row;
  }
};

}  // namespace zelk
