// The view models of the four starter and ender tabs: the one-to-many machine
// over creature_queststarter, creature_questender, gameobject_queststarter and
// gameobject_questender, linked to the quest's ID, with the two controllers of
// the row dialog (`id` and `quest`). A new row starts as (0, the quest). A new
// one per tab (a factory). UI thread only.
#pragma once

#include "repository/quest/quest_relation_repository.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "view_model/generic/linked_table_traits.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

// Adds to the shared linked-table traits what differs per table: the two names and the starting
// row. Link and Entity are declared again because the base depends on Repo, so their bare names
// would not be found there.
template <class Repo, const char* Module, const char* Title>
struct QuestRelationTraits : LinkedTableTraits<Repo> {
  using Link = typename LinkedTableTraits<Repo>::Link;
  using Entity = typename LinkedTableTraits<Repo>::Entity;
  static constexpr const char* kModule = Module;
  static constexpr const char* kActivityTitle = Title;
  // For quest 42 this gives id 0 and quest 42. The designated initializers need the entity to
  // declare id before quest.
  static Entity blank(const Link& questId) { return {.id = 0, .quest = questId}; }
  // The repository is ignored, so the default row is the blank one and needs no query.
  static Entity createDefault(const Repo&, const Link& questId) { return blank(questId); }
};

// Carries a row through two integer controllers: applyCandidate writes it into them and
// collectCandidate builds it back, so a column added to the entity has to be handled in both.
template <class Traits>
class QuestRelationLinkedListViewModel : public LinkedListViewModel<Traits> {
 public:
  using Entity = typename Traits::Entity;
  using LinkedListViewModel<Traits>::LinkedListViewModel;

  IntFieldController& idController() { return controllerAtFirstUse(*this, id_); }
  IntFieldController& questController() { return controllerAtFirstUse(*this, quest_); }

 protected:
  // Goes through the accessors and not through id_ and quest_, because those pointers start as
  // null.
  void applyCandidate(const Entity& row) override {
    idController().init(row.id);
    questController().init(row.quest);
  }
  // The override has to be const while the accessors are not, hence the cast. It is valid only as
  // long as the view model itself is not a const object.
  Entity collectCandidate() const override {
    auto& self = const_cast<QuestRelationLinkedListViewModel&>(*this);
    const std::int64_t id = self.idController().collect();
    return {.id = id, .quest = self.questController().collect()};
  }

 private:
  // Passed to controllerAtFirstUse by idController; this class never deletes it.
  IntFieldController* id_ = nullptr;
  IntFieldController* quest_ = nullptr;
};

// A string literal cannot be a template argument, so the names are arrays. Being inline, each has
// one address in the whole program, which makes the traits the same type in every source file that
// includes this header.
inline constexpr char kCreatureQuestStarterModule[] = "creature_queststarter";
inline constexpr char kCreatureQuestStarterTitle[] = "开始生物";
inline constexpr char kCreatureQuestEnderModule[] = "creature_questender";
inline constexpr char kCreatureQuestEnderTitle[] = "结束生物";
inline constexpr char kGameObjectQuestStarterModule[] = "gameobject_queststarter";
inline constexpr char kGameObjectQuestStarterTitle[] = "开始物体";
inline constexpr char kGameObjectQuestEnderModule[] = "gameobject_questender";
inline constexpr char kGameObjectQuestEnderTitle[] = "结束物体";

using CreatureQuestStarterTraits =
    QuestRelationTraits<CreatureQuestStarterRepository, kCreatureQuestStarterModule, kCreatureQuestStarterTitle>;
// Only the traits differ between the four classes; constructors and dialog logic come from the
// template.
class CreatureQuestStarterLinkedListViewModel : public QuestRelationLinkedListViewModel<CreatureQuestStarterTraits> {
 public:
  using QuestRelationLinkedListViewModel::QuestRelationLinkedListViewModel;
};

using CreatureQuestEnderTraits =
    QuestRelationTraits<CreatureQuestEnderRepository, kCreatureQuestEnderModule, kCreatureQuestEnderTitle>;
class CreatureQuestEnderLinkedListViewModel : public QuestRelationLinkedListViewModel<CreatureQuestEnderTraits> {
 public:
  using QuestRelationLinkedListViewModel::QuestRelationLinkedListViewModel;
};

using GameObjectQuestStarterTraits =
    QuestRelationTraits<GameObjectQuestStarterRepository, kGameObjectQuestStarterModule, kGameObjectQuestStarterTitle>;
class GameObjectQuestStarterLinkedListViewModel : public QuestRelationLinkedListViewModel<GameObjectQuestStarterTraits> {
 public:
  using QuestRelationLinkedListViewModel::QuestRelationLinkedListViewModel;
};

using GameObjectQuestEnderTraits =
    QuestRelationTraits<GameObjectQuestEnderRepository, kGameObjectQuestEnderModule, kGameObjectQuestEnderTitle>;
class GameObjectQuestEnderLinkedListViewModel : public QuestRelationLinkedListViewModel<GameObjectQuestEnderTraits> {
 public:
  using QuestRelationLinkedListViewModel::QuestRelationLinkedListViewModel;
};

// Both template layers are listed for each table, the generic machine first. The four named
// classes are not templates and need no entry.
ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<CreatureQuestStarterTraits>)
ZELK_VIEW_MODEL_INSTANCE(QuestRelationLinkedListViewModel<CreatureQuestStarterTraits>)
ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<CreatureQuestEnderTraits>)
ZELK_VIEW_MODEL_INSTANCE(QuestRelationLinkedListViewModel<CreatureQuestEnderTraits>)
ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<GameObjectQuestStarterTraits>)
ZELK_VIEW_MODEL_INSTANCE(QuestRelationLinkedListViewModel<GameObjectQuestStarterTraits>)
ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<GameObjectQuestEnderTraits>)
ZELK_VIEW_MODEL_INSTANCE(QuestRelationLinkedListViewModel<GameObjectQuestEnderTraits>)

}  // namespace zelk
