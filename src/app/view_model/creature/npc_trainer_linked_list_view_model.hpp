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
#include "view_model/generic/linked_table_traits.hpp"
#include "view_model/generic/record_form_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// Link here means a trainer id, so blank and createDefault must never be given a creature's entry.
// No copy function is declared, unlike in the resistance and spell traits.
struct NpcTrainerTraits : LinkedTableTraits<NpcTrainerRepository> {
  static constexpr const char* kModule = "trainer_spell";
  static constexpr const char* kActivityTitle = "训练师";
  static Entity blank(const Link& link) { return {.trainerId = link}; }
  static Entity createDefault(const Repository& r, const Link& link) { return r.createNpcTrainer(link); }
};

class NpcTrainerLinkedListViewModel : public FormLinkedListViewModel<NpcTrainerTraits> {
 public:
  // Fetches the use case from the service locator and delegates, so resolve_ is set in one place
  // for this path and the next constructor's.
  NpcTrainerLinkedListViewModel()
      : NpcTrainerLinkedListViewModel(ServiceLocator::instance().create<ResolveNpcTrainerParentUseCase>()) {}
  // Takes the use case from the caller and leaves the base to its default constructor.
  explicit NpcTrainerLinkedListViewModel(std::shared_ptr<ResolveNpcTrainerParentUseCase> resolve)
      : resolve_(std::move(resolve)) {}
  // Takes every collaborator from the caller, so nothing is looked up in the service locator here.
  NpcTrainerLinkedListViewModel(std::shared_ptr<NpcTrainerRepository> repository, std::shared_ptr<EventBus> bus,
                                std::shared_ptr<ResolveNpcTrainerParentUseCase> resolve)
      : RecordFormViewModel(std::move(repository), std::move(bus)), resolve_(std::move(resolve)) {}

  // The trainer of a creature, none without a creature_default_trainer row.
  QFuture<std::optional<std::int64_t>> resolveParent(std::int64_t creatureEntry) const {
    // The task captures its own shared pointer and the entry by value, never this, so it can
    // finish after the view model is gone. The result arrives only through the future: linking to
    // the trainer found, or calling clearLink when there is none, is left to the caller.
    return runInBackground([resolve = resolve_, creatureEntry] { return resolve->execute(creatureEntry); });
  }
  // Hides the base function of the same name, hence the qualified call. It hands over a default
  // row because without a trainer there is no link to build a blank one from.
  void clearLink() { LinkedListViewModel::clearLink(NpcTrainerEntity{}); }

  IntFieldController& trainerIdController() { return form().intController("trainerId"); }
  IntFieldController& spellIdController() { return form().intController("spellId"); }
  IntFieldController& moneyCostController() { return form().intController("moneyCost"); }
  IntFieldController& reqSkillLineController() { return form().intController("reqSkillLine"); }
  IntFieldController& reqSkillRankController() { return form().intController("reqSkillRank"); }
  IntFieldController& reqAbility1Controller() { return form().intController("reqAbility1"); }
  IntFieldController& reqAbility2Controller() { return form().intController("reqAbility2"); }
  IntFieldController& reqAbility3Controller() { return form().intController("reqAbility3"); }
  IntFieldController& reqLevelController() { return form().intController("reqLevel"); }
  IntFieldController& verifiedBuildController() { return form().intController("verifiedBuild"); }

 private:
  // Shared with the background tasks that resolveParent starts.
  std::shared_ptr<ResolveNpcTrainerParentUseCase> resolve_;
};

ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<NpcTrainerTraits>)
ZELK_VIEW_MODEL_INSTANCE(RecordFormViewModel<NpcTrainerTraits, LinkedListViewModel>)

}  // namespace zelk
