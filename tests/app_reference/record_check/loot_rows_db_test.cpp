// World-record check rows of the ten loot tables: each row record and key.
#include "app_reference/record_check/world_record_rows.hpp"
#include "entity/loot/loot_template_entity.hpp"

namespace {

// Registers each loot table twice, once for its record and once for its key. The macro pastes both
// class names from one word, as ItemLootTemplate gives ItemLootTemplateEntity and
// ItemLootTemplateKey, and ends in a comma.
#define LOOT_ROWS(Word, table) \
  zelk::test::worldRecordRow<zelk::Word##Entity>(table), zelk::test::worldRecordRow<zelk::Word##Key>(table),

// The uses below stand without commas because the macro supplies them; the comma left after the
// last one is allowed in a braced list.
[[maybe_unused]] const bool kLootRowsAdded = zelk::test::addWorldRecordRows({
    LOOT_ROWS(CreatureLootTemplate, "creature_loot_template")
    LOOT_ROWS(PickpocketingLootTemplate, "pickpocketing_loot_template")
    LOOT_ROWS(SkinningLootTemplate, "skinning_loot_template")
    LOOT_ROWS(GameObjectLootTemplate, "gameobject_loot_template")
    LOOT_ROWS(ItemLootTemplate, "item_loot_template")
    LOOT_ROWS(DisenchantLootTemplate, "disenchant_loot_template")
    LOOT_ROWS(ProspectingLootTemplate, "prospecting_loot_template")
    LOOT_ROWS(MillingLootTemplate, "milling_loot_template")
    LOOT_ROWS(SpellLootTemplate, "spell_loot_template")
    LOOT_ROWS(ReferenceLootTemplate, "reference_loot_template")
});

#undef LOOT_ROWS

}  // namespace
