// Reads of zelk.dbc_spell_item_enchantment_condition: the condition picker's
// count and page of 50 IDs and the DBC export's load-all. The table has no
// editor. Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/dbc_item/spell_item_enchantment_condition_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class SpellItemEnchantmentConditionRepository
    : public LookupRepository<SpellItemEnchantmentConditionEntity, BriefSpellItemEnchantmentConditionEntity,
                              SpellItemEnchantmentConditionFilter> {
 public:
  SpellItemEnchantmentConditionRepository();

  ZELK_LOOKUP_READS(countSpellItemEnchantmentConditions, getBriefSpellItemEnchantmentConditions,
                    getSpellItemEnchantmentConditions)

  static const LookupSpec<SpellItemEnchantmentConditionFilter>& spec();
};

}  // namespace zelk
