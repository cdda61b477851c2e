// The addon tab's view model: the one-row machine over
// gameobject_template_addon, linked to the game object's entry. A new one per
// tab (a factory).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "repository/game_object/game_object_template_addon_repository.hpp"
#include "view_model/generic/record_form_view_model.hpp"

namespace zelk {

struct GameObjectTemplateAddonLinkedDetailTraits {
  using Repository = GameObjectTemplateAddonRepository;
  using Link = std::int64_t;
  using Key = std::int64_t;
  using Entity = GameObjectTemplateAddonEntity;

  static constexpr const char* kModule = "gameobject_template_addon";

  static std::optional<Entity> get(const Repository& r, const Link& entry) {
    return r.getGameObjectTemplateAddon(entry);
  }
  static Entity createDefault(const Repository&, const Link& entry) {
    return Repository::createGameObjectTemplateAddon(entry);
  }
  static Key store(const Repository& r, const Entity& row) { return r.storeGameObjectTemplateAddon(row); }
  static void update(const Repository& r, const Key& entry, const Entity& row) {
    r.updateGameObjectTemplateAddon(entry, row);
  }
  static Key keyOf(const Entity& row) { return row.entry; }
  static Entity withKey(Entity row, const Key& entry) {
    row.entry = entry;
    return row;
  }
  static std::string entityName(const Key& entry) { return std::to_string(entry); }
  // A game object not stored yet (entry 0) has nothing to show.
  static bool usable(const Link& entry) { return entry > 0; }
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

}  // namespace zelk
