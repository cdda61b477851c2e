// The addon tab's view model: the one-row machine over creature_template_addon,
// linked to the creature's entry. A new one per tab (a factory).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "repository/creature/creature_template_addon_repository.hpp"
#include "view_model/generic/linked_detail_view_model.hpp"
#include "widget/editor/record_form.hpp"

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
};

class CreatureTemplateAddonLinkedDetailViewModel : public LinkedDetailViewModel<CreatureTemplateAddonLinkedDetailTraits> {
 public:
  using LinkedDetailViewModel::LinkedDetailViewModel;

  IntFieldController& entryController() { return form_.intController("entry"); }
  IntFieldController& pathIdController() { return form_.intController("pathId"); }
  IntFieldController& mountController() { return form_.intController("mount"); }
  IntFieldController& emoteController() { return form_.intController("emote"); }
  IntFieldController& bytes1Controller() { return form_.intController("bytes1"); }
  IntFieldController& bytes2Controller() { return form_.intController("bytes2"); }
  SelectFieldController<qint64>& visibilityDistanceTypeController() {
    return form_.selectController("visibilityDistanceType");
  }
  // NULL auras stay NULL while the text stays empty.
  StringFieldController& aurasController() { return form_.stringController("auras"); }

  // Every column's controller, by field name.
  RecordForm<CreatureTemplateAddonEntity>& form() { return form_; }
  const RecordForm<CreatureTemplateAddonEntity>& form() const { return form_; }

 protected:
  void applyCandidate(const CreatureTemplateAddonEntity& row) override { form_.apply(row); }
  CreatureTemplateAddonEntity collectCandidate() const override { return form_.collect(); }

 private:
  RecordForm<CreatureTemplateAddonEntity> form_{*this, {selectField("visibilityDistanceType"), textField("auras")}};
};

}  // namespace zelk
