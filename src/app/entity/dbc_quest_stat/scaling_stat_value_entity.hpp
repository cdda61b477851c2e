// Records of zelk.dbc_scaling_stat_values, the client's per-level item
// budgets, armour and DPS values (Charlevel unique by the repository): the
// full row, the list row (eight columns) and the list filter (ID and level
// boxes, both compared as typed).
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// An entry is (member, column, kind, default), and the list is expanded by whichever macro is
// passed as F. All 24 columns are Int with default 0, the DPS columns included.
#define ZELK_SCALING_STAT_VALUE_FIELDS(F)                 \
  F(id, "ID", Int, 0)                                     \
  F(charlevel, "Charlevel", Int, 0)                       \
  F(shoulderBudget, "ShoulderBudget", Int, 0)             \
  F(trinketBudget, "TrinketBudget", Int, 0)               \
  F(weaponBudget1H, "WeaponBudget1H", Int, 0)             \
  F(rangedBudget, "RangedBudget", Int, 0)                 \
  F(clothShoulderArmor, "ClothShoulderArmor", Int, 0)     \
  F(leatherShoulderArmor, "LeatherShoulderArmor", Int, 0) \
  F(mailShoulderArmor, "MailShoulderArmor", Int, 0)       \
  F(plateShoulderArmor, "PlateShoulderArmor", Int, 0)     \
  F(weaponDPS1H, "WeaponDPS1H", Int, 0)                   \
  F(weaponDPS2H, "WeaponDPS2H", Int, 0)                   \
  F(spellcasterDPS1H, "SpellcasterDPS1H", Int, 0)         \
  F(spellcasterDPS2H, "SpellcasterDPS2H", Int, 0)         \
  F(rangedDPS, "RangedDPS", Int, 0)                       \
  F(wandDPS, "WandDPS", Int, 0)                           \
  F(spellPower, "SpellPower", Int, 0)                     \
  F(primaryBudget, "PrimaryBudget", Int, 0)               \
  F(tertiaryBudget, "TertiaryBudget", Int, 0)             \
  F(clothCloakArmor, "ClothCloakArmor", Int, 0)           \
  F(clothChestArmor, "ClothChestArmor", Int, 0)           \
  F(leatherChestArmor, "LeatherChestArmor", Int, 0)       \
  F(mailChestArmor, "MailChestArmor", Int, 0)             \
  F(plateChestArmor, "PlateChestArmor", Int, 0)

// Repeats eight entries of the list above with the same members, columns and defaults. Nothing
// ties the two lists together, so a rename there has to be made here too.
#define ZELK_BRIEF_SCALING_STAT_VALUE_FIELDS(F) \
  F(id, "ID", Int, 0)                           \
  F(charlevel, "Charlevel", Int, 0)             \
  F(shoulderBudget, "ShoulderBudget", Int, 0)   \
  F(trinketBudget, "TrinketBudget", Int, 0)     \
  F(weaponBudget1H, "WeaponBudget1H", Int, 0)   \
  F(rangedBudget, "RangedBudget", Int, 0)       \
  F(primaryBudget, "PrimaryBudget", Int, 0)     \
  F(tertiaryBudget, "TertiaryBudget", Int, 0)

// Both are Text although the columns are Int, so a box can be empty or hold any input. Filter
// entries have no column name and no default.
#define ZELK_SCALING_STAT_VALUE_FILTER_FIELDS(F) F(id, Text) F(charlevel, Text)

namespace zelk {

// The field list is expanded inside the struct, so the #undef lines have to stay below the last
// use.
struct ScalingStatValueEntity {
  ZELK_RECORD_FIELDS(ScalingStatValueEntity, ZELK_SCALING_STAT_VALUE_FIELDS)
};

// Lacks 16 of the 24 columns (armour, DPS and spell power), so a whole row can't be rebuilt from
// it; that takes ScalingStatValueEntity.
struct BriefScalingStatValueEntity {
  ZELK_LIST_ROW_FIELDS(BriefScalingStatValueEntity, ZELK_BRIEF_SCALING_STAT_VALUE_FIELDS)
};

struct ScalingStatValueFilter {
  ZELK_FILTER_FIELDS(ScalingStatValueFilter, ZELK_SCALING_STAT_VALUE_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_SCALING_STAT_VALUE_FIELDS
#undef ZELK_BRIEF_SCALING_STAT_VALUE_FIELDS
#undef ZELK_SCALING_STAT_VALUE_FILTER_FIELDS
