/*
 * Carries a reputation row between the entity and the form. applyCandidate fills one controller
 * per column and collectCandidate reads the same ones back, so a column added to one has to be
 * added to the other, or an edit would not reach the saved row.
 */
#include "view_model/creature/creature_on_kill_reputation_linked_detail_view_model.hpp"

namespace zelk {

void CreatureOnKillReputationLinkedDetailViewModel::applyCandidate(const CreatureOnKillReputationEntity& row) {
  creatureIDController().init(row.creatureID);
  rewOnKillRepFaction1Controller().init(row.rewOnKillRepFaction1);
  rewOnKillRepFaction2Controller().init(row.rewOnKillRepFaction2);
  maxStanding1Controller().init(row.maxStanding1);
  maxStanding2Controller().init(row.maxStanding2);
  // The award flags go in as stored integers, not as booleans, so a value such as 2 is not reduced
  // to 1.
  isTeamAward1Controller().init(row.isTeamAward1);
  isTeamAward2Controller().init(row.isTeamAward2);
  rewOnKillRepValue1Controller().init(row.rewOnKillRepValue1);
  rewOnKillRepValue2Controller().init(row.rewOnKillRepValue2);
  teamDependentController().init(row.teamDependent);
}

CreatureOnKillReputationEntity CreatureOnKillReputationLinkedDetailViewModel::collectCandidate() const {
  auto& self = const_cast<CreatureOnKillReputationLinkedDetailViewModel&>(*this);
  // Designated initializers must follow the order in which the entity declares its fields; a
  // column left out would silently get its default value.
  return {.creatureID = self.creatureIDController().collect(),
          .rewOnKillRepFaction1 = self.rewOnKillRepFaction1Controller().collect(),
          .rewOnKillRepFaction2 = self.rewOnKillRepFaction2Controller().collect(),
          .maxStanding1 = self.maxStanding1Controller().collect(),
          .maxStanding2 = self.maxStanding2Controller().collect(),
          .isTeamAward1 = self.isTeamAward1Controller().collect(),
          .isTeamAward2 = self.isTeamAward2Controller().collect(),
          .rewOnKillRepValue1 = self.rewOnKillRepValue1Controller().collect(),
          .rewOnKillRepValue2 = self.rewOnKillRepValue2Controller().collect(),
          .teamDependent = self.teamDependentController().collect()};
}

}  // namespace zelk
