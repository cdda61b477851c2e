// The spell editor's rows of the DBC record check.
#include "app_reference/record_check/world_record_rows.hpp"
#include "entity/spell/spell_entity.hpp"
#include "entity/spell/spell_focus_object_entity.hpp"
#include "entity/spell/spell_icon_entity.hpp"

namespace {

// Adds the spell records to the DBC list rather than the world list, so they are compared with DBC
// definitions. The constant exists to run the call at startup.
[[maybe_unused]] const bool kSpellDbcRowsAdded = zelk::test::addDbcRecordRows({
    zelk::test::worldRecordRow<zelk::SpellEntity>("dbc_spell"),
    zelk::test::worldRecordRow<zelk::SpellIconEntity>("dbc_spell_icon"),
    zelk::test::worldRecordRow<zelk::SpellFocusObjectEntity>("dbc_spell_focus_object"),
});

}  // namespace
