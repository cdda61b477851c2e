// The equipment tab's view model: the one-to-many machine over
// creature_equip_template, linked to the creature's entry. A new one per tab
// (a factory). A save that meets a taken set number is stored under the next
// free one, and that stored key is what the form and the activity log name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "repository/creature/creature_equip_template_repository.hpp"
#include "view_model/creature/creature_satellite_form.hpp"
#include "view_model/generic/linked_list_view_model.hpp"

namespace zelk {

struct CreatureEquipTemplateLinkedListTraits {
  using Repository = CreatureEquipTemplateRepository;
  using Link = std::int64_t;
  using Key = CreatureEquipTemplateKey;
  using Entity = CreatureEquipTemplateEntity;
  using Brief = BriefCreatureEquipTemplateEntity;

  static constexpr const char* kModule = "creature_equip_template";
  static constexpr bool kNamesByRow = false;

  static std::int64_t count(const Repository& r, const Link& entry) { return r.countCreatureEquipTemplates(entry); }
  static std::vector<Brief> page(const Repository& r, const Link& entry, std::int64_t page) {
    return r.getBriefCreatureEquipTemplates(entry, page);
  }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getCreatureEquipTemplate(key); }
  static Key store(const Repository& r, const Entity& row) { return r.storeCreatureEquipTemplate(row); }
  static void update(const Repository& r, const Key& key, const Entity& row) {
    r.updateCreatureEquipTemplate(key, row);
  }
  static void destroy(const Repository& r, const Key& key) { r.destroyCreatureEquipTemplate(key); }
  static Key copy(const Repository& r, const Key& key) { return r.copyCreatureEquipTemplate(key); }
  static Entity createDefault(const Repository& r, const Link& entry) { return r.createCreatureEquipTemplate(entry); }
  static Entity blank(const Link& entry) {
    return {.creatureID = entry, .id = 0, .itemID1 = 0, .itemID2 = 0, .itemID3 = 0, .verifiedBuild = 0};
  }
  static Key keyOf(const Entity& row) { return Key::fromEntity(row); }
  static std::string entityName(const Key& key, const std::optional<Entity>&) { return key.toString(); }
  static bool usable(const Link& entry) { return entry > 0; }
};

class CreatureEquipTemplateLinkedListViewModel : public LinkedListViewModel<CreatureEquipTemplateLinkedListTraits> {
 public:
  using LinkedListViewModel::LinkedListViewModel;

  IntFieldController& creatureIDController() { return controllerAtFirstUse(*this, creatureID_); }
  IntFieldController& idController() { return controllerAtFirstUse(*this, id_); }
  IntFieldController& itemID1Controller() { return controllerAtFirstUse(*this, itemID1_); }
  IntFieldController& itemID2Controller() { return controllerAtFirstUse(*this, itemID2_); }
  IntFieldController& itemID3Controller() { return controllerAtFirstUse(*this, itemID3_); }
  IntFieldController& verifiedBuildController() { return controllerAtFirstUse(*this, verifiedBuild_); }

 protected:
  void applyCandidate(const CreatureEquipTemplateEntity& row) override;
  CreatureEquipTemplateEntity collectCandidate() const override;

 private:
  IntFieldController* creatureID_ = nullptr;
  IntFieldController* id_ = nullptr;
  IntFieldController* itemID1_ = nullptr;
  IntFieldController* itemID2_ = nullptr;
  IntFieldController* itemID3_ = nullptr;
  IntFieldController* verifiedBuild_ = nullptr;
  // The VerifiedBuild of the row in the form, so a NULL left blank stays NULL.
  std::optional<std::int64_t> loadedVerifiedBuild_;
};

}  // namespace zelk
