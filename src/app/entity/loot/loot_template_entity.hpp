// Records of the ten loot tables, declared once: every loot table has the same row (the full record), a
// list row with the looted item's name, zhCN name, quality and icon joined in, and a key. They differ in
// their names and in the key (creature loot has four key columns, the others Entry and Item); spell loot
// has a list row of its own (all ten columns and shorter names for the joined ones).
//
// QuestRequired is kept as the stored integer, so a value other than 0 or 1 survives an unchanged save;
// Comment is a nullable column and a NULL stays NULL.
#pragma once

#include <cstdint>
#include <string>

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_LOOT_TEMPLATE_FIELDS(F)           \
  F(entry, "Entry", Int, 0)                    \
  F(item, "Item", Int, 0)                      \
  F(reference, "Reference", Int, 0)            \
  F(chance, "Chance", Float, 100.0)            \
  F(questRequired, "QuestRequired", Int, 0)    \
  F(lootMode, "LootMode", Int, 1)              \
  F(groupId, "GroupId", Int, 0)                \
  F(minCount, "MinCount", Int, 1)              \
  F(maxCount, "MaxCount", Int, 1)              \
  F(comment, "Comment", NullableText, "")

#define ZELK_BRIEF_LOOT_TEMPLATE_FIELDS(F)       \
  F(entry, "Entry", Int, 0)                      \
  F(item, "Item", Int, 0)                        \
  F(reference, "Reference", Int, 0)              \
  F(chance, "Chance", Float, 100.0)              \
  F(questRequired, "QuestRequired", Int, 0)      \
  F(groupId, "GroupId", Int, 0)                  \
  F(minCount, "MinCount", Int, 1)                \
  F(maxCount, "MaxCount", Int, 1)                \
  F(itemName, "itemName", Text, "")              \
  F(itemLocaleName, "itemLocaleName", Text, "")  \
  F(itemQuality, "itemQuality", Int, 0)          \
  F(itemIcon, "itemIcon", Text, "")

#define ZELK_BRIEF_SPELL_LOOT_TEMPLATE_FIELDS(F) \
  F(entry, "Entry", Int, 0)                      \
  F(item, "Item", Int, 0)                        \
  F(reference, "Reference", Int, 0)              \
  F(chance, "Chance", Float, 100.0)              \
  F(questRequired, "QuestRequired", Int, 0)      \
  F(lootMode, "LootMode", Int, 1)                \
  F(groupId, "GroupId", Int, 0)                  \
  F(minCount, "MinCount", Int, 1)                \
  F(maxCount, "MaxCount", Int, 1)                \
  F(comment, "Comment", Text, "")                \
  F(itemName, "itemName", Text, "")              \
  F(localeName, "localeName", Text, "")          \
  F(quality, "quality", Int, 0)                  \
  F(icon, "icon", Text, "")

#define ZELK_LOOT_TEMPLATE_KEY_FIELDS(F) F(entry, "Entry", Int, 0) F(item, "Item", Int, 0)
#define ZELK_CREATURE_LOOT_TEMPLATE_KEY_FIELDS(F) \
  ZELK_LOOT_TEMPLATE_KEY_FIELDS(F)                \
  F(reference, "Reference", Int, 0)               \
  F(groupId, "GroupId", Int, 0)

#define ZELK_LOOT_TEMPLATE_FILTER_FIELDS(F) F(entry, Text) F(name, Text)

namespace zelk {

// The key of a loot row or list row: its key fields copied by name.
template <class Key, class Row>
Key lootKeyOf(const Row& row) {
  Key key;
  key.entry = row.entry;
  key.item = row.item;
  if constexpr (requires { key.groupId; }) {
    key.reference = row.reference;
    key.groupId = row.groupId;
  }
  return key;
}

// The filter of the loot-id pickers and of the reference loot list: the typed entry and item name.
struct LootTemplateFilter {
  ZELK_FILTER_FIELDS(LootTemplateFilter, ZELK_LOOT_TEMPLATE_FILTER_FIELDS)
};

}  // namespace zelk

