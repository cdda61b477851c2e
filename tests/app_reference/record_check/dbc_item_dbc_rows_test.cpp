// The item and enchantment DBC editors' rows of the DBC record check.
#include "app_reference/record_check/world_record_rows.hpp"
#include "entity/dbc_item/currency_type_entity.hpp"
#include "entity/dbc_item/gem_property_entity.hpp"
#include "entity/dbc_item/glyph_property_entity.hpp"
#include "entity/dbc_item/item_extended_cost_entity.hpp"
#include "entity/dbc_item/item_set_entity.hpp"
#include "entity/dbc_item/spell_item_enchantment_condition_entity.hpp"
#include "entity/dbc_item/spell_item_enchantment_entity.hpp"

namespace {

// Builds one row for each item and enchantment record from its own schema and appends them to the
// shared DBC list. The list is a static inside a function, created on first use, so the order in
// which the test sources are initialized does not matter. The rows take their columns from the
// records, so a column renamed in a record needs no change here.
[[maybe_unused]] const bool kDbcItemDbcRowsAdded = zelk::test::addDbcRecordRows({
    zelk::test::worldRecordRow<zelk::GemPropertyEntity>("dbc_gem_properties"),
    zelk::test::worldRecordRow<zelk::GlyphPropertyEntity>("dbc_glyph_properties"),
    zelk::test::worldRecordRow<zelk::CurrencyTypeEntity>("dbc_currency_types"),
    zelk::test::worldRecordRow<zelk::ItemSetEntity>("dbc_item_set"),
    zelk::test::worldRecordRow<zelk::ItemExtendedCostEntity>("dbc_item_extended_cost"),
    zelk::test::worldRecordRow<zelk::SpellItemEnchantmentEntity>("dbc_spell_item_enchantment"),
    zelk::test::worldRecordRow<zelk::SpellItemEnchantmentConditionEntity>("dbc_spell_item_enchantment_condition"),
});

}  // namespace
