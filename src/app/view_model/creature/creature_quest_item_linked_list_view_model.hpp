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
#include "view_model/creature/creature_satellite_form.hpp"
#include "view_model/generic/linked_list_view_model.hpp"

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

  IntFieldController& creatureEntryController() { return controllerAtFirstUse(*this, creatureEntry_); }
  IntFieldController& idxController() { return controllerAtFirstUse(*this, idx_); }
  IntFieldController& itemIdController() { return controllerAtFirstUse(*this, itemId_); }
  IntFieldController& verifiedBuildController() { return controllerAtFirstUse(*this, verifiedBuild_); }

 protected:
  void applyCandidate(const CreatureQuestItemEntity& row) override;
  CreatureQuestItemEntity collectCandidate() const override;

 private:
  IntFieldController* creatureEntry_ = nullptr;
  IntFieldController* idx_ = nullptr;
  IntFieldController* itemId_ = nullptr;
  IntFieldController* verifiedBuild_ = nullptr;
  // The VerifiedBuild of the row in the form, so a NULL left blank stays NULL.
  std::optional<std::int64_t> loadedVerifiedBuild_;
};

}  // namespace zelk
