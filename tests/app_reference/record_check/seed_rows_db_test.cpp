// Seed rows of the world-record check: small records of the foundation's own
// tests, over fixture tables with nullable and unsigned columns.
#include "app_reference/record_check/world_record_rows.hpp"

namespace {

// Defines three small records and registers them with the world check through the same path as the
// real ones. They need not cover a whole table, because the check walks a record's fields and
// looks up each column, not the reverse.
#define SEED_EQUIP_FIELDS(F)          \
  F(creatureID, "CreatureID", Int, 0) \
  F(id, "ID", Int, 0)                 \
  F(itemID1, "ItemID1", Int, 0)       \
  F(verifiedBuild, "VerifiedBuild", NullableInt, std::nullopt)
ZELK_RECORD(SeedEquipEntity, SEED_EQUIP_FIELDS);

#define SEED_CAST_SPELL_FIELDS(F)   \
  F(raceMask, "raceMask", Int, 0)   \
  F(classMask, "classMask", Int, 0) \
  F(spell, "spell", Int, 0)         \
  F(note, "note", NullableText, std::nullopt)
ZELK_RECORD(SeedCastSpellEntity, SEED_CAST_SPELL_FIELDS);

// The creature editor's record maps creature_template too; the two rows are checked independently.
// The speed has a Float kind because the check demands one for a FLOAT column.
#define SEED_CREATURE_FIELDS(F)          \
  F(entry, "entry", Int, 0)              \
  F(name, "name", Text, "")              \
  F(speedRun, "speed_run", Float, 1.14286)  \
  ZELK_NUMBERED_FIELDS(F, 2, killCredit, "KillCredit", Int, 0)
ZELK_RECORD(SeedCreatureEntity, SEED_CREATURE_FIELDS);

[[maybe_unused]] const bool kSeedRowsAdded = zelk::test::addWorldRecordRows({
    zelk::test::worldRecordRow<SeedEquipEntity>("creature_equip_template"),
    zelk::test::worldRecordRow<SeedCastSpellEntity>("playercreateinfo_cast_spell"),
    zelk::test::worldRecordRow<SeedCreatureEntity>("creature_template"),
});

}  // namespace
