// The store of item_template: get, store, update and destroy by entry, the
// list's count and page (the item list and the item picker; with the zhCN
// names while locales are on and the icon of the display info), copy, and the
// defaults of a new item. Stateless and synchronous: view models call it from
// a worker thread.
#pragma once

#include <cstdint>

#include "entity/item/item_template_entity.hpp"
#include "repository/table_list_repository.hpp"

namespace zelk {

class ItemTemplateRepository
    : public TableListRepository<ItemTemplateEntity, std::int64_t, BriefItemTemplateEntity, ItemTemplateFilter> {
 public:
  ItemTemplateRepository();

  // A store whose entry exists fails with DuplicateKeyException; nothing is
  // re-keyed. The result is the entry stored.
  ZELK_TABLE_OPERATIONS(getItemTemplate, storeItemTemplate, updateItemTemplate, destroyItemTemplate)
  ZELK_LOOKUP_COUNT(countItemTemplates)
  ZELK_LOOKUP_PAGE(getBriefItemTemplates)

  // Stores the row under the next free entry and returns it. A missing row:
  // RecordNotFoundException.
  std::int64_t copyItemTemplate(std::int64_t entry, WriteContext& write) const;

  // An unsaved record with the next free entry and the defaults of a new item.
  ItemTemplateEntity createItemTemplate() const;
};

}  // namespace zelk
