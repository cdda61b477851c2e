// The store of item_template_locale, the translated names and descriptions of
// items, for the locale editors of the item form. Its list rows carry no
// description: an editor that writes one text reads the full row first and
// carries the other over. Stateless and synchronous: the editors call it from a
// worker thread.
#pragma once

#include <cstdint>
#include <vector>

#include "entity/item/item_template_locale_entity.hpp"
#include "repository/locale_table_repository.hpp"

namespace zelk {

class ItemTemplateLocaleRepository
    : public LocaleTableRepository<ItemTemplateLocaleEntity, ItemTemplateLocaleKey, BriefItemTemplateLocaleEntity> {
 public:
  using Updates = LocaleUpdates<ItemTemplateLocaleKey, ItemTemplateLocaleEntity>;

  ItemTemplateLocaleRepository() : LocaleTableRepository("item_template_locale", "ID") {}

  ZELK_TABLE_OPERATIONS(getItemTemplateLocale, storeItemTemplateLocale, updateItemTemplateLocale,
                        destroyItemTemplateLocale)

  std::int64_t countItemTemplateLocales(std::int64_t id) const { return countOwnerRows(id); }
  std::vector<BriefItemTemplateLocaleEntity> getBriefItemTemplateLocales(std::int64_t id) const {
    return ownerRows(id);
  }
  void applyItemTemplateLocaleChanges(const std::vector<ItemTemplateLocaleEntity>& inserts,
                                      const std::vector<ItemTemplateLocaleKey>& deleteKeys,
                                      const Updates& updates, WriteContext& write) const {
    applyChanges(inserts, deleteKeys, updates, write);
  }
};

}  // namespace zelk
