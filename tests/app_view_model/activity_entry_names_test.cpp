// The activity log names a record as the editor's lists and sidebar name its
// table, in Chinese, with the key: no entry shows a record class or a column.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "view_model/dbc_achievement/talent_view_model.hpp"
#include "view_model/dbc_item/currency_type_view_model.hpp"
#include "view_model/dbc_item/gem_property_view_model.hpp"
#include "view_model/dbc_item/glyph_property_view_model.hpp"
#include "view_model/dbc_item/item_extended_cost_view_model.hpp"
#include "view_model/dbc_item/item_set_view_model.hpp"
#include "view_model/dbc_stat/quest_faction_reward_view_model.hpp"
#include "view_model/dbc_stat/scaling_stat_distribution_view_model.hpp"
#include "view_model/dbc_stat/scaling_stat_value_view_model.hpp"
#include "view_model/scripting/condition_detail_view_model.hpp"
#include "view_model/scripting/condition_list_view_model.hpp"

namespace zelk {
namespace {

// The detail page's entry of a record stored under 12.
template <class Decl>
std::string detailEntry() {
  using Traits = DbcDetailTraits<Decl>;
  // The entity is default-constructed, so the number in the result can only come from the key
  // argument: GemPropertyEditor must yield "宝石属性 12" from the literal 12 alone.
  return Traits::entityName(typename Traits::Entity{}, 12);
}

TEST(ActivityEntryNames, NameTheTableAsTheSidebarDoes) {
  ConditionEntity condition;
  // These three values become the first parts of the expected "条件 1/97/1307/0/0"; the fields left
  // unset here account for the two trailing zeros.
  condition.sourceTypeOrReferenceId = 1;
  condition.sourceGroup = 97;
  condition.sourceEntry = 1307;
  const struct {
    const char* table;
    // std::function lets plain detailEntry instantiations and capturing lambdas share one column.
    // The condition lambdas capture by reference, so condition has to outlive the table. The
    // detail case passes an empty ConditionKey, so 1/97/1307 must come from the entity; the list
    // case passes no entity, so the same text must come from the key.
    std::function<std::string()> name;
    const char* shown;
  } cases[] = {
      {"dbc_gem_properties", detailEntry<GemPropertyEditor>, "宝石属性 12"},
      {"dbc_item_set", detailEntry<ItemSetEditor>, "套装 12"},
      {"dbc_talent", detailEntry<TalentEditor>, "天赋 12"},
      {"dbc_currency_types", detailEntry<CurrencyTypeEditor>, "货币 12"},
      {"dbc_glyph_properties", detailEntry<GlyphPropertyEditor>, "雕文属性 12"},
      {"dbc_item_extended_cost", detailEntry<ItemExtendedCostEditor>, "扩展价格 12"},
      {"dbc_quest_faction_reward", detailEntry<QuestFactionRewardEditor>, "任务声望 12"},
      {"dbc_scaling_stat_distribution", detailEntry<ScalingStatDistributionEditor>, "属性缩放分布 12"},
      {"dbc_scaling_stat_values", detailEntry<ScalingStatValueEditor>, "缩放属性值 12"},
      {"conditions (detail)", [&] { return ConditionDetailTraits::entityName(condition, ConditionKey{}); },
       "条件 1/97/1307/0/0"},
      {"conditions (list)",
       [&] { return ConditionListTraits::entityName(std::nullopt, ConditionKey::fromEntity(condition)); },
       "条件 1/97/1307/0/0"},
  };
  // EXPECT_EQ lets the remaining rows run after a mismatch, and the streamed table label tells
  // which row failed.
  for (const auto& c : cases) EXPECT_EQ(c.name(), c.shown) << c.table;
}

}  // namespace
}  // namespace zelk