// One loot table's key, record and list row.
#define ZELK_LOOT_TABLE_RECORDS_(Word, KEY_FIELDS, BRIEF_FIELDS, DISPLAY_NAME)                   \
  struct Word##Key {                                                                              \
    ZELK_RECORD_FIELDS(Word##Key, KEY_FIELDS)                                                     \
    template <class Row>                                                                          \
    static Word##Key fromEntity(const Row& row) {                                                 \
      return lootKeyOf<Word##Key>(row);                                                           \
    }                                                                                             \
  };                                                                                              \
  struct Word##Entity {                                                                           \
    ZELK_RECORD_FIELDS(Word##Entity, ZELK_LOOT_TEMPLATE_FIELDS)                                   \
  };                                                                                              \
  struct Brief##Word##Entity {                                                                    \
    ZELK_LIST_ROW_FIELDS(Brief##Word##Entity, BRIEF_FIELDS)                                       \
    Word##Key key() const { return lootKeyOf<Word##Key>(*this); }                                 \
    /* the zhCN name when it is not empty, else the item's own name */                            \
    const std::string& displayName() const { return DISPLAY_NAME.empty() ? itemName : DISPLAY_NAME; } \
  };

#define ZELK_LOOT_TABLE_RECORDS(Word) \
  ZELK_LOOT_TABLE_RECORDS_(Word, ZELK_LOOT_TEMPLATE_KEY_FIELDS, ZELK_BRIEF_LOOT_TEMPLATE_FIELDS, itemLocaleName)

namespace zelk {

ZELK_LOOT_TABLE_RECORDS_(CreatureLootTemplate, ZELK_CREATURE_LOOT_TEMPLATE_KEY_FIELDS,
                         ZELK_BRIEF_LOOT_TEMPLATE_FIELDS, itemLocaleName)
ZELK_LOOT_TABLE_RECORDS(PickpocketingLootTemplate)
ZELK_LOOT_TABLE_RECORDS(SkinningLootTemplate)
ZELK_LOOT_TABLE_RECORDS(GameObjectLootTemplate)
ZELK_LOOT_TABLE_RECORDS(ItemLootTemplate)
ZELK_LOOT_TABLE_RECORDS(DisenchantLootTemplate)
ZELK_LOOT_TABLE_RECORDS(ProspectingLootTemplate)
ZELK_LOOT_TABLE_RECORDS(MillingLootTemplate)
ZELK_LOOT_TABLE_RECORDS(ReferenceLootTemplate)
ZELK_LOOT_TABLE_RECORDS_(SpellLootTemplate, ZELK_LOOT_TEMPLATE_KEY_FIELDS, ZELK_BRIEF_SPELL_LOOT_TEMPLATE_FIELDS,
                         localeName)

// The tables with a filter name it after themselves.
using CreatureLootTemplateFilter = LootTemplateFilter;
using PickpocketingLootTemplateFilter = LootTemplateFilter;
using SkinningLootTemplateFilter = LootTemplateFilter;
using GameObjectLootTemplateFilter = LootTemplateFilter;
using DisenchantLootTemplateFilter = LootTemplateFilter;
using ReferenceLootTemplateFilter = LootTemplateFilter;

}  // namespace zelk

#undef ZELK_LOOT_TABLE_RECORDS
#undef ZELK_LOOT_TABLE_RECORDS_
#undef ZELK_LOOT_TEMPLATE_FILTER_FIELDS
#undef ZELK_CREATURE_LOOT_TEMPLATE_KEY_FIELDS
#undef ZELK_LOOT_TEMPLATE_KEY_FIELDS
#undef ZELK_BRIEF_SPELL_LOOT_TEMPLATE_FIELDS
#undef ZELK_BRIEF_LOOT_TEMPLATE_FIELDS
#undef ZELK_LOOT_TEMPLATE_FIELDS
