// The quest item tab's view model: the one-to-many machine over
// creature_questitem, linked to the creature's entry. A new one per tab (a
// factory). A save that meets a taken index is stored under the next free
// one, and that stored key is what the form and the activity log name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "repository/creature/creature_quest_item_repository.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "widget/editor/record_form.hpp"

namespace zelk {

struct CreatureQuestItemLinkedListTraits {
  using Repository = CreatureQuestItemRepository;
  using Link = std::int64_t;
  using Key = CreatureQuestItemKey;
  using Entity = CreatureQuestItemEntity;
  using Brief = BriefCreatureQuestItemEntity;

  static constexpr const char* kModule = "creature_questitem";
  static constexpr bool kNamesByRow = false;

  static std::int64_t count(const Repository& r, const Link& entry) { return r.countCreatureQuestItems(entry); }
  static std::vector<Brief> page(const Repository& r, const Link& entry, std::int64_t page) {
    return r.getBriefCreatureQuestItems(entry, page);
  }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getCreatureQuestItem(key); }
  static Key store(const Repository& r, const Entity& row) { return r.storeCreatureQuestItem(row); }
  static void update(const Repository& r, const Key& key, const Entity& row) { r.updateCreatureQuestItem(key, row); }
  static void destroy(const Repository& r, const Key& key) { r.destroyCreatureQuestItem(key); }
  static Key copy(const Repository& r, const Key& key) { return r.copyCreatureQuestItem(key); }
  static Entity createDefault(const Repository& r, const Link& entry) { return r.createCreatureQuestItem(entry); }
  static Entity blank(const Link& entry) { return {.creatureEntry = entry, .idx = 0, .itemId = 0, .verifiedBuild = 0}; }
  static Key keyOf(const Entity& row) { return Key::fromEntity(row); }
  static std::string entityName(const Key& key, const std::optional<Entity>&) { return key.toString(); }
  static bool usable(const Link& entry) { return entry > 0; }
};

class CreatureQuestItemLinkedListViewModel : public LinkedListViewModel<CreatureQuestItemLinkedListTraits> {
 public:
  using LinkedListViewModel::LinkedListViewModel;

  IntFieldController& creatureEntryController() { return form_.intController("creatureEntry"); }
  IntFieldController& idxController() { return form_.intController("idx"); }
  IntFieldController& itemIdController() { return form_.intController("itemId"); }
  // A NULL VerifiedBuild stays NULL while its text stays blank.
  IntFieldController& verifiedBuildController() { return form_.intController("verifiedBuild"); }

  // Every column's controller, by field name.
  RecordForm<CreatureQuestItemEntity>& form() { return form_; }
  const RecordForm<CreatureQuestItemEntity>& form() const { return form_; }

 protected:
  void applyCandidate(const CreatureQuestItemEntity& row) override { form_.apply(row); }
  CreatureQuestItemEntity collectCandidate() const override { return form_.collect(); }

 private:
  RecordForm<CreatureQuestItemEntity> form_{*this};
};

}  // namespace zelk
