// World-record check rows of the player creation data: the parent and its five
// child tables, each record with its key.
#include "app_reference/record_check/world_record_rows.hpp"
#include "entity/player_create/player_create_info_child_entities.hpp"
#include "entity/player_create/player_create_info_entity.hpp"

namespace {

using namespace zelk;
using zelk::test::worldRecordRow;

// Registers six playercreateinfo tables, the parent and its children, as twelve rows of the world
// list. A record and its key are separate types with separate schemas, so a wrong column in a key
// is reported under the key's own class name even when the full record is right. A new child table
// needs two rows here, and its name must match the database, as the check looks it up in
// information_schema.
[[maybe_unused]] const bool kPlayerCreateRowsAdded = zelk::test::addWorldRecordRows({
    worldRecordRow<PlayerCreateInfoEntity>("playercreateinfo"),
    worldRecordRow<PlayerCreateInfoKey>("playercreateinfo"),
    worldRecordRow<PlayerCreateInfoActionEntity>("playercreateinfo_action"),
    worldRecordRow<PlayerCreateInfoActionKey>("playercreateinfo_action"),
    worldRecordRow<PlayerCreateInfoItemEntity>("playercreateinfo_item"),
    worldRecordRow<PlayerCreateInfoItemKey>("playercreateinfo_item"),
    worldRecordRow<PlayerCreateInfoSkillEntity>("playercreateinfo_skills"),
    worldRecordRow<PlayerCreateInfoSkillKey>("playercreateinfo_skills"),
    worldRecordRow<PlayerCreateInfoSpellCustomEntity>("playercreateinfo_spell_custom"),
    worldRecordRow<PlayerCreateInfoSpellCustomKey>("playercreateinfo_spell_custom"),
    worldRecordRow<PlayerCreateInfoCastSpellEntity>("playercreateinfo_cast_spell"),
    worldRecordRow<PlayerCreateInfoCastSpellKey>("playercreateinfo_cast_spell"),
});

}  // namespace
