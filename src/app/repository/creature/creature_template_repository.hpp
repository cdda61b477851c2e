// The store of creature_template: get, store, update and destroy by entry, the
// list's count and page (with the zhCN names while locales are on), copy, and
// the defaults of a new creature. Stateless and synchronous: view models call
// it from a worker thread.
#pragma once

#include <cstdint>

#include "entity/creature/creature_template_entity.hpp"
#include "repository/table_list_repository.hpp"

namespace zelk {

class CreatureTemplateRepository
    : public TableListRepository<CreatureTemplateEntity, std::int64_t, BriefCreatureTemplateEntity,
                                 CreatureTemplateFilter> {
 public:
  CreatureTemplateRepository();

  // A store whose entry exists fails with DuplicateKeyException; nothing is
  // re-keyed. The result is the entry stored.
  ZELK_TABLE_OPERATIONS(getCreatureTemplate, storeCreatureTemplate, updateCreatureTemplate, destroyCreatureTemplate)
  ZELK_LOOKUP_COUNT(countCreatureTemplates)
  ZELK_LOOKUP_PAGE(getBriefCreatureTemplates)

  // Stores the row under the next free entry and returns it; only the
  // creature_template row is copied. A missing row: RecordNotFoundException.
  std::int64_t copyCreatureTemplate(std::int64_t entry, WriteContext& write) const;

  // An unsaved record with the next free entry and the defaults of a new creature.
  CreatureTemplateEntity createCreatureTemplate() const;
};

}  // namespace zelk
