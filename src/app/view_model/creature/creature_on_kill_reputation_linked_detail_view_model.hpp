// The on-kill reputation tab's view model: the one-row machine over
// creature_onkill_reputation, linked to the creature's entry. A new one per
// tab (a factory). The selects hold the stored integers, so a standing or an
// award flag that fits no choice is shown as its number and saved unchanged.
#pragma once

#include <vector>

#include "repository/creature/creature_on_kill_reputation_repository.hpp"
#include "view_model/generic/one_row_traits.hpp"
#include "view_model/generic/record_form_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// Binds the one-row machine to this table through template arguments: the repository, the entity
// field that holds the link, and the four repository methods that get, create, store and update a
// row. They are member pointers, so a renamed method or field fails to compile here.
struct CreatureOnKillReputationLinkedDetailTraits
    : OneRowTraits<CreatureOnKillReputationRepository, &CreatureOnKillReputationEntity::creatureID,
                   &CreatureOnKillReputationRepository::getCreatureOnKillReputation,
                   &CreatureOnKillReputationRepository::createCreatureOnKillReputation,
                   &CreatureOnKillReputationRepository::storeCreatureOnKillReputation,
                   &CreatureOnKillReputationRepository::updateCreatureOnKillReputation> {
  static constexpr const char* kModule = "creature_onkill_reputation";
  static constexpr const char* kActivityTitle = "击杀声望";
  // Names the fields that are choices. Each one is reached through selectController below, so this
  // list and those accessors have to change together; a field left out here would not be declared
  // as a select.
  static std::vector<FieldOverride> formOverrides() {
    return {selectField("maxStanding1"), selectField("maxStanding2"), selectField("isTeamAward1"),
            selectField("isTeamAward2"), selectField("teamDependent")};
  }
};

class CreatureOnKillReputationLinkedDetailViewModel
    : public FormLinkedDetailViewModel<CreatureOnKillReputationLinkedDetailTraits> {
 public:
  using RecordFormViewModel::RecordFormViewModel;

  // The field names are plain strings, and the accessors and formOverrides must spell them alike.
  // The faction ids use integer controllers.
  IntFieldController& creatureIDController() { return form().intController("creatureID"); }
  IntFieldController& rewOnKillRepFaction1Controller() { return form().intController("rewOnKillRepFaction1"); }
  IntFieldController& rewOnKillRepFaction2Controller() { return form().intController("rewOnKillRepFaction2"); }
  SelectFieldController<qint64>& maxStanding1Controller() { return form().selectController("maxStanding1"); }
  SelectFieldController<qint64>& maxStanding2Controller() { return form().selectController("maxStanding2"); }
  SelectFieldController<qint64>& isTeamAward1Controller() { return form().selectController("isTeamAward1"); }
  SelectFieldController<qint64>& isTeamAward2Controller() { return form().selectController("isTeamAward2"); }
  // The reputation values are edited as doubles, so a fraction such as 0.5 can be entered.
  DoubleFieldController& rewOnKillRepValue1Controller() { return form().doubleController("rewOnKillRepValue1"); }
  DoubleFieldController& rewOnKillRepValue2Controller() { return form().doubleController("rewOnKillRepValue2"); }
  SelectFieldController<qint64>& teamDependentController() { return form().selectController("teamDependent"); }
};

// Both class templates that the view model builds on are listed with these traits. The
// preprocessor splits the second line at its comma, so the macro has to accept a variable number
// of arguments.
ZELK_VIEW_MODEL_INSTANCE(LinkedDetailViewModel<CreatureOnKillReputationLinkedDetailTraits>)
ZELK_VIEW_MODEL_INSTANCE(RecordFormViewModel<CreatureOnKillReputationLinkedDetailTraits, LinkedDetailViewModel>)

}  // namespace zelk
