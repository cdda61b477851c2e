/*
 * Gives the shared lookup base a description whose picker rows hold an ID and nothing else.
 */
#include "repository/dbc_item/spell_item_enchantment_condition_repository.hpp"

namespace zelk {

const LookupSpec<SpellItemEnchantmentConditionFilter>& SpellItemEnchantmentConditionRepository::spec() {
  // Initialisation of a local static is thread-safe, so concurrent first calls build it once.
  static const LookupSpec<SpellItemEnchantmentConditionFilter> kSpec{
      .table = "zelk.dbc_spell_item_enchantment_condition",
      .briefColumns = {"ID"},
      .conditions = {idCondition(&SpellItemEnchantmentConditionFilter::id, "ID")},
  };
  return kSpec;
}

SpellItemEnchantmentConditionRepository::SpellItemEnchantmentConditionRepository() : LookupRepository(spec()) {}

}  // namespace zelk
