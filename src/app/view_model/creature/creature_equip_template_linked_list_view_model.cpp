/*
 * Copies an equipment row into the form's controllers and builds a row back from them, so both
 * methods must cover the same columns.
 */
#include "view_model/creature/creature_equip_template_linked_list_view_model.hpp"

namespace zelk {

void CreatureEquipTemplateLinkedListViewModel::applyCandidate(const CreatureEquipTemplateEntity& row) {
  creatureIDController().init(row.creatureID);
  idController().init(row.id);
  itemID1Controller().init(row.itemID1);
  itemID2Controller().init(row.itemID2);
  itemID3Controller().init(row.itemID3);
  initNullableInt(verifiedBuildController(), row.verifiedBuild);
  // Kept beside the text because collectCandidate needs the loaded value to tell a NULL build from
  // a number.
  loadedVerifiedBuild_ = row.verifiedBuild;
}

CreatureEquipTemplateEntity CreatureEquipTemplateLinkedListViewModel::collectCandidate() const {
  // The controller accessors are not const, so this const method has to cast to reach them.
  auto& self = const_cast<CreatureEquipTemplateLinkedListViewModel&>(*this);
  return {.creatureID = self.creatureIDController().collect(),
          .id = self.idController().collect(),
          .itemID1 = self.itemID1Controller().collect(),
          .itemID2 = self.itemID2Controller().collect(),
          .itemID3 = self.itemID3Controller().collect(),
          .verifiedBuild = collectNullableInt(self.verifiedBuildController(), loadedVerifiedBuild_)};
}

}  // namespace zelk
