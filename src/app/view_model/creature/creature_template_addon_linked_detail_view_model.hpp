// The addon tab's view model: the one-row machine over creature_template_addon,
// linked to the creature's entry. A new one per tab (a factory).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "repository/creature/creature_template_addon_repository.hpp"
#include "view_model/generic/record_form_view_model.hpp"

namespace zelk {

struct CreatureTemplateAddonLinkedDetailTraits {
  using Repository = CreatureTemplateAddonRepository;
  using Link = std::int64_t;
  using Key = std::int64_t;
  using Entity = CreatureTemplateAddonEntity;

  static constexpr const char* kModule = "creature_template_addon";

  static std::optional<Entity> get(const Repository& r, const Link& entry) { return r.getCreatureTemplateAddon(entry); }
  static Entity createDefault(const Repository& r, const Link& entry) { return r.createCreatureTemplateAddon(entry); }
  static Key store(const Repository& r, const Entity& row) { return r.storeCreatureTemplateAddon(row); }
  static void update(const Repository& r, const Key& entry, const Entity& row) {
    r.updateCreatureTemplateAddon(entry, row);
  }
  static Key keyOf(const Entity& row) { return row.entry; }
  static Entity withKey(Entity row, const Key& entry) {
    row.entry = entry;
    return row;
  }
  static std::string entityName(const Key& entry) { return std::to_string(entry); }
  // A creature not stored yet (entry 0) has nothing to show.
  static bool usable(const Link& entry) { return entry > 0; }
  static std::vector<FieldOverride> formOverrides() {
    return {selectField("visibilityDistanceType"), textField("auras")};
  }
};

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
  SelectFieldController<qint64>& visibilityDistanceTypeController() {
    return form().selectController("visibilityDistanceType");
  }
  // NULL auras stay NULL while the text stays empty.
  StringFieldController& aurasController() { return form().stringController("auras"); }
};

}  // namespace zelk
