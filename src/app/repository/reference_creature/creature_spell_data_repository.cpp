// The description of zelk.dbc_creature_spell_data that the generic lookup queries are built from.
#include "repository/reference_creature/creature_spell_data_repository.hpp"

namespace zelk {

// Joins zelk.dbc_spell four times, once per spell slot, because one row refers to up to four
// spells and each needs its own name. Slot columns count from 0 while the aliases and result names
// count from 1: Spells0 goes through ds_1 to spellName1, and Spells3 through ds_4 to spellName4.
// The spell filter searches all four joined names, so a row can be found by its Spells2 entry
// through ds_3 alone.
const LookupSpec<CreatureSpellDataFilter>& CreatureSpellDataRepository::spec() {
  static const LookupSpec<CreatureSpellDataFilter> kSpec{
      .table = "zelk.dbc_creature_spell_data",
      .alias = "dcsd",
      .briefColumns = {"dcsd.ID", "dcsd.Spells0", "dcsd.Spells1", "dcsd.Spells2", "dcsd.Spells3", "dcsd.Availability0",
                       "dcsd.Availability1", "dcsd.Availability2", "dcsd.Availability3",
                       "ds_1.Name_lang_zhCN as spellName1", "ds_2.Name_lang_zhCN as spellName2",
                       "ds_3.Name_lang_zhCN as spellName3", "ds_4.Name_lang_zhCN as spellName4"},
      .joins = {{"zelk.dbc_spell as ds_1", "dcsd.Spells0", "ds_1.ID"},
                {"zelk.dbc_spell as ds_2", "dcsd.Spells1", "ds_2.ID"},
                {"zelk.dbc_spell as ds_3", "dcsd.Spells2", "ds_3.ID"},
                {"zelk.dbc_spell as ds_4", "dcsd.Spells3", "ds_4.ID"}},
      .conditions = {idCondition(&CreatureSpellDataFilter::id, "dcsd.ID", "ID"),
                     likeAnyCondition(
                         &CreatureSpellDataFilter::spell,
                         {"ds_1.Name_lang_zhCN", "ds_2.Name_lang_zhCN", "ds_3.Name_lang_zhCN", "ds_4.Name_lang_zhCN"},
                         true)},
  };
  return kSpec;
}

CreatureSpellDataRepository::CreatureSpellDataRepository() : LookupRepository(spec()) {}

}  // namespace zelk
