// The store of gameobject_template_locale, the translated names and cast-bar
// captions of game objects, for the locale editors of the game object form.
// Stateless and synchronous: the editors call it from a worker thread.
#pragma once

#include <cstdint>
#include <vector>

#include "entity/game_object/game_object_template_locale_entity.hpp"
#include "repository/locale_table_repository.hpp"

namespace zelk {

class GameObjectTemplateLocaleRepository
    : public LocaleTableRepository<GameObjectTemplateLocaleEntity, GameObjectTemplateLocaleKey,
                                   BriefGameObjectTemplateLocaleEntity> {
 public:
  using Updates = LocaleUpdates<GameObjectTemplateLocaleKey, GameObjectTemplateLocaleEntity>;

  GameObjectTemplateLocaleRepository() : LocaleTableRepository("gameobject_template_locale", "entry") {}

  ZELK_TABLE_OPERATIONS(getGameObjectTemplateLocale, storeGameObjectTemplateLocale, updateGameObjectTemplateLocale,
                        destroyGameObjectTemplateLocale)

  std::int64_t countGameObjectTemplateLocales(std::int64_t entry) const { return countOwnerRows(entry); }
  std::vector<BriefGameObjectTemplateLocaleEntity> getBriefGameObjectTemplateLocales(std::int64_t entry) const {
    return ownerRows(entry);
  }
  // Deletes, then updates, then inserts, in one transaction.
  void applyGameObjectTemplateLocaleChanges(const std::vector<GameObjectTemplateLocaleEntity>& inserts,
                                            const std::vector<GameObjectTemplateLocaleKey>& deleteKeys,
                                            const Updates& updates, WriteContext& write) const {
    applyChanges(inserts, deleteKeys, updates, write);
  }
};

}  // namespace zelk
