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
#include "view_model/generic/linked_list_view_model.hpp"
#include "widget/editor/record_form.hpp"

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

  IntFieldController& creatureIDController() { return form_.intController("creatureID"); }
  IntFieldController& idController() { return form_.intController("id"); }
  IntFieldController& itemID1Controller() { return form_.intController("itemID1"); }
  IntFieldController& itemID2Controller() { return form_.intController("itemID2"); }
  IntFieldController& itemID3Controller() { return form_.intController("itemID3"); }
  // A NULL VerifiedBuild stays NULL while its text stays blank.
  IntFieldController& verifiedBuildController() { return form_.intController("verifiedBuild"); }

  // Every column's controller, by field name.
  RecordForm<CreatureEquipTemplateEntity>& form() { return form_; }
  const RecordForm<CreatureEquipTemplateEntity>& form() const { return form_; }

 protected:
  void applyCandidate(const CreatureEquipTemplateEntity& row) override { form_.apply(row); }
  CreatureEquipTemplateEntity collectCandidate() const override { return form_.collect(); }

 private:
  RecordForm<CreatureEquipTemplateEntity> form_{*this};
};

}  // namespace zelk
