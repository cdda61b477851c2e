// Records of npc_vendor: one item a creature sells, keyed by (entry, item,
// ExtendedCost); slot orders the list but is no part of the key. The list row
// adds the item's name, zhCN name and quality.
#pragma once

#include <string>

#include "entity/zelk_record.hpp"

#define ZELK_NPC_VENDOR_COLUMNS(F)        \
  F(entry, "entry", Int, 0)               \
  F(slot, "slot", Int, 0)                 \
  F(item, "item", Int, 0)                 \
  F(maxcount, "maxcount", Int, 0)         \
  F(incrtime, "incrtime", Int, 0)         \
  F(extendedCost, "ExtendedCost", Int, 0)

// VerifiedBuild may be NULL and keeps NULL through a read and a write.
#define ZELK_NPC_VENDOR_FIELDS(F) \
  ZELK_NPC_VENDOR_COLUMNS(F)      \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_BRIEF_NPC_VENDOR_FIELDS(F)         \
  ZELK_NPC_VENDOR_COLUMNS(F)                    \
  F(itemName, "itemName", Text, "")             \
  F(itemLocaleName, "itemLocaleName", Text, "") \
  F(itemQuality, "itemQuality", Int, 0)

#define ZELK_NPC_VENDOR_KEY_FIELDS(F)     \
  F(entry, "entry", Int, 0)               \
  F(item, "item", Int, 0)                 \
  F(extendedCost, "ExtendedCost", Int, 0)

namespace zelk {

struct NpcVendorKey {
  ZELK_RECORD_FIELDS(NpcVendorKey, ZELK_NPC_VENDOR_KEY_FIELDS)
  template <class Row>
  static NpcVendorKey fromEntity(const Row& row) {
    return {row.entry, row.item, row.extendedCost};
  }
};

struct NpcVendorEntity {
  ZELK_RECORD_FIELDS(NpcVendorEntity, ZELK_NPC_VENDOR_FIELDS)
};

struct BriefNpcVendorEntity {
  ZELK_LIST_ROW_FIELDS(BriefNpcVendorEntity, ZELK_BRIEF_NPC_VENDOR_FIELDS)
  NpcVendorKey key() const { return NpcVendorKey::fromEntity(*this); }
  // The zhCN name when it is not empty, else the item's own name.
  const std::string& displayName() const { return itemLocaleName.empty() ? itemName : itemLocaleName; }
};

}  // namespace zelk

#undef ZELK_NPC_VENDOR_KEY_FIELDS
#undef ZELK_BRIEF_NPC_VENDOR_FIELDS
#undef ZELK_NPC_VENDOR_FIELDS
#undef ZELK_NPC_VENDOR_COLUMNS
