// The store of creature_template_locale, the translated names and titles of
// creatures, for the locale editors of the creature form. Stateless and
// synchronous: the editors call it from a worker thread.
#pragma once

#include <cstdint>
#include <vector>

#include "entity/creature/creature_template_locale_entity.hpp"
#include "repository/locale_table_repository.hpp"

namespace zelk {

class CreatureTemplateLocaleRepository
    : public LocaleTableRepository<CreatureTemplateLocaleEntity, CreatureTemplateLocaleKey,
                                   BriefCreatureTemplateLocaleEntity> {
 public:
  using Updates = LocaleUpdates<CreatureTemplateLocaleKey, CreatureTemplateLocaleEntity>;

  CreatureTemplateLocaleRepository() : LocaleTableRepository("creature_template_locale", "entry") {}

  ZELK_TABLE_OPERATIONS(getCreatureTemplateLocale, storeCreatureTemplateLocale, updateCreatureTemplateLocale,
                        destroyCreatureTemplateLocale)

  std::int64_t countCreatureTemplateLocales(std::int64_t entry) const { return countOwnerRows(entry); }
  std::vector<BriefCreatureTemplateLocaleEntity> getBriefCreatureTemplateLocales(std::int64_t entry) const {
    return ownerRows(entry);
  }
  void applyCreatureTemplateLocaleChanges(const std::vector<CreatureTemplateLocaleEntity>& inserts,
                                          const std::vector<CreatureTemplateLocaleKey>& deleteKeys,
                                          const Updates& updates, WriteContext& write) const {
    applyChanges(inserts, deleteKeys, updates, write);
  }
};

}  // namespace zelk
