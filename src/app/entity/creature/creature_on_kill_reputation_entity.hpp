// The row of creature_onkill_reputation: at most one per creature, keyed by
// creature_id. The two team-award columns are kept as the stored integers: 1
// means yes, 0 no, and any other value survives an unchanged save.
#pragma once

#include "entity/zelk_record.hpp"

#define ZELK_CREATURE_ON_KILL_REPUTATION_FIELDS(F)           \
  F(creatureID, "creature_id", Int, 0)                       \
  F(rewOnKillRepFaction1, "RewOnKillRepFaction1", Int, 0)    \
  F(rewOnKillRepFaction2, "RewOnKillRepFaction2", Int, 0)    \
  F(maxStanding1, "MaxStanding1", Int, 0)                    \
  F(maxStanding2, "MaxStanding2", Int, 0)                    \
  F(isTeamAward1, "IsTeamAward1", Int, 0)                    \
  F(isTeamAward2, "IsTeamAward2", Int, 0)                    \
  F(rewOnKillRepValue1, "RewOnKillRepValue1", Float, 0.0)    \
  F(rewOnKillRepValue2, "RewOnKillRepValue2", Float, 0.0)    \
  F(teamDependent, "TeamDependent", Int, 0)

namespace zelk {

struct CreatureOnKillReputationEntity {
  ZELK_RECORD_FIELDS(CreatureOnKillReputationEntity, ZELK_CREATURE_ON_KILL_REPUTATION_FIELDS)

  // The flags as the game reads them: only 1 awards the team.
  bool teamAward1() const { return isTeamAward1 == 1; }
  bool teamAward2() const { return isTeamAward2 == 1; }
};

}  // namespace zelk

#undef ZELK_CREATURE_ON_KILL_REPUTATION_FIELDS
