// The quest item tab's view model: the one-to-many machine over
// gameobject_questitem, linked to the game object's entry. A new one per tab
// (a factory). A slot outside 0 to 5 is refused before the write, and a save
// that meets a taken slot is stored under the first free one: that stored key
// is what the form and the activity log name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "repository/game_object/game_object_quest_item_repository.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "widget/editor/record_form.hpp"

namespace zelk {

struct GameObjectQuestItemLinkedListTraits {
  using Repository = GameObjectQuestItemRepository;
  using Link = std::int64_t;
  using Key = GameObjectQuestItemKey;
  using Entity = GameObjectQuestItemEntity;
  using Brief = BriefGameObjectQuestItemEntity;

  static constexpr const char* kModule = "gameobject_questitem";
  static constexpr bool kNamesByRow = false;

  static std::int64_t count(const Repository& r, const Link& entry) { return r.countGameObjectQuestItems(entry); }
  static std::vector<Brief> page(const Repository& r, const Link& entry, std::int64_t page) {
    return r.getBriefGameObjectQuestItems(entry, page);
  }
  static std::optional<Entity> get(const Repository& r, const Key& key) { return r.getGameObjectQuestItem(key); }
  static Key store(const Repository& r, const Entity& row) { return r.storeGameObjectQuestItem(row); }
  static void update(const Repository& r, const Key& key, const Entity& row) { r.updateGameObjectQuestItem(key, row); }
  static void destroy(const Repository& r, const Key& key) { r.destroyGameObjectQuestItem(key); }
  static Key copy(const Repository& r, const Key& key) { return r.copyGameObjectQuestItem(key); }
  static Entity createDefault(const Repository& r, const Link& entry) { return r.createGameObjectQuestItem(entry); }
  static Entity blank(const Link& entry) {
    return {.gameObjectEntry = entry, .idx = 0, .itemId = 0, .verifiedBuild = 0};
  }
  static Key keyOf(const Entity& row) { return Key::fromEntity(row); }
  static std::string entityName(const Key& key, const std::optional<Entity>&) { return key.toString(); }
  static bool usable(const Link& entry) { return entry > 0; }
};

class GameObjectQuestItemLinkedListViewModel : public LinkedListViewModel<GameObjectQuestItemLinkedListTraits> {
 public:
  using LinkedListViewModel::LinkedListViewModel;

  IntFieldController& gameObjectEntryController() { return form_.intController("gameObjectEntry"); }
  IntFieldController& idxController() { return form_.intController("idx"); }
  IntFieldController& itemIdController() { return form_.intController("itemId"); }
  // A NULL VerifiedBuild stays NULL while its text stays blank.
  IntFieldController& verifiedBuildController() { return form_.intController("verifiedBuild"); }

  RecordForm<GameObjectQuestItemEntity>& form() { return form_; }
  const RecordForm<GameObjectQuestItemEntity>& form() const { return form_; }

 protected:
  void applyCandidate(const GameObjectQuestItemEntity& row) override { form_.apply(row); }
  GameObjectQuestItemEntity collectCandidate() const override { return form_.collect(); }

 private:
  RecordForm<GameObjectQuestItemEntity> form_{*this};
};

}  // namespace zelk
