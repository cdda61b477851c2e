// The resistance tab's machine: the resistance rows of one creature.
#pragma once

#include <QtGlobal>

#include <vector>

#include "repository/creature/creature_template_resistance_repository.hpp"
#include "view_model/generic/linked_table_traits.hpp"
#include "view_model/generic/record_form_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// The link is the creature's entry, held in creatureID. This struct supplies what is particular to
// the table: the log names, the blank and default rows, the copy and the one select.
struct CreatureTemplateResistanceTraits : LinkedTableTraits<CreatureTemplateResistanceRepository> {
  static constexpr const char* kModule = "creature_template_resistance";
  static constexpr const char* kActivityTitle = "抗性";
  // Only the link is set; the other fields take the entity's own defaults. No repository is
  // involved, unlike createDefault, which asks it for the row.
  static Entity blank(const Link& link) { return {.creatureID = link}; }
  static Entity createDefault(const Repository& r, const Link& link) {
    return r.createCreatureTemplateResistance(link);
  }
  // Passes on the key the repository returns for the copy, which need not equal the key passed in.
  static Key copy(const Repository& r, const Key& key, WriteContext& write) {
    return r.copyCreatureTemplateResistance(key, write);
  }
  // The name must match the one schoolController asks for, which expects a select rather than an
  // integer input.
  static std::vector<FieldOverride> formOverrides() { return {selectField("school")}; }
};

class CreatureTemplateResistanceLinkedListViewModel : public FormLinkedListViewModel<CreatureTemplateResistanceTraits> {
 public:
  using RecordFormViewModel::RecordFormViewModel;

  IntFieldController& creatureIDController() { return form().intController("creatureID"); }
  SelectFieldController<qint64>& schoolController() { return form().selectController("school"); }
  IntFieldController& resistanceController() { return form().intController("resistance"); }
  IntFieldController& verifiedBuildController() { return form().intController("verifiedBuild"); }
};

ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<CreatureTemplateResistanceTraits>)
ZELK_VIEW_MODEL_INSTANCE(RecordFormViewModel<CreatureTemplateResistanceTraits, LinkedListViewModel>)

}  // namespace zelk
