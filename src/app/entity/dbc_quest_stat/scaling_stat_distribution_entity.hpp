// Records of zelk.dbc_scaling_stat_distribution, the client's stat scaling
// of items (ten stat slots and a maximum level): the full row, the list row
// (every column) with its stat summary, and the list filter (the ID box). A
// missing stat type reads as -1 (the empty slot), a missing level as 80.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "entity/zelk_record.hpp"
#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_SCALING_STAT_DISTRIBUTION_FIELDS(F) \
  F(id, "ID", Int, 0)                            \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 9, statId, "StatID", Int, -1)  \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 9, bonus, "Bonus", Int, 0)     \
  F(maxlevel, "Maxlevel", Int, 80)

namespace zelk {

using StatSlots = std::array<std::int64_t, 10>;

// The used slots, in slot order, as (stat type, bonus): a negative type is
// empty, type 0 counts only with a bonus other than 0.
std::vector<std::pair<std::int64_t, std::int64_t>> statEntries(const StatSlots& statIds, const StatSlots& bonuses);
// The used slots as "name(bonus)" joined by ", ", or "-" when there is none.
std::string formatStats(const StatSlots& statIds, const StatSlots& bonuses);
// The label of a stat type, or the type in decimal when it has none.
std::string statTypeLabel(std::int64_t statType);

struct ScalingStatDistributionEntity {
  ZELK_RECORD_FIELDS(ScalingStatDistributionEntity, ZELK_SCALING_STAT_DISTRIBUTION_FIELDS)
};

struct BriefScalingStatDistributionEntity {
  ZELK_LIST_ROW_FIELDS(BriefScalingStatDistributionEntity, ZELK_SCALING_STAT_DISTRIBUTION_FIELDS)

  StatSlots statIds() const {
    return {statId0, statId1, statId2, statId3, statId4, statId5, statId6, statId7, statId8, statId9};
  }
  StatSlots bonuses() const { return {bonus0, bonus1, bonus2, bonus3, bonus4, bonus5, bonus6, bonus7, bonus8, bonus9}; }
  std::string displayStats() const { return formatStats(statIds(), bonuses()); }
};

// The ID text as typed; the server compares it (no parsing here).
struct ScalingStatDistributionFilter {
  ZELK_FILTER_FIELDS(ScalingStatDistributionFilter, ZELK_ID_ONLY_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_SCALING_STAT_DISTRIBUTION_FIELDS
