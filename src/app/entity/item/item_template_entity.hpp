// Records of item_template, one item per row (key entry): the full row of 138
// columns, the list row of the item list and picker, and the list filter.
// Plain values, safe to hand between threads.
#pragma once

#include <string>

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// One stat pair and one spell block, numbered as the columns are.
#define ZELK_ITEM_STAT_PAIR_(F, n)                \
  F(statType##n, "stat_type" #n, Int, 0)          \
  F(statValue##n, "stat_value" #n, Int, 0)
// One item spell takes seven columns, and the five uses below differ only in n. For n = 1, ##n
// builds the member spellId1 and #n the text "1", which the compiler joins to "spellid_" as
// "spellid_1". n has to be a bare number, since # and ## take the argument as written and would
// not expand a macro given there. Both cooldowns default to -1 and the other columns to 0, so the
// defaults of a block are not all zeros. These columns have an underscore before the number; those
// of the stat pairs do not ("stat_type1").
#define ZELK_ITEM_SPELL_BLOCK_(F, n)                                    \
  F(spellId##n, "spellid_" #n, Int, 0)                                  \
  F(spellTrigger##n, "spelltrigger_" #n, Int, 0)                        \
  F(spellCharges##n, "spellcharges_" #n, Int, 0)                        \
  F(spellPpmRate##n, "spellppmRate_" #n, Float, 0.0)                    \
  F(spellCooldown##n, "spellcooldown_" #n, Int, -1)                     \
  F(spellCategory##n, "spellcategory_" #n, Int, 0)                      \
  F(spellCategoryCooldown##n, "spellcategorycooldown_" #n, Int, -1)
// Sockets count from 1 to 3 as the columns do, so there is no socketColor0. Colour and content of
// one socket stand side by side in the expansion: socketColor1, socketContent1, socketColor2 and
// so on. The three uses add 6 of the 138 columns, beside 20 from the ten stat pairs and 35 from
// the five spell blocks. F is handed through unchanged, so a block works with whichever macro the
// field list is given.
#define ZELK_ITEM_SOCKET_(F, n)                       \
  F(socketColor##n, "socketColor_" #n, Int, 0)        \
  F(socketContent##n, "socketContent_" #n, Int, 0)

// The 138 columns in write order. stackable, the six resistances and
// VerifiedBuild may be NULL in the world table and keep NULL through a read
// and a write.
#define ZELK_ITEM_TEMPLATE_FIELDS(F)                                  \
  F(entry, "entry", Int, 0)                                           \
  F(name, "name", Text, "")                                           \
  F(description, "description", Text, "")                            \
  F(quality, "Quality", Int, 0)                                       \
  F(className, "class", Int, 0)                                       \
  F(subclass, "subclass", Int, 0)                                     \
  F(soundOverrideSubclass, "SoundOverrideSubclass", Int, -1)          \
  F(material, "Material", Int, 0)                                     \
  F(displayId, "displayid", Int, 0)                                   \
  F(inventoryType, "InventoryType", Int, 0)                           \
  F(sheath, "sheath", Int, 0)                                         \
  F(bonding, "bonding", Int, 0)                                       \
  F(itemset, "itemset", Int, 0)                                       \
  F(randomProperty, "RandomProperty", Int, 0)                         \
  F(randomSuffix, "RandomSuffix", Int, 0)                             \
  F(maxDurability, "MaxDurability", Int, 0)                           \
  F(buyPrice, "BuyPrice", Int, 0)                                     \
  F(sellPrice, "SellPrice", Int, 0)                                   \
  F(buyCount, "BuyCount", Int, 1)                                     \
  F(maxcount, "maxcount", Int, 0)                                     \
  F(stackable, "stackable", NullableInt, 1)                           \
  F(totemCategory, "TotemCategory", Int, 0)                           \
  F(foodType, "FoodType", Int, 0)                                     \
  F(bagFamily, "BagFamily", Int, 0)                                   \
  F(containerSlots, "ContainerSlots", Int, 0)                         \
  F(itemLimitCategory, "ItemLimitCategory", Int, 0)                   \
  F(startquest, "startquest", Int, 0)                                 \
  F(duration, "duration", Int, 0)                                     \
  F(disenchantId, "DisenchantID", Int, 0)                             \
  F(minMoneyLoot, "minMoneyLoot", Int, 0)                             \
  F(maxMoneyLoot, "maxMoneyLoot", Int, 0)                             \
  F(flags, "Flags", Int, 0)                                           \
  F(flagsExtra, "FlagsExtra", Int, 0)                                 \
  F(flagsCustom, "flagsCustom", Int, 0)                               \
  F(delay, "delay", Int, 1000)                                        \
  F(rangedModRange, "RangedModRange", Float, 0.0)                     \
  F(armorDamageModifier, "ArmorDamageModifier", Float, 0.0)           \
  F(dmgType1, "dmg_type1", Int, 0)                                    \
  F(dmgMin1, "dmg_min1", Float, 0.0)                                  \
  F(dmgMax1, "dmg_max1", Float, 0.0)                                  \
  F(dmgType2, "dmg_type2", Int, 0)                                    \
  F(dmgMin2, "dmg_min2", Float, 0.0)                                  \
  F(dmgMax2, "dmg_max2", Float, 0.0)                                  \
  F(ammoType, "ammo_type", Int, 0)                                    \
  F(armor, "armor", Int, 0)                                           \
  F(block, "block", Int, 0)                                           \
  F(scalingStatDistribution, "ScalingStatDistribution", Int, 0)       \
  F(scalingStatValue, "ScalingStatValue", Int, 0)                     \
  ZELK_ITEM_STAT_PAIR_(F, 1)                                          \
  ZELK_ITEM_STAT_PAIR_(F, 2)                                          \
  ZELK_ITEM_STAT_PAIR_(F, 3)                                          \
  ZELK_ITEM_STAT_PAIR_(F, 4)                                          \
  ZELK_ITEM_STAT_PAIR_(F, 5)                                          \
  ZELK_ITEM_STAT_PAIR_(F, 6)                                          \
  ZELK_ITEM_STAT_PAIR_(F, 7)                                          \
  ZELK_ITEM_STAT_PAIR_(F, 8)                                          \
  ZELK_ITEM_STAT_PAIR_(F, 9)                                          \
  ZELK_ITEM_STAT_PAIR_(F, 10)                                         \
  F(holyRes, "holy_res", NullableInt, 0)                              \
  F(fireRes, "fire_res", NullableInt, 0)                              \
  F(natureRes, "nature_res", NullableInt, 0)                          \
  F(shadowRes, "shadow_res", NullableInt, 0)                          \
  F(frostRes, "frost_res", NullableInt, 0)                            \
  F(arcaneRes, "arcane_res", NullableInt, 0)                          \
  ZELK_ITEM_SPELL_BLOCK_(F, 1)                                        \
  ZELK_ITEM_SPELL_BLOCK_(F, 2)                                        \
  ZELK_ITEM_SPELL_BLOCK_(F, 3)                                        \
  ZELK_ITEM_SPELL_BLOCK_(F, 4)                                        \
  ZELK_ITEM_SPELL_BLOCK_(F, 5)                                        \
  F(allowableClass, "AllowableClass", Int, -1)                        \
  F(allowableRace, "AllowableRace", Int, -1)                          \
  F(itemLevel, "ItemLevel", Int, 0)                                   \
  F(requiredLevel, "RequiredLevel", Int, 0)                           \
  F(requiredSkill, "RequiredSkill", Int, 0)                           \
  F(requiredSkillRank, "RequiredSkillRank", Int, 0)                   \
  F(requiredSpell, "requiredspell", Int, 0)                           \
  F(requiredHonorRank, "requiredhonorrank", Int, 0)                   \
  F(requiredCityRank, "RequiredCityRank", Int, 0)                     \
  F(requiredReputationFaction, "RequiredReputationFaction", Int, 0)   \
  F(requiredReputationRank, "RequiredReputationRank", Int, 0)         \
  F(requiredDisenchantSkill, "RequiredDisenchantSkill", Int, -1)      \
  F(mapId, "Map", Int, 0)                                             \
  F(area, "area", Int, 0)                                             \
  F(holidayId, "HolidayId", Int, 0)                                   \
  F(lockid, "lockid", Int, 0)                                         \
  F(gemProperties, "GemProperties", Int, 0)                           \
  F(socketBonus, "socketBonus", Int, 0)                               \
  ZELK_ITEM_SOCKET_(F, 1)                                             \
  ZELK_ITEM_SOCKET_(F, 2)                                             \
  ZELK_ITEM_SOCKET_(F, 3)                                             \
  F(pageText, "PageText", Int, 0)                                     \
  F(pageMaterial, "PageMaterial", Int, 0)                             \
  F(languageId, "LanguageID", Int, 0)                                 \
  F(scriptName, "ScriptName", Text, "")                               \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

// localeName is the zhCN name, "" while the locale switch is off or the item
// has no zhCN row; inventoryIcon is "" when the display info row is missing.
#define ZELK_BRIEF_ITEM_TEMPLATE_FIELDS(F)        \
  F(entry, "entry", Int, 0)                       \
  F(name, "name", Text, "")                       \
  F(quality, "Quality", Int, 0)                   \
  F(subclass, "subclass", Int, 0)                 \
  F(inventoryType, "InventoryType", Int, 0)       \
  F(itemLevel, "ItemLevel", Int, 0)               \
  F(requiredLevel, "RequiredLevel", Int, 0)       \
  F(localeName, "localeName", Text, "")           \
  F(classId, "classId", Int, 0)                   \
  F(inventoryIcon, "inventoryIcon", Text, "")

// A filter entry carries only a member and a kind, so this list fits ZELK_FILTER_FIELDS but not
// the record macros, whose entries also name a column and a default. entry is Text here and Int in
// the rows, because the filter holds what the box contains and not a parsed number.
#define ZELK_ITEM_TEMPLATE_FILTER_FIELDS(F) F(entry, Text) F(name, Text) F(description, Text)

namespace zelk {

// A member's name does not always follow its column. className is an Int in spite of its name and
// stands for "class", a C++ keyword that can't be a member; mapId stands for "Map" and
// requiredSpell for "requiredspell". The columns also mix their capitals, "Quality" beside
// "subclass", so take a column's spelling from the field list and don't derive it from the member.
struct ItemTemplateEntity {
  // The helper macros for stat pairs, spell blocks and sockets are expanded here, not where the
  // field list is defined. They must still exist at this line; an #undef straight after the list
  // would leave their names unexpanded inside the struct.
  ZELK_RECORD_FIELDS(ItemTemplateEntity, ZELK_ITEM_TEMPLATE_FIELDS)
};

// displayName chooses between two texts of the same row: name "Axe" with an empty localeName gives
// "Axe", and a localeName that is not empty wins. It returns a reference to the member and not a
// copy, so the row must outlive the use of the result. A reference kept from a temporary row would
// dangle once that statement ends.
struct BriefItemTemplateEntity {
  // Not a plain subset of the full row: localeName, classId and inventoryIcon have no column of
  // that name in ZELK_ITEM_TEMPLATE_FIELDS. The item's class goes by "classId" here and by "class"
  // in the full row, so the list's result has to carry the first label. Most of the 138 columns
  // are absent, so an item can't be written back from this row.
  ZELK_LIST_ROW_FIELDS(BriefItemTemplateEntity, ZELK_BRIEF_ITEM_TEMPLATE_FIELDS)

  const std::string& displayName() const { return localeName.empty() ? name : localeName; }
};

// The description can be filtered on although BriefItemTemplateEntity has no such member, so a row
// may match through a text that the list row does not hold.
struct ItemTemplateFilter {
  ZELK_FILTER_FIELDS(ItemTemplateFilter, ZELK_ITEM_TEMPLATE_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_ITEM_STAT_PAIR_
#undef ZELK_ITEM_SPELL_BLOCK_
#undef ZELK_ITEM_SOCKET_
#undef ZELK_ITEM_TEMPLATE_FIELDS
#undef ZELK_BRIEF_ITEM_TEMPLATE_FIELDS
#undef ZELK_ITEM_TEMPLATE_FILTER_FIELDS
