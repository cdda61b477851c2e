/*
 * Ties each loot repository to its table by passing the name to the LootTemplateRepository
 * constructor, which builds and checks the tab and all-rows list specs at once. Spell loot also
 * picks its own list shape, and reference loot passes true to add the item name condition to its
 * all-rows list. Only reference loot has further code here, for creating and copying rows under
 * new keys.
 */
#include "repository/loot/loot_template_repositories.hpp"

namespace zelk {

CreatureLootTemplateRepository::CreatureLootTemplateRepository() : LootTemplateRepository("creature_loot_template") {}
PickpocketingLootTemplateRepository::PickpocketingLootTemplateRepository()
    : LootTemplateRepository("pickpocketing_loot_template") {}
SkinningLootTemplateRepository::SkinningLootTemplateRepository() : LootTemplateRepository("skinning_loot_template") {}
GameObjectLootTemplateRepository::GameObjectLootTemplateRepository()
    : LootTemplateRepository("gameobject_loot_template") {}
ItemLootTemplateRepository::ItemLootTemplateRepository() : LootTemplateRepository("item_loot_template") {}
DisenchantLootTemplateRepository::DisenchantLootTemplateRepository()
    : LootTemplateRepository("disenchant_loot_template") {}
ProspectingLootTemplateRepository::ProspectingLootTemplateRepository()
    : LootTemplateRepository("prospecting_loot_template") {}
MillingLootTemplateRepository::MillingLootTemplateRepository() : LootTemplateRepository("milling_loot_template") {}
SpellLootTemplateRepository::SpellLootTemplateRepository()
    : LootTemplateRepository("spell_loot_template", LootListShape::Spell) {}
ReferenceLootTemplateRepository::ReferenceLootTemplateRepository()
    : LootTemplateRepository("reference_loot_template", LootListShape::Standard, true) {}

// The two maxima are read independently: with a highest Entry of 500 and a highest Item of 40000
// the row starts as 501 and 40001, even if those came from different rows.
ReferenceLootTemplateEntity ReferenceLootTemplateRepository::createReferenceLootTemplate() const {
  auto row = newRow(nextMaxPlusOne("reference_loot_template", "Entry"));
  row.item = nextMaxPlusOne("reference_loot_template", "Item");
  return row;
}

ReferenceLootTemplateKey ReferenceLootTemplateRepository::copyReferenceLootTemplate(
    const ReferenceLootTemplateKey& key, WriteContext& write) const {
  auto source = getReferenceLootTemplate(key);
  if (!source) throw RecordNotFoundException();
  // Built while source still holds the original's Entry, which the next line overwrites.
  const CopyContext<ReferenceLootTemplateEntity> copying(write, *source);
  // A fresh Entry is enough for a new key, so Item can stay.
  source->entry = nextMaxPlusOne("reference_loot_template", "Entry");
  return storeReferenceLootTemplate(*source, copying.write());
}

}  // namespace zelk
