// The description of zelk.dbc_scaling_stat_values and its second key: the
// table has no index on Charlevel, so its uniqueness is checked here before
// every insert and update.
#include "repository/dbc_quest_stat/scaling_stat_value_repository.hpp"
#include "infrastructure/errors/refused_column_value.hpp"

namespace zelk {

DbcTableSpec<ScalingStatValueFilter> ScalingStatValueRepository::spec() {
  // Rows are sorted by level, with the ID as tie-breaker, so rows that already share a Charlevel
  // still come in a fixed order.
  return {
      .table = "zelk.dbc_scaling_stat_values",
      .list =
          {
              .table = "zelk.dbc_scaling_stat_values",
              .briefColumns = {"ID", "Charlevel", "PrimaryBudget", "TertiaryBudget", "ShoulderBudget", "TrinketBudget",
                               "WeaponBudget1H", "RangedBudget"},
              .conditions = {asTypedCondition(&ScalingStatValueFilter::id, "`ID`"),
                             asTypedCondition(&ScalingStatValueFilter::charlevel, "`Charlevel`")},
              .pageOrder = "Charlevel",
              .loadAllOrder = "Charlevel",
              .thenOrderBy = {"ID"},
          },
  };
}

ScalingStatValueRepository::ScalingStatValueRepository() : DbcTableRepository(spec()) {}

void ScalingStatValueRepository::validateUniqueCharlevel(const ScalingStatValueEntity& record,
                                                         std::optional<std::int64_t> originalKey) const {
  auto query = quib().table("zelk.dbc_scaling_stat_values");
  query.where("Charlevel", record.charlevel);
  // An update must not collide with its own row. Saving row 5 with an unchanged level 80 counts
  // rows with Charlevel 80 and an ID other than 5, so it passes unless another row has level 80.
  if (originalKey) query.where("ID", *originalKey, "!=");
  if (query.count() > 0) {
    const std::string level = std::to_string(record.charlevel);
    throw TakenColumnValueException("Charlevel " + level + " already exists", "Charlevel",
                                    "角色等级 " + level + " 已有一行缩放数值：每个角色等级只能有一行，请换一个等级");
  }
}

void ScalingStatValueRepository::beforeStore(const ScalingStatValueEntity& record) const {
  // A new record has no earlier row to leave out, so one row with this level is enough to refuse
  // it.
  validateUniqueCharlevel(record, std::nullopt);
}

void ScalingStatValueRepository::beforeUpdate(std::int64_t key, const ScalingStatValueEntity& record) const {
  // Passes the key the row is stored under, not record.id, so the row is still left out if its ID
  // is being changed.
  validateUniqueCharlevel(record, key);
}

ScalingStatValueEntity ScalingStatValueRepository::withNewKeys(ScalingStatValueEntity record) const {
  record.id = nextId();
  // A copy needs a new level as well as a new ID, or beforeStore() would refuse it for the level
  // of its source. With 80 as the highest level the record gets 81.
  record.charlevel = nextMaxPlusOne("zelk.dbc_scaling_stat_values", "Charlevel");
  return record;
}

}  // namespace zelk
