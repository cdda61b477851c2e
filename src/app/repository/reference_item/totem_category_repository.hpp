// Reads of zelk.dbc_totem_category: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_item/totem_category_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class TotemCategoryRepository
    : public LookupRepository<TotemCategoryEntity, BriefTotemCategoryEntity, TotemCategoryFilter> {
 public:
  TotemCategoryRepository();

  ZELK_LOOKUP_READS(countTotemCategories, getBriefTotemCategories, getTotemCategories)

  static const LookupSpec<TotemCategoryFilter>& spec();
};

}  // namespace zelk
