// The spell tab's machine: the spells in one creature's eight slots.
#pragma once

#include "repository/creature/creature_template_spell_repository.hpp"
#include "view_model/generic/linked_table_traits.hpp"
#include "view_model/generic/record_form_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// Declares no field overrides of its own, and the accessors of the class below all ask for integer
// controllers.
struct CreatureTemplateSpellTraits : LinkedTableTraits<CreatureTemplateSpellRepository> {
  static constexpr const char* kModule = "creature_template_spell";
  static constexpr const char* kActivityTitle = "技能";
  // Made without the repository: for link 5 the row has creatureID 5 and the entity's defaults
  // elsewhere.
  static Entity blank(const Link& link) { return {.creatureID = link}; }
  static Entity createDefault(const Repository& r, const Link& link) { return r.createCreatureTemplateSpell(link); }
  // The write context is handed through to the repository, and the key it returns for the copy
  // goes back to the caller.
  static Key copy(const Repository& r, const Key& key, WriteContext& write) {
    return r.copyCreatureTemplateSpell(key, write);
  }
};

class CreatureTemplateSpellLinkedListViewModel : public FormLinkedListViewModel<CreatureTemplateSpellTraits> {
 public:
  using RecordFormViewModel::RecordFormViewModel;

  IntFieldController& creatureIDController() { return form().intController("creatureID"); }
  // The slot within the creature. Together with creatureID it says where the spell sits, while the
  // spell field says which one it is.
  IntFieldController& indexController() { return form().intController("index"); }
  IntFieldController& spellController() { return form().intController("spell"); }
  IntFieldController& verifiedBuildController() { return form().intController("verifiedBuild"); }
};

ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<CreatureTemplateSpellTraits>)
ZELK_VIEW_MODEL_INSTANCE(RecordFormViewModel<CreatureTemplateSpellTraits, LinkedListViewModel>)

}  // namespace zelk
