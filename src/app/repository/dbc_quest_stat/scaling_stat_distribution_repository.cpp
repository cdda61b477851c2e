// The description of zelk.dbc_scaling_stat_distribution; new keys stop at
// 32767, the largest that item templates can refer to.
#include "repository/dbc_quest_stat/scaling_stat_distribution_repository.hpp"

namespace zelk {

DbcTableSpec<ScalingStatDistributionFilter> ScalingStatDistributionRepository::spec() {
  // A list row carries 22 columns: the ID, ten StatID columns, ten Bonus columns and Maxlevel.
  // StatID and Bonus both run from 0 to 9, so a change to one range should be checked against the
  // other. The limit is the largest signed 16-bit value, so key 32767 is in range and 32768 is
  // not.
  return {
      .table = "zelk.dbc_scaling_stat_distribution",
      .list =
          {
              .table = "zelk.dbc_scaling_stat_distribution",
              .briefColumns = {"`ID`",      "`StatID0`", "`StatID1`", "`StatID2`", "`StatID3`", "`StatID4`",
                               "`StatID5`", "`StatID6`", "`StatID7`", "`StatID8`", "`StatID9`", "`Bonus0`",
                               "`Bonus1`",  "`Bonus2`",  "`Bonus3`",  "`Bonus4`",  "`Bonus5`",  "`Bonus6`",
                               "`Bonus7`",  "`Bonus8`",  "`Bonus9`",  "`Maxlevel`"},
              .conditions = {asTypedCondition(&ScalingStatDistributionFilter::id, "`ID`")},
              .pageOrder = "`ID`",
              .loadAllOrder = "`ID`",
          },
      .keyLimit = 32767,
      .limitMessage = "ScalingStatDistribution ID exceeds the range referenceable by item templates",
  };
}

// spec() uses no object state, so calling it before the base exists is valid.
ScalingStatDistributionRepository::ScalingStatDistributionRepository() : DbcTableRepository(spec()) {}

}  // namespace zelk
