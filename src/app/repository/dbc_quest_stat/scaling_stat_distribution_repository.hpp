// Access to zelk.dbc_scaling_stat_distribution: list and picker reads, writes by ID, new record, copy and the DBC
// export's load-all. Stateless; runs on the caller's (worker) thread.
#pragma once

#include <string_view>

#include "entity/dbc_quest_stat/scaling_stat_distribution_entity.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class ScalingStatDistributionRepository
    : public DbcTableRepository<ScalingStatDistributionEntity, BriefScalingStatDistributionEntity,
                                ScalingStatDistributionFilter> {
 public:
  ScalingStatDistributionRepository();

  ZELK_DBC_READS(countScalingStatDistributions, getBriefScalingStatDistributions, getScalingStatDistribution,
                 getScalingStatDistributions)
  ZELK_DBC_WRITES(storeScalingStatDistribution, updateScalingStatDistribution, destroyScalingStatDistribution,
                  createScalingStatDistribution, copyScalingStatDistribution)
  static DbcTableSpec<ScalingStatDistributionFilter> spec();
};

}  // namespace zelk
