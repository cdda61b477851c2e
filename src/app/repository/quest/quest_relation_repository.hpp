// The stores of the quest's starters and enders (creature_queststarter,
// creature_questender, gameobject_queststarter, gameobject_questender): the
// count of a quest's rows on the bare table, a page of 50 by `id` with the
// template's name and (locales on) its zhCN name, the default row (id 0, the
// quest), and get, store, update and destroy by (id, quest). A duplicate pair
// fails with DuplicateKeyException and is never re-keyed. Stateless and
// synchronous; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "entity/quest/quest_relation_entity.hpp"
#include "repository/linked_table_repository.hpp"

namespace zelk {

// The list of one of the four tables, by its name.
LinkedListSpec questRelationList(std::string_view table);

#define ZELK_QUEST_RELATION_REPOSITORY_(Word, tableName, listSpec)                                              \
  class Word##Repository                                                                                     \
      : public LinkedTableRepository<Word##Entity, Word##Key, Brief##Word##Entity> {                         \
   public:                                                                                                   \
    Word##Repository() : LinkedTableRepository({.table = tableName}, listSpec) {}                                \
    ZELK_TABLE_OPERATIONS(get##Word, store##Word, update##Word, destroy##Word)                               \
    ZELK_LINKED_TABLE_READS(Word)                                                                            \
    Word##Entity create##Word(std::int64_t questId) const { return {.id = 0, .quest = questId}; }            \
  };

ZELK_QUEST_RELATION_REPOSITORY_(CreatureQuestStarter, "creature_queststarter",
                                questRelationList("creature_queststarter"))
ZELK_QUEST_RELATION_REPOSITORY_(CreatureQuestEnder, "creature_questender",
                                questRelationList("creature_questender"))
ZELK_QUEST_RELATION_REPOSITORY_(GameObjectQuestStarter, "gameobject_queststarter",
                                questRelationList("gameobject_queststarter"))
ZELK_QUEST_RELATION_REPOSITORY_(GameObjectQuestEnder, "gameobject_questender",
                                questRelationList("gameobject_questender"))

}  // namespace zelk

#undef ZELK_QUEST_RELATION_REPOSITORY_
