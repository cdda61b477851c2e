// gameobject_template, key entry: get, store, update and destroy by entry, the list and picker reads
// (count and pages of 50 with the zhCN name while the locale switch is on), copy and the defaults of a
// new game object. A store whose entry is taken is stored once more under the largest entry plus one and
// returns that entry. Stateless; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <vector>

#include "entity/game_object/game_object_template_entity.hpp"
#include "repository/table_list_repository.hpp"

namespace zelk {

class GameObjectTemplateRepository
    : public TableListRepository<GameObjectTemplateEntity, std::int64_t, BriefGameObjectTemplateEntity,
                                 GameObjectTemplateFilter> {
 public:
  GameObjectTemplateRepository();

  ZELK_TABLE_OPERATIONS(getGameObjectTemplate, storeGameObjectTemplate, updateGameObjectTemplate,
                        destroyGameObjectTemplate)
  ZELK_LOOKUP_COUNT(countGameObjectTemplates)
  ZELK_LOOKUP_PAGE(getBriefGameObjectTemplates)

  // Stores the row under the next free entry and returns the entry it was stored under.
  std::int64_t copyGameObjectTemplate(std::int64_t entry, WriteContext& write) const;
  // Unstored: the next free entry, size 1.0, empty texts, every other number 0.
  GameObjectTemplateEntity createGameObjectTemplate() const;

  static const TableSpec& tableSpecOf();
  static const LookupSpec<GameObjectTemplateFilter>& listSpecOf();
};

}  // namespace zelk
