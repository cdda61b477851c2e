// The addon tab's view model: the one-row machine over creature_template_addon,
// linked to the creature's entry. A new one per tab (a factory).
#pragma once

#include <vector>

#include "repository/creature/creature_template_addon_repository.hpp"
#include "view_model/generic/one_row_traits.hpp"
#include "view_model/generic/record_form_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// The base takes its arguments by position: the key member, then the repository's get, create,
// store and update. The key is entry, the same number that links the row to its creature, so the
// link alone finds the row.
struct CreatureTemplateAddonLinkedDetailTraits
    : OneRowTraits<CreatureTemplateAddonRepository, &CreatureTemplateAddonEntity::entry,
                   &CreatureTemplateAddonRepository::getCreatureTemplateAddon,
                   &CreatureTemplateAddonRepository::createCreatureTemplateAddon,
                   &CreatureTemplateAddonRepository::storeCreatureTemplateAddon,
                   &CreatureTemplateAddonRepository::updateCreatureTemplateAddon> {
  static constexpr const char* kModule = "creature_template_addon";
  static constexpr const char* kActivityTitle = "模板补充";
  // Names the fields that are not edited as their column's kind. The auras column is a nullable
  // text, so it is declared as a plain text here; the fields left out keep the control of their
  // kind.
  static std::vector<FieldOverride> formOverrides() {
    return {selectField("visibilityDistanceType"), textField("auras")};
  }
};

// The accessors find their controllers by field name, as strings, so renaming an entity field
// means changing the string here and in the overrides as well.
class CreatureTemplateAddonLinkedDetailViewModel
    : public FormLinkedDetailViewModel<CreatureTemplateAddonLinkedDetailTraits> {
 public:
  using RecordFormViewModel::RecordFormViewModel;

  IntFieldController& entryController() { return form().intController("entry"); }
  IntFieldController& pathIdController() { return form().intController("pathId"); }
  IntFieldController& mountController() { return form().intController("mount"); }
  IntFieldController& emoteController() { return form().intController("emote"); }
  IntFieldController& bytes1Controller() { return form().intController("bytes1"); }
  IntFieldController& bytes2Controller() { return form().intController("bytes2"); }
  // Asks for a select controller because formOverrides declares this field as a select; the two
  // have to change together.
  SelectFieldController<qint64>& visibilityDistanceTypeController() {
    return form().selectController("visibilityDistanceType");
  }
  // NULL auras stay NULL while the text stays empty.
  StringFieldController& aurasController() { return form().stringController("auras"); }
};

ZELK_VIEW_MODEL_INSTANCE(LinkedDetailViewModel<CreatureTemplateAddonLinkedDetailTraits>)
ZELK_VIEW_MODEL_INSTANCE(RecordFormViewModel<CreatureTemplateAddonLinkedDetailTraits, LinkedDetailViewModel>)

}  // namespace zelk
