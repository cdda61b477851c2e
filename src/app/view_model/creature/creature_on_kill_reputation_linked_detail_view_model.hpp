// The on-kill reputation tab's view model: the one-row machine over
// creature_onkill_reputation, linked to the creature's entry. A new one per
// tab (a factory). The selects hold the stored integers, so a standing or an
// award flag that fits no choice is shown as its number and saved unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "repository/creature/creature_on_kill_reputation_repository.hpp"
#include "view_model/generic/record_form_view_model.hpp"

namespace zelk {

struct CreatureOnKillReputationLinkedDetailTraits {
  using Repository = CreatureOnKillReputationRepository;
  using Link = std::int64_t;
  using Key = std::int64_t;
  using Entity = CreatureOnKillReputationEntity;

  static constexpr const char* kModule = "creature_onkill_reputation";

  static std::optional<Entity> get(const Repository& r, const Link& entry) {
    return r.getCreatureOnKillReputation(entry);
  }
  static Entity createDefault(const Repository& r, const Link& entry) {
    return r.createCreatureOnKillReputation(entry);
  }
  static Key store(const Repository& r, const Entity& row) { return r.storeCreatureOnKillReputation(row); }
  static void update(const Repository& r, const Key& id, const Entity& row) {
    r.updateCreatureOnKillReputation(id, row);
  }
  static Key keyOf(const Entity& row) { return row.creatureID; }
  static Entity withKey(Entity row, const Key& id) {
    row.creatureID = id;
    return row;
  }
  static std::string entityName(const Key& id) { return std::to_string(id); }
  static bool usable(const Link& entry) { return entry > 0; }
  static std::vector<FieldOverride> formOverrides() {
    return {selectField("maxStanding1"), selectField("maxStanding2"), selectField("isTeamAward1"),
            selectField("isTeamAward2"), selectField("teamDependent")};
  }
};

class CreatureOnKillReputationLinkedDetailViewModel
    : public FormLinkedDetailViewModel<CreatureOnKillReputationLinkedDetailTraits> {
 public:
  using RecordFormViewModel::RecordFormViewModel;

  IntFieldController& creatureIDController() { return form().intController("creatureID"); }
  IntFieldController& rewOnKillRepFaction1Controller() { return form().intController("rewOnKillRepFaction1"); }
  IntFieldController& rewOnKillRepFaction2Controller() { return form().intController("rewOnKillRepFaction2"); }
  SelectFieldController<qint64>& maxStanding1Controller() { return form().selectController("maxStanding1"); }
  SelectFieldController<qint64>& maxStanding2Controller() { return form().selectController("maxStanding2"); }
  SelectFieldController<qint64>& isTeamAward1Controller() { return form().selectController("isTeamAward1"); }
  SelectFieldController<qint64>& isTeamAward2Controller() { return form().selectController("isTeamAward2"); }
  DoubleFieldController& rewOnKillRepValue1Controller() { return form().doubleController("rewOnKillRepValue1"); }
  DoubleFieldController& rewOnKillRepValue2Controller() { return form().doubleController("rewOnKillRepValue2"); }
  SelectFieldController<qint64>& teamDependentController() { return form().selectController("teamDependent"); }
};

}  // namespace zelk
