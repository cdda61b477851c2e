// The goods a creature sells (npc_vendor, keyed by entry, item and extended
// cost), listed by slot then item with the item's name, zhCN name (while
// locales are on) and quality. A new row takes the slot after the creature's
// greatest; a duplicate key fails, nothing is re-keyed; there is no copy.
#pragma once

#include <cstdint>

#include "entity/creature/npc_vendor_entity.hpp"
#include "repository/linked_table_repository.hpp"

namespace zelk {

class NpcVendorRepository : public LinkedTableRepository<NpcVendorEntity, NpcVendorKey, BriefNpcVendorEntity> {
 public:
  NpcVendorRepository();

  ZELK_TABLE_OPERATIONS(getNpcVendor, storeNpcVendor, updateNpcVendor, destroyNpcVendor)
  ZELK_LINKED_TABLE_READS(NpcVendor)

  NpcVendorEntity createNpcVendor(std::int64_t entry) const;
};

}  // namespace zelk
