// The addon tab's view model: the one-row machine over creature_template_addon,
// linked to the creature's entry. A new one per tab (a factory).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "repository/creature/creature_template_addon_repository.hpp"
#include "view_model/creature/creature_satellite_form.hpp"
#include "view_model/generic/linked_detail_view_model.hpp"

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

  IntFieldController& entryController() { return controllerAtFirstUse(*this, entry_); }
  IntFieldController& pathIdController() { return controllerAtFirstUse(*this, pathId_); }
  IntFieldController& mountController() { return controllerAtFirstUse(*this, mount_); }
  IntFieldController& emoteController() { return controllerAtFirstUse(*this, emote_); }
  IntFieldController& bytes1Controller() { return controllerAtFirstUse(*this, bytes1_); }
  IntFieldController& bytes2Controller() { return controllerAtFirstUse(*this, bytes2_); }
  SelectFieldController<qint64>& visibilityDistanceTypeController() {
    return controllerAtFirstUse(*this, visibilityDistanceType_, qint64{0});
  }
  StringFieldController& aurasController() { return controllerAtFirstUse(*this, auras_); }

 protected:
  void applyCandidate(const CreatureTemplateAddonEntity& row) override;
  CreatureTemplateAddonEntity collectCandidate() const override;

 private:
  IntFieldController* entry_ = nullptr;
  IntFieldController* pathId_ = nullptr;
  IntFieldController* mount_ = nullptr;
  IntFieldController* emote_ = nullptr;
  IntFieldController* bytes1_ = nullptr;
  IntFieldController* bytes2_ = nullptr;
  SelectFieldController<qint64>* visibilityDistanceType_ = nullptr;
  StringFieldController* auras_ = nullptr;
};

}  // namespace zelk
