// The repositories of the ten loot tables: declarations over LootTemplateRepository, each naming the table
// and its operations. The eight tab tables read the rows of one loot id; five of them also serve the
// loot-id pickers; the reference loot table has a filtered list and a copy; spell loot has a list row
// of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "repository/loot/loot_template_repository.hpp"

// A loot tab table, and one whose loot ids a picker lists as well.
#define ZELK_LOOT_REPOSITORY_(Word, ...)                                                                 \
  class Word##Repository : public LootTemplateRepository<Word##Entity, Brief##Word##Entity, Word##Key> { \
   public:                                                                                               \
    Word##Repository();                                                                                  \
    ZELK_LOOT_TAB_OPERATIONS(Word)                                                                       \
    __VA_ARGS__                                                                                          \
  };

namespace zelk {

ZELK_LOOT_REPOSITORY_(CreatureLootTemplate, ZELK_LOOT_PICKER_READS)
ZELK_LOOT_REPOSITORY_(PickpocketingLootTemplate, ZELK_LOOT_PICKER_READS)
ZELK_LOOT_REPOSITORY_(SkinningLootTemplate, ZELK_LOOT_PICKER_READS)
ZELK_LOOT_REPOSITORY_(GameObjectLootTemplate, ZELK_LOOT_PICKER_READS)
ZELK_LOOT_REPOSITORY_(ItemLootTemplate)
ZELK_LOOT_REPOSITORY_(DisenchantLootTemplate, ZELK_LOOT_PICKER_READS)
ZELK_LOOT_REPOSITORY_(ProspectingLootTemplate)
ZELK_LOOT_REPOSITORY_(MillingLootTemplate)
ZELK_LOOT_REPOSITORY_(SpellLootTemplate)

class ReferenceLootTemplateRepository
    : public LootTemplateRepository<ReferenceLootTemplateEntity, BriefReferenceLootTemplateEntity,
                                    ReferenceLootTemplateKey> {
 public:
  ReferenceLootTemplateRepository();

  ZELK_TABLE_OPERATIONS(getReferenceLootTemplate, storeReferenceLootTemplate, updateReferenceLootTemplate,
                        destroyReferenceLootTemplate)

  // The reference loot list and picker: the filter's entry and item name (also the zhCN name while
  // locales are on), ordered by Entry then Item.
  std::int64_t countReferenceLootTemplates(const LootTemplateFilter& filter, AbsentClientTables* noted = nullptr) const { return countAll(filter, noted); }
  std::vector<BriefReferenceLootTemplateEntity> getBriefReferenceLootTemplates(const LootTemplateFilter& filter,
                                                                               std::int64_t page, AbsentClientTables* noted = nullptr) const {
    return pageAll(filter, page, noted);
  }

  // Unstored: Entry and Item each the next free value over the whole table, the rest the defaults.
  ReferenceLootTemplateEntity createReferenceLootTemplate() const;
  // Stores the row under the next free Entry (Item and the rest kept) and returns the copy's key.
  ReferenceLootTemplateKey copyReferenceLootTemplate(const ReferenceLootTemplateKey& key, WriteContext& write) const;
};

}  // namespace zelk

#undef ZELK_LOOT_REPOSITORY_
