// The equipment tab's view model: the one-to-many machine over
// creature_equip_template, linked to the creature's entry. A new one per tab
// (a factory). A save that meets a taken set number is stored under the next
// free one, and that stored key is what the form and the activity log name.
#pragma once

#include "repository/creature/creature_equip_template_repository.hpp"
#include "view_model/generic/linked_table_traits.hpp"
#include "view_model/generic/record_form_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct CreatureEquipTemplateLinkedListTraits : LinkedTableTraits<CreatureEquipTemplateRepository> {
  static constexpr const char* kModule = "creature_equip_template";
  static constexpr const char* kActivityTitle = "装备模板";
  static Key copy(const Repository& r, const Key& key, WriteContext& write) {
    return r.copyCreatureEquipTemplate(key, write);
  }
  static Entity createDefault(const Repository& r, const Link& entry) { return r.createCreatureEquipTemplate(entry); }
  static Entity blank(const Link& entry) {
    return {.creatureID = entry, .id = 0, .itemID1 = 0, .itemID2 = 0, .itemID3 = 0, .verifiedBuild = 0};
  }
  static bool usable(const Link& entry) { return entry > 0; }
};

class CreatureEquipTemplateLinkedListViewModel : public FormLinkedListViewModel<CreatureEquipTemplateLinkedListTraits> {
 public:
  using RecordFormViewModel::RecordFormViewModel;

  IntFieldController& creatureIDController() { return form().intController("creatureID"); }
  IntFieldController& idController() { return form().intController("id"); }
  IntFieldController& itemID1Controller() { return form().intController("itemID1"); }
  IntFieldController& itemID2Controller() { return form().intController("itemID2"); }
  IntFieldController& itemID3Controller() { return form().intController("itemID3"); }
  // A NULL VerifiedBuild stays NULL while its text stays blank.
  IntFieldController& verifiedBuildController() { return form().intController("verifiedBuild"); }
};

ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<CreatureEquipTemplateLinkedListTraits>)
ZELK_VIEW_MODEL_INSTANCE(RecordFormViewModel<CreatureEquipTemplateLinkedListTraits, LinkedListViewModel>)

}  // namespace zelk
