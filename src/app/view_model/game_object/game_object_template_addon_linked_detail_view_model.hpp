// The addon tab's view model: the one-row machine over
// gameobject_template_addon, linked to the game object's entry. A new one per
// tab (a factory).
#pragma once

#include <vector>

#include "repository/game_object/game_object_template_addon_repository.hpp"
#include "view_model/generic/one_row_traits.hpp"
#include "view_model/generic/record_form_view_model.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct GameObjectTemplateAddonLinkedDetailTraits
    : OneRowTraits<GameObjectTemplateAddonRepository, &GameObjectTemplateAddonEntity::entry,
                   &GameObjectTemplateAddonRepository::getGameObjectTemplateAddon,
                   &GameObjectTemplateAddonRepository::createGameObjectTemplateAddon,
                   &GameObjectTemplateAddonRepository::storeGameObjectTemplateAddon,
                   &GameObjectTemplateAddonRepository::updateGameObjectTemplateAddon> {
  static constexpr const char* kModule = "gameobject_template_addon";
  static constexpr const char* kActivityTitle = "模版补充";
  static std::vector<FieldOverride> formOverrides() { return {flagField("flags")}; }
};

class GameObjectTemplateAddonLinkedDetailViewModel
    : public FormLinkedDetailViewModel<GameObjectTemplateAddonLinkedDetailTraits> {
 public:
  using RecordFormViewModel::RecordFormViewModel;

  IntFieldController& entryController() { return form().intController("entry"); }
  IntFieldController& factionController() { return form().intController("faction"); }
  FlagFieldController& flagsController() { return form().flagController("flags"); }
  IntFieldController& minGoldController() { return form().intController("minGold"); }
  IntFieldController& maxGoldController() { return form().intController("maxGold"); }
};

ZELK_VIEW_MODEL_INSTANCE(LinkedDetailViewModel<GameObjectTemplateAddonLinkedDetailTraits>)
ZELK_VIEW_MODEL_INSTANCE(RecordFormViewModel<GameObjectTemplateAddonLinkedDetailTraits, LinkedDetailViewModel>)

}  // namespace zelk
