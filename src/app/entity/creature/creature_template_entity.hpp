// Records of creature_template, one creature template per row (key entry): the
// full row, the list row of the creature list and picker, and the list filter.
// Plain values, safe to hand between threads.
#pragma once

#include <string>

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// The 55 columns in write order. subname, IconName and VerifiedBuild may be
// NULL in the world table and keep NULL through a read and a write.
#define ZELK_CREATURE_TEMPLATE_FIELDS(F)                       \
  F(aiName, "AIName", Text, "")                                \
  F(armorModifier, "ArmorModifier", Float, 1.0)                \
  F(baseAttackTime, "BaseAttackTime", Int, 0)                  \
  F(baseVariance, "BaseVariance", Float, 1.0)                  \
  F(damageModifier, "DamageModifier", Float, 1.0)              \
  F(difficultyEntry1, "difficulty_entry_1", Int, 0)            \
  F(difficultyEntry2, "difficulty_entry_2", Int, 0)            \
  F(difficultyEntry3, "difficulty_entry_3", Int, 0)            \
  F(damageSchool, "dmgschool", Int, 0)                         \
  F(detectionRange, "detection_range", Float, 20.0)            \
  F(dynamicFlags, "dynamicflags", Int, 0)                      \
  F(entry, "entry", Int, 0)                                    \
  F(exp, "exp", Int, 0)                                        \
  F(experienceModifier, "ExperienceModifier", Float, 1.0)      \
  F(faction, "faction", Int, 0)                                \
  F(family, "family", Int, 0)                                  \
  F(flagsExtra, "flags_extra", Int, 0)                         \
  F(gossipMenuId, "gossip_menu_id", Int, 0)                    \
  F(healthModifier, "HealthModifier", Float, 1.0)              \
  F(hoverHeight, "HoverHeight", Float, 1.0)                    \
  F(iconName, "IconName", NullableText, "")         \
  F(killCredit1, "KillCredit1", Int, 0)                        \
  F(killCredit2, "KillCredit2", Int, 0)                        \
  F(lootId, "lootid", Int, 0)                                  \
  F(maxGold, "maxgold", Int, 0)                                \
  F(maxLevel, "maxlevel", Int, 1)                              \
  F(manaModifier, "ManaModifier", Float, 1.0)                  \
  F(minLevel, "minlevel", Int, 1)                              \
  F(minGold, "mingold", Int, 0)                                \
  F(movementId, "movementId", Int, 0)                          \
  F(movementType, "MovementType", Int, 0)                      \
  F(name, "name", Text, "")                                    \
  F(npcFlag, "npcflag", Int, 0)                                \
  F(petSpellDataId, "PetSpellDataId", Int, 0)                  \
  F(pickpocketLoot, "pickpocketloot", Int, 0)                  \
  F(racialLeader, "RacialLeader", Int, 0)                      \
  F(rangeAttackTime, "RangeAttackTime", Int, 0)                \
  F(rangeVariance, "RangeVariance", Float, 1.0)                \
  F(rank, "rank", Int, 0)                                      \
  F(regenHealth, "RegenHealth", Int, 1)                        \
  F(scriptName, "ScriptName", Text, "")                        \
  F(skinLoot, "skinloot", Int, 0)                              \
  F(speedFlight, "speed_flight", Float, 1.0)                   \
  F(speedRun, "speed_run", Float, 1.14286)                     \
  F(speedSwim, "speed_swim", Float, 1.0)                       \
  F(speedWalk, "speed_walk", Float, 1.0)                       \
  F(subName, "subname", NullableText, "")           \
  F(type, "type", Int, 0)                                      \
  F(typeFlags, "type_flags", Int, 0)                           \
  F(unitClass, "unit_class", Int, 1)                           \
  F(unitFlags, "unit_flags", Int, 0)                           \
  F(unitFlags2, "unit_flags2", Int, 0)                         \
  F(vehicleId, "VehicleId", Int, 0)                            \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)            \
  F(creatureImmunitiesId, "CreatureImmunitiesId", Int, 0)

// localeName and localeSubName are the zhCN name and title, "" while the
// locale switch is off or the creature has no zhCN row.
#define ZELK_BRIEF_CREATURE_TEMPLATE_FIELDS(F) \
  F(entry, "entry", Int, 0)                    \
  F(maxLevel, "maxlevel", Int, 1)              \
  F(minLevel, "minlevel", Int, 1)              \
  F(name, "name", Text, "")                    \
  F(subName, "subname", Text, "")              \
  F(localeName, "localeName", Text, "")        \
  F(localeSubName, "localeSubName", Text, "")

// Entries here have two arguments, a member and its kind, without the column name and default of
// the record lists above. entry is Text although the rows hold it as Int, so a filter can keep an
// empty or half-typed entry, which a plain integer could not tell from 0.
#define ZELK_CREATURE_TEMPLATE_FILTER_FIELDS(F) F(entry, Text) F(name, Text) F(subName, Text)

namespace zelk {

// The full row, for reading a creature and writing it back. entry alone is the key, so no key
// struct is declared as creature_template_spell does for its two columns. Code using subName,
// iconName or verifiedBuild has to keep NULL apart from "" and 0, or saving an otherwise unchanged
// creature would alter the row.
struct CreatureTemplateEntity {
  // The list is expanded here, so it must still be defined at this point; the #undef lines come
  // after the last use. Member and column names are separate in an entry: damageSchool stands for
  // "dmgschool", so renaming the member must leave the quoted text alone. Listed defaults are not
  // all zero: minLevel, maxLevel, unitClass and regenHealth have 1, detectionRange 20.0 and
  // speedRun 1.14286.
  ZELK_RECORD_FIELDS(CreatureTemplateEntity, ZELK_CREATURE_TEMPLATE_FIELDS)
};

// Five columns of the table plus the two zhCN texts. It cannot stand in for the full row in a
// save: most columns are absent, and subName is plain Text here, so a NULL subname is no longer
// told from an empty one.
struct BriefCreatureTemplateEntity {
  ZELK_LIST_ROW_FIELDS(BriefCreatureTemplateEntity, ZELK_BRIEF_CREATURE_TEMPLATE_FIELDS)

  const std::string& displayName() const { return localeName.empty() ? name : localeName; }
  // Falls back independently of displayName: a creature with a localeName but an empty
  // localeSubName shows its zhCN name beside the table's own subname. When both titles are empty
  // the result is "". The reference points into this row, so copy the string if it must outlive
  // the row.
  const std::string& displaySubName() const { return localeSubName.empty() ? subName : localeSubName; }
};

// Holds the criteria as text and has no members for the zhCN texts or the levels; a new criterion
// starts as an entry in the filter list above.
struct CreatureTemplateFilter {
  ZELK_FILTER_FIELDS(CreatureTemplateFilter, ZELK_CREATURE_TEMPLATE_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_CREATURE_TEMPLATE_FIELDS
#undef ZELK_BRIEF_CREATURE_TEMPLATE_FIELDS
#undef ZELK_CREATURE_TEMPLATE_FILTER_FIELDS
