// Reads of zelk.dbc_item_random_suffix: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_item/item_random_suffix_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class ItemRandomSuffixRepository
    : public LookupRepository<ItemRandomSuffixEntity, BriefItemRandomSuffixEntity, ItemRandomSuffixFilter> {
 public:
  ItemRandomSuffixRepository();

  ZELK_LOOKUP_READS(countItemRandomSuffixes, getBriefItemRandomSuffixes, getItemRandomSuffixes)

  static const LookupSpec<ItemRandomSuffixFilter>& spec();
};

}  // namespace zelk
