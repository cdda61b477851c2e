// The on-kill reputation tab's view model: the one-row machine over
// creature_onkill_reputation, linked to the creature's entry. A new one per
// tab (a factory). The selects hold the stored integers, so a standing or an
// award flag that fits no choice is shown as its number and saved unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "repository/creature/creature_on_kill_reputation_repository.hpp"
#include "view_model/generic/linked_detail_view_model.hpp"
#include "widget/editor/record_form.hpp"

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
};

class CreatureOnKillReputationLinkedDetailViewModel
    : public LinkedDetailViewModel<CreatureOnKillReputationLinkedDetailTraits> {
 public:
  using LinkedDetailViewModel::LinkedDetailViewModel;

  IntFieldController& creatureIDController() { return form_.intController("creatureID"); }
  IntFieldController& rewOnKillRepFaction1Controller() { return form_.intController("rewOnKillRepFaction1"); }
  IntFieldController& rewOnKillRepFaction2Controller() { return form_.intController("rewOnKillRepFaction2"); }
  SelectFieldController<qint64>& maxStanding1Controller() { return form_.selectController("maxStanding1"); }
  SelectFieldController<qint64>& maxStanding2Controller() { return form_.selectController("maxStanding2"); }
  SelectFieldController<qint64>& isTeamAward1Controller() { return form_.selectController("isTeamAward1"); }
  SelectFieldController<qint64>& isTeamAward2Controller() { return form_.selectController("isTeamAward2"); }
  DoubleFieldController& rewOnKillRepValue1Controller() { return form_.doubleController("rewOnKillRepValue1"); }
  DoubleFieldController& rewOnKillRepValue2Controller() { return form_.doubleController("rewOnKillRepValue2"); }
  SelectFieldController<qint64>& teamDependentController() { return form_.selectController("teamDependent"); }

  // Every column's controller, by field name.
  RecordForm<CreatureOnKillReputationEntity>& form() { return form_; }
  const RecordForm<CreatureOnKillReputationEntity>& form() const { return form_; }

 protected:
  void applyCandidate(const CreatureOnKillReputationEntity& row) override { form_.apply(row); }
  CreatureOnKillReputationEntity collectCandidate() const override { return form_.collect(); }

 private:
  RecordForm<CreatureOnKillReputationEntity> form_{*this,
                                                 {selectField("maxStanding1"), selectField("maxStanding2"),
                                                  selectField("isTeamAward1"), selectField("isTeamAward2"),
                                                  selectField("teamDependent")}};
};

}  // namespace zelk
