// The description of zelk.dbc_spell_item_enchantment; its ID box is parsed as a number.
#include "repository/dbc_item/spell_item_enchantment_repository.hpp"

namespace zelk {

DbcTableSpec<SpellItemEnchantmentFilter> SpellItemEnchantmentRepository::spec() {
  // The name box searches the zhCN column alone, so a text present just in another language is not
  // found. dbcLocaleTableName() in the header repeats this table name; the two must stay equal, or
  // locale texts would go to a different table.
  return {
      .table = "zelk.dbc_spell_item_enchantment",
      .list =
          {
              .table = "zelk.dbc_spell_item_enchantment",
              .briefColumns = {"ID", "Charges", "Effect0", "Effect1", "Effect2", "Name_lang_zhCN"},
              .conditions = {idCondition(&SpellItemEnchantmentFilter::id, "ID"),
                             likeCondition(&SpellItemEnchantmentFilter::name, "Name_lang_zhCN")},
              .pageOrder = "ID",
              .loadAllOrder = "ID",
          },
  };
}

SpellItemEnchantmentRepository::SpellItemEnchantmentRepository() : DbcTableRepository(spec()) {}

}  // namespace zelk
