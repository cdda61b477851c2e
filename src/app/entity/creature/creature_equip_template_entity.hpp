// Records of creature_equip_template, a creature's equipment sets keyed by
// (CreatureID, ID): the full row, its key (whose text names a row in the
// activity log) and the tab's list row with each weapon's name, zhCN name,
// quality and icon joined in. VerifiedBuild may be NULL and stays so.
#pragma once

#include <string>

#include "entity/zelk_record.hpp"

#define ZELK_CREATURE_EQUIP_TEMPLATE_FIELDS(F) \
  F(creatureID, "CreatureID", Int, 0)          \
  F(id, "ID", Int, 0)                          \
  F(itemID1, "ItemID1", Int, 0)                \
  F(itemID2, "ItemID2", Int, 0)                \
  F(itemID3, "ItemID3", Int, 0)                \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_CREATURE_EQUIP_TEMPLATE_KEY_FIELDS(F) F(creatureID, "CreatureID", Int, 0) F(id, "ID", Int, 0)

#define ZELK_CREATURE_EQUIP_TEMPLATE_SLOT_FIELDS(F, n)   \
  F(name##n, "name" #n, Text, "")                        \
  F(localeName##n, "localeName" #n, Text, "")            \
  F(quality##n, "quality" #n, Int, 0)                    \
  F(icon##n, "icon" #n, Text, "")

#define ZELK_BRIEF_CREATURE_EQUIP_TEMPLATE_FIELDS(F) \
  ZELK_CREATURE_EQUIP_TEMPLATE_FIELDS(F)             \
  ZELK_CREATURE_EQUIP_TEMPLATE_SLOT_FIELDS(F, 1)     \
  ZELK_CREATURE_EQUIP_TEMPLATE_SLOT_FIELDS(F, 2)     \
  ZELK_CREATURE_EQUIP_TEMPLATE_SLOT_FIELDS(F, 3)

namespace zelk {

struct CreatureEquipTemplateKey {
  ZELK_RECORD_FIELDS(CreatureEquipTemplateKey, ZELK_CREATURE_EQUIP_TEMPLATE_KEY_FIELDS)

  template <class Row>
  static CreatureEquipTemplateKey fromEntity(const Row& row) {
    return {.creatureID = row.creatureID, .id = row.id};
  }
};

struct CreatureEquipTemplateEntity {
  ZELK_RECORD_FIELDS(CreatureEquipTemplateEntity, ZELK_CREATURE_EQUIP_TEMPLATE_FIELDS)
};

struct BriefCreatureEquipTemplateEntity {
  ZELK_LIST_ROW_FIELDS(BriefCreatureEquipTemplateEntity, ZELK_BRIEF_CREATURE_EQUIP_TEMPLATE_FIELDS)

  CreatureEquipTemplateKey key() const { return CreatureEquipTemplateKey::fromEntity(*this); }
  // The zhCN name of a weapon when it is not empty, else the item's own name.
  const std::string& displayName1() const { return localeName1.empty() ? name1 : localeName1; }
  const std::string& displayName2() const { return localeName2.empty() ? name2 : localeName2; }
  const std::string& displayName3() const { return localeName3.empty() ? name3 : localeName3; }
};

}  // namespace zelk

#undef ZELK_BRIEF_CREATURE_EQUIP_TEMPLATE_FIELDS
#undef ZELK_CREATURE_EQUIP_TEMPLATE_SLOT_FIELDS
#undef ZELK_CREATURE_EQUIP_TEMPLATE_KEY_FIELDS
#undef ZELK_CREATURE_EQUIP_TEMPLATE_FIELDS
