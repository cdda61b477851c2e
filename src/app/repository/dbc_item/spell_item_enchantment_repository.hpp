// Access to zelk.dbc_spell_item_enchantment: list and picker reads, writes by ID, new record, copy and the DBC export's
// load-all. Stateless; runs on the caller's (worker) thread.
#pragma once

#include <string>

#include "entity/dbc_item/spell_item_enchantment_entity.hpp"
#include "repository/dbc_locale_repository_mixin.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class SpellItemEnchantmentRepository
    : public DbcTableRepository<SpellItemEnchantmentEntity, BriefSpellItemEnchantmentEntity,
                                SpellItemEnchantmentFilter>,
      public DbcLocaleRepositoryMixin {
 public:
  SpellItemEnchantmentRepository();

  ZELK_DBC_READS(countSpellItemEnchantments, getBriefSpellItemEnchantments, getSpellItemEnchantment,
                 getSpellItemEnchantments)
  ZELK_DBC_WRITES(storeSpellItemEnchantment, updateSpellItemEnchantment, destroySpellItemEnchantment,
                  createSpellItemEnchantment, copySpellItemEnchantment)
  std::string dbcLocaleTableName() const override { return "zelk.dbc_spell_item_enchantment"; }

  static DbcTableSpec<SpellItemEnchantmentFilter> spec();
};

}  // namespace zelk
