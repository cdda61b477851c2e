// The stat and quest category DBC editors' rows of the DBC record check.
#include "app_reference/record_check/world_record_rows.hpp"
#include "entity/dbc_quest_stat/quest_faction_reward_entity.hpp"
#include "entity/dbc_quest_stat/quest_info_entity.hpp"
#include "entity/dbc_quest_stat/quest_sort_entity.hpp"
#include "entity/dbc_quest_stat/scaling_stat_distribution_entity.hpp"
#include "entity/dbc_quest_stat/scaling_stat_value_entity.hpp"

namespace {

// Appends the quest and scaling stat records to the DBC list during static initialization, so this
// source has to be linked in although nothing calls it. The table name is plain text beside the
// type: ScalingStatValueEntity goes with the plural dbc_scaling_stat_values, which cannot be
// derived from the class name.
[[maybe_unused]] const bool kDbcStatDbcRowsAdded = zelk::test::addDbcRecordRows({
    zelk::test::worldRecordRow<zelk::QuestSortEntity>("dbc_quest_sort"),
    zelk::test::worldRecordRow<zelk::QuestInfoEntity>("dbc_quest_info"),
    zelk::test::worldRecordRow<zelk::QuestFactionRewardEntity>("dbc_quest_faction_reward"),
    zelk::test::worldRecordRow<zelk::ScalingStatDistributionEntity>("dbc_scaling_stat_distribution"),
    zelk::test::worldRecordRow<zelk::ScalingStatValueEntity>("dbc_scaling_stat_values"),
});

}  // namespace
