// The achievement, talent, area and emote DBC editors' rows of the DBC record check.
#include "app_reference/record_check/world_record_rows.hpp"
#include "entity/dbc_achievement/achievement_category_entity.hpp"
#include "entity/dbc_achievement/achievement_criteria_entity.hpp"
#include "entity/dbc_achievement/achievement_entity.hpp"
#include "entity/dbc_achievement/area_table_entity.hpp"
#include "entity/dbc_achievement/emote_text_data_entity.hpp"
#include "entity/dbc_achievement/emote_text_entity.hpp"
#include "entity/dbc_achievement/talent_entity.hpp"
#include "entity/dbc_achievement/talent_tab_entity.hpp"

namespace {

// Puts the eight records into the DBC list as a side effect of initializing an otherwise unused
// constant. Each row pairs a record's class name and schema columns with its table name, written
// here without the zelk prefix. The list is separate from the world list, so the
// information_schema test does not read these rows. Type and table name are paired by hand; the
// compiler does not catch a swapped pair.
[[maybe_unused]] const bool kDbcAchievementDbcRowsAdded = zelk::test::addDbcRecordRows({
    zelk::test::worldRecordRow<zelk::AchievementEntity>("dbc_achievement"),
    zelk::test::worldRecordRow<zelk::AchievementCategoryEntity>("dbc_achievement_category"),
    zelk::test::worldRecordRow<zelk::AchievementCriteriaEntity>("dbc_achievement_criteria"),
    zelk::test::worldRecordRow<zelk::AreaTableEntity>("dbc_area_table"),
    zelk::test::worldRecordRow<zelk::TalentEntity>("dbc_talent"),
    zelk::test::worldRecordRow<zelk::TalentTabEntity>("dbc_talent_tab"),
    zelk::test::worldRecordRow<zelk::EmoteTextEntity>("dbc_emotes_text"),
    zelk::test::worldRecordRow<zelk::EmoteTextDataEntity>("dbc_emotes_text_data"),
});

}  // namespace
