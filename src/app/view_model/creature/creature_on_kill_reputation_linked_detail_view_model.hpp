// The on-kill reputation tab's view model: the one-row machine over
// creature_onkill_reputation, linked to the creature's entry. A new one per
// tab (a factory). The selects hold the stored integers, so a standing or an
// award flag that fits no choice is shown as its number and saved unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "repository/creature/creature_on_kill_reputation_repository.hpp"
#include "view_model/creature/creature_satellite_form.hpp"
#include "view_model/generic/linked_detail_view_model.hpp"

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

  IntFieldController& creatureIDController() { return controllerAtFirstUse(*this, creatureID_); }
  IntFieldController& rewOnKillRepFaction1Controller() { return controllerAtFirstUse(*this, faction1_); }
  IntFieldController& rewOnKillRepFaction2Controller() { return controllerAtFirstUse(*this, faction2_); }
  SelectFieldController<qint64>& maxStanding1Controller() { return controllerAtFirstUse(*this, standing1_, qint64{0}); }
  SelectFieldController<qint64>& maxStanding2Controller() { return controllerAtFirstUse(*this, standing2_, qint64{0}); }
  SelectFieldController<qint64>& isTeamAward1Controller() { return controllerAtFirstUse(*this, award1_, qint64{0}); }
  SelectFieldController<qint64>& isTeamAward2Controller() { return controllerAtFirstUse(*this, award2_, qint64{0}); }
  DoubleFieldController& rewOnKillRepValue1Controller() { return controllerAtFirstUse(*this, value1_); }
  DoubleFieldController& rewOnKillRepValue2Controller() { return controllerAtFirstUse(*this, value2_); }
  SelectFieldController<qint64>& teamDependentController() {
    return controllerAtFirstUse(*this, teamDependent_, qint64{0});
  }

 protected:
  void applyCandidate(const CreatureOnKillReputationEntity& row) override;
  CreatureOnKillReputationEntity collectCandidate() const override;

 private:
  IntFieldController* creatureID_ = nullptr;
  IntFieldController* faction1_ = nullptr;
  IntFieldController* faction2_ = nullptr;
  SelectFieldController<qint64>* standing1_ = nullptr;
  SelectFieldController<qint64>* standing2_ = nullptr;
  SelectFieldController<qint64>* award1_ = nullptr;
  SelectFieldController<qint64>* award2_ = nullptr;
  DoubleFieldController* value1_ = nullptr;
  DoubleFieldController* value2_ = nullptr;
  SelectFieldController<qint64>* teamDependent_ = nullptr;
};

}  // namespace zelk
