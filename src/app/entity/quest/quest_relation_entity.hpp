// Records of the four tables that tie a quest to the creatures and game
// objects that start and end it: creature_queststarter, creature_questender,
// gameobject_queststarter and gameobject_questender. A row pairs a template
// entry (`id`) with a quest (`quest`); the pair is the key. The list row adds
// the template's name and, while locales are on, its zhCN name.
#pragma once

#include <string>

#include "entity/zelk_record.hpp"

#define ZELK_QUEST_RELATION_FIELDS(F) \
  F(id, "id", Int, 0)                 \
  F(quest, "quest", Int, 0)

#define ZELK_BRIEF_QUEST_RELATION_FIELDS(F) \
  ZELK_QUEST_RELATION_FIELDS(F)             \
  F(name, "name", Text, "")                 \
  F(localeName, "localeName", Text, "")

#define ZELK_QUEST_RELATION_RECORDS_(Word)                                               \
  struct Word##Key {                                                                      \
    ZELK_RECORD_FIELDS(Word##Key, ZELK_QUEST_RELATION_FIELDS)                             \
    template <class Row>                                                                  \
    static Word##Key fromEntity(const Row& row) {                                         \
      return {.id = row.id, .quest = row.quest};                                          \
    }                                                                                     \
  };                                                                                      \
  struct Word##Entity {                                                                   \
    ZELK_RECORD_FIELDS(Word##Entity, ZELK_QUEST_RELATION_FIELDS)                          \
  };                                                                                      \
  struct Brief##Word##Entity {                                                            \
    ZELK_LIST_ROW_FIELDS(Brief##Word##Entity, ZELK_BRIEF_QUEST_RELATION_FIELDS)           \
    Word##Key key() const { return Word##Key::fromEntity(*this); }                        \
    /* The zhCN name when there is one, else the template's name. */                      \
    const std::string& displayName() const { return localeName.empty() ? name : localeName; } \
  };

namespace zelk {

ZELK_QUEST_RELATION_RECORDS_(CreatureQuestStarter)
ZELK_QUEST_RELATION_RECORDS_(CreatureQuestEnder)
ZELK_QUEST_RELATION_RECORDS_(GameObjectQuestStarter)
ZELK_QUEST_RELATION_RECORDS_(GameObjectQuestEnder)

}  // namespace zelk

#undef ZELK_QUEST_RELATION_RECORDS_
#undef ZELK_QUEST_RELATION_FIELDS
#undef ZELK_BRIEF_QUEST_RELATION_FIELDS
