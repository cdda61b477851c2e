// Access to zelk.dbc_scaling_stat_values, whose Charlevel the repository keeps unique: list reads, writes by ID, new
// record, copy and the DBC export's load-all (by level, then ID). Stateless; runs on the caller's (worker) thread.
#pragma once

#include <string_view>

#include "entity/dbc_quest_stat/scaling_stat_value_entity.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class ScalingStatValueRepository
    : public DbcTableRepository<ScalingStatValueEntity, BriefScalingStatValueEntity, ScalingStatValueFilter> {
 public:
  ScalingStatValueRepository();

  ZELK_DBC_READS(countScalingStatValues, getBriefScalingStatValues, getScalingStatValue, getScalingStatValues)
  ZELK_DBC_WRITES(storeScalingStatValue, updateScalingStatValue, destroyScalingStatValue, createScalingStatValue,
                  copyScalingStatValue)
 protected:
  // A store or update whose Charlevel another row holds fails with DuplicateKeyException.
  void beforeStore(const ScalingStatValueEntity& record) const override;
  void beforeUpdate(std::int64_t key, const ScalingStatValueEntity& record) const override;
  // A new or copied record takes the next ID and the next Charlevel.
  ScalingStatValueEntity withNewKeys(ScalingStatValueEntity record) const override;

 private:
  void validateUniqueCharlevel(const ScalingStatValueEntity& record, std::optional<std::int64_t> originalKey) const;

 public:
  static DbcTableSpec<ScalingStatValueFilter> spec();
};

}  // namespace zelk
