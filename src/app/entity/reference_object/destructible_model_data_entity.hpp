// Records of zelk.dbc_destructible_model_data, the client's destructible model data (WMO and doodad sets of four damage states):
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Builds the destructible model structs from field lists, with the damage state written into the
// member names. The states don't share one layout: state 0 has no WMO or destruction set, states 1
// and 2 have a WMO with destruction, impact and ambient sets, and state 3 has an init set in place
// of the destruction and impact ones. Code that treats the states alike has to allow for these
// gaps.
#define ZELK_DESTRUCTIBLE_MODEL_DATA_FIELDS(F) \
  F(id, "ID", Int, 0)                                                   \
  F(state0ImpactEffectDoodadSet, "State0ImpactEffectDoodadSet", Int, 0) \
  F(state0AmbientDoodadSet, "State0AmbientDoodadSet", Int, 0)           \
  F(state1Wmo, "State1WMO", Int, 0)                                     \
  F(state1DestructionDoodadSet, "State1DestructionDoodadSet", Int, 0)   \
  F(state1ImpactEffectDoodadSet, "State1ImpactEffectDoodadSet", Int, 0) \
  F(state1AmbientDoodadSet, "State1AmbientDoodadSet", Int, 0)           \
  F(state2Wmo, "State2WMO", Int, 0)                                     \
  F(state2DestructionDoodadSet, "State2DestructionDoodadSet", Int, 0)   \
  F(state2ImpactEffectDoodadSet, "State2ImpactEffectDoodadSet", Int, 0) \
  F(state2AmbientDoodadSet, "State2AmbientDoodadSet", Int, 0)           \
  F(state3Wmo, "State3WMO", Int, 0)                                     \
  F(state3InitDoodadSet, "State3InitDoodadSet", Int, 0)                 \
  F(state3AmbientDoodadSet, "State3AmbientDoodadSet", Int, 0)           \
  F(ejectDirection, "EjectDirection", Int, 0)                           \
  F(repairGroundFx, "RepairGroundFx", Int, 0)                           \
  F(doNotHighlight, "DoNotHighlight", Int, 0)                           \
  F(healEffect, "HealEffect", Int, 0)                                   \
  F(healEffectSpeed, "HealEffectSpeed", Int, 0)

// Starts at state 1 because the full list has no WMO column for state 0. The WMO values are Int,
// so a list row shows numbers and has no model path or name.
#define ZELK_BRIEF_DESTRUCTIBLE_MODEL_DATA_FIELDS(F) \
  F(id, "ID", Int, 0)               \
  F(state1Wmo, "State1WMO", Int, 0) \
  F(state2Wmo, "State2WMO", Int, 0) \
  F(state3Wmo, "State3WMO", Int, 0)

namespace zelk {

// The doodad sets, the eject direction and the heal and repair effects are found here and not in
// the list row.
struct DestructibleModelDataEntity {
  ZELK_RECORD_FIELDS(DestructibleModelDataEntity, ZELK_DESTRUCTIBLE_MODEL_DATA_FIELDS)
};

struct BriefDestructibleModelDataEntity {
  ZELK_LIST_ROW_FIELDS(BriefDestructibleModelDataEntity, ZELK_BRIEF_DESTRUCTIBLE_MODEL_DATA_FIELDS)
};

// Searched by id alone.
using DestructibleModelDataFilter = IdOnlyFilter;

}  // namespace zelk

#undef ZELK_DESTRUCTIBLE_MODEL_DATA_FIELDS
#undef ZELK_BRIEF_DESTRUCTIBLE_MODEL_DATA_FIELDS
