// The trainer tab's machine: the spells of the trainer that
// creature_default_trainer names for the open creature. Its link is that
// trainer id, never the creature's entry; a creature without a trainer leaves
// the tab unlinked (clearLink). No copy.
#pragma once

#include <QFuture>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "di/service_locator.hpp"
#include "infrastructure/async/background_task.hpp"
#include "repository/creature/npc_trainer_repository.hpp"
#include "use_case/creature/resolve_npc_trainer_parent_use_case.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "view_model/generic/linked_table_traits.hpp"

namespace zelk {

struct NpcTrainerTraits : LinkedTableTraits<NpcTrainerRepository> {
  static constexpr const char* kModule = "trainer_spell";
  static Entity blank(const Link& link) { return {.trainerId = link}; }
  static Entity createDefault(const Repository& r, const Link& link) { return r.createNpcTrainer(link); }
};

class NpcTrainerLinkedListViewModel : public LinkedListViewModel<NpcTrainerTraits> {
 public:
  NpcTrainerLinkedListViewModel()
      : NpcTrainerLinkedListViewModel(ServiceLocator::instance().create<ResolveNpcTrainerParentUseCase>()) {}
  explicit NpcTrainerLinkedListViewModel(std::shared_ptr<ResolveNpcTrainerParentUseCase> resolve)
      : resolve_(std::move(resolve)) {}
  NpcTrainerLinkedListViewModel(std::shared_ptr<NpcTrainerRepository> repository, std::shared_ptr<EventBus> bus,
                                std::shared_ptr<ResolveNpcTrainerParentUseCase> resolve)
      : LinkedListViewModel(std::move(repository), std::move(bus)), resolve_(std::move(resolve)) {}

  // The trainer of a creature, none without a creature_default_trainer row.
  QFuture<std::optional<std::int64_t>> resolveParent(std::int64_t creatureEntry) const {
    return runInBackground([resolve = resolve_, creatureEntry] { return resolve->execute(creatureEntry); });
  }
  void clearLink() { LinkedListViewModel::clearLink(NpcTrainerEntity{}); }

  IntFieldController& trainerIdController() { return controllerAtFirstUse(*this, trainerId_); }
  IntFieldController& spellIdController() { return controllerAtFirstUse(*this, spellId_); }
  IntFieldController& moneyCostController() { return controllerAtFirstUse(*this, moneyCost_); }
  IntFieldController& reqSkillLineController() { return controllerAtFirstUse(*this, reqSkillLine_); }
  IntFieldController& reqSkillRankController() { return controllerAtFirstUse(*this, reqSkillRank_); }
  IntFieldController& reqAbility1Controller() { return controllerAtFirstUse(*this, reqAbility1_); }
  IntFieldController& reqAbility2Controller() { return controllerAtFirstUse(*this, reqAbility2_); }
  IntFieldController& reqAbility3Controller() { return controllerAtFirstUse(*this, reqAbility3_); }
  IntFieldController& reqLevelController() { return controllerAtFirstUse(*this, reqLevel_); }
  IntFieldController& verifiedBuildController() { return controllerAtFirstUse(*this, verifiedBuild_); }

 protected:
  void applyCandidate(const Entity& row) override {
    trainerIdController().init(row.trainerId);
    spellIdController().init(row.spellId);
    moneyCostController().init(row.moneyCost);
    reqSkillLineController().init(row.reqSkillLine);
    reqSkillRankController().init(row.reqSkillRank);
    reqAbility1Controller().init(row.reqAbility1);
    reqAbility2Controller().init(row.reqAbility2);
    reqAbility3Controller().init(row.reqAbility3);
    reqLevelController().init(row.reqLevel);
    verifiedBuildController().init(row.verifiedBuild);
  }
  Entity collectCandidate() const override {
    auto& self = const_cast<NpcTrainerLinkedListViewModel&>(*this);
    return {.trainerId = self.trainerIdController().collect(),
            .spellId = self.spellIdController().collect(),
            .moneyCost = self.moneyCostController().collect(),
            .reqSkillLine = self.reqSkillLineController().collect(),
            .reqSkillRank = self.reqSkillRankController().collect(),
            .reqAbility1 = self.reqAbility1Controller().collect(),
            .reqAbility2 = self.reqAbility2Controller().collect(),
            .reqAbility3 = self.reqAbility3Controller().collect(),
            .reqLevel = self.reqLevelController().collect(),
            .verifiedBuild = self.verifiedBuildController().collect()};
  }

 private:
  std::shared_ptr<ResolveNpcTrainerParentUseCase> resolve_;
  IntFieldController* trainerId_ = nullptr;
  IntFieldController* spellId_ = nullptr;
  IntFieldController* moneyCost_ = nullptr;
  IntFieldController* reqSkillLine_ = nullptr;
  IntFieldController* reqSkillRank_ = nullptr;
  IntFieldController* reqAbility1_ = nullptr;
  IntFieldController* reqAbility2_ = nullptr;
  IntFieldController* reqAbility3_ = nullptr;
  IntFieldController* reqLevel_ = nullptr;
  IntFieldController* verifiedBuild_ = nullptr;
};

}  // namespace zelk
