// The DBC mirror tables of the spell, item, quest, stat, achievement, area,
// talent and emote editors, one row each: the table, the columns of its full
// record, and whether its repository writes it. Adding a record adds a row.
#pragma once

#include <string>
#include <vector>

#include "entity/dbc_achievement/achievement_category_entity.hpp"
#include "entity/dbc_achievement/achievement_criteria_entity.hpp"
#include "entity/dbc_achievement/achievement_entity.hpp"
#include "entity/dbc_achievement/area_table_entity.hpp"
#include "entity/dbc_achievement/emote_text_data_entity.hpp"
#include "entity/dbc_achievement/emote_text_entity.hpp"
#include "entity/dbc_achievement/talent_entity.hpp"
#include "entity/dbc_achievement/talent_tab_entity.hpp"
#include "entity/dbc_item/gem_property_entity.hpp"
#include "entity/dbc_item/item_extended_cost_entity.hpp"
#include "entity/dbc_item/item_set_entity.hpp"
#include "entity/dbc_item/spell_item_enchantment_condition_entity.hpp"
#include "entity/dbc_item/spell_item_enchantment_entity.hpp"
#include "entity/dbc_quest_stat/quest_faction_reward_entity.hpp"
#include "entity/dbc_quest_stat/quest_info_entity.hpp"
#include "entity/dbc_quest_stat/quest_sort_entity.hpp"
#include "entity/dbc_quest_stat/scaling_stat_distribution_entity.hpp"
#include "entity/dbc_quest_stat/scaling_stat_value_entity.hpp"
#include "entity/spell/spell_entity.hpp"
#include "entity/spell/spell_focus_object_entity.hpp"
#include "entity/spell/spell_icon_entity.hpp"
#include "entity/zelk_record.hpp"

namespace zelk::test {

// Pairs mirror table names with the column names and field kinds their record types report.
// dbcTable() turns one record type's static schema() into a DbcTable, and dbcTables() collects
// those results into a single constant vector handed out by reference. Column lists come from the
// entities, so a column added to a schema shows up here without an edit, while the pairing of
// record type and table name is written by hand.
struct DbcColumn {
  std::string name;
  FieldKind kind;
};

// The columns keep the order in which the record's schema() yields them.
struct DbcTable {
  std::string table;  // without the schema: "dbc_spell"
  std::vector<DbcColumn> columns;
};

// R is needed just for its static schema(), and no R object is created. Nothing checks the name
// against R, so a row that pairs a type with another type's table still compiles.
template <class R>
DbcTable dbcTable(std::string table) {
  DbcTable out{std::move(table), {}};
  // The column name is copied into a std::string, so the DbcTable owns its text and does not
  // depend on how long the schema's own text lives.
  for (const auto& info : R::schema()) out.columns.push_back({std::string(info.column), info.kind});
  return out;
}

inline const std::vector<DbcTable>& dbcTables() {
  // Built on the first call and kept until the program ends, so references to the vector or its
  // elements stay valid between tests. Because the function is inline, the source files including
  // this header share one copy.
  static const std::vector<DbcTable> all{
      dbcTable<SpellEntity>("dbc_spell"),
      dbcTable<SpellIconEntity>("dbc_spell_icon"),
      dbcTable<SpellFocusObjectEntity>("dbc_spell_focus_object"),
      dbcTable<GemPropertyEntity>("dbc_gem_properties"),
      dbcTable<ItemSetEntity>("dbc_item_set"),
      dbcTable<SpellItemEnchantmentConditionEntity>("dbc_spell_item_enchantment_condition"),
      dbcTable<ItemExtendedCostEntity>("dbc_item_extended_cost"),
      dbcTable<SpellItemEnchantmentEntity>("dbc_spell_item_enchantment"),
      dbcTable<QuestSortEntity>("dbc_quest_sort"),
      dbcTable<QuestInfoEntity>("dbc_quest_info"),
      dbcTable<QuestFactionRewardEntity>("dbc_quest_faction_reward"),
      dbcTable<ScalingStatDistributionEntity>("dbc_scaling_stat_distribution"),
      dbcTable<ScalingStatValueEntity>("dbc_scaling_stat_values"),
      dbcTable<AchievementEntity>("dbc_achievement"),
      dbcTable<AchievementCategoryEntity>("dbc_achievement_category"),
      dbcTable<AchievementCriteriaEntity>("dbc_achievement_criteria"),
      dbcTable<AreaTableEntity>("dbc_area_table"),
      dbcTable<TalentEntity>("dbc_talent"),
      dbcTable<TalentTabEntity>("dbc_talent_tab"),
      dbcTable<EmoteTextEntity>("dbc_emotes_text"),
      dbcTable<EmoteTextDataEntity>("dbc_emotes_text_data"),
  };
  return all;
}

}  // namespace zelk::test
