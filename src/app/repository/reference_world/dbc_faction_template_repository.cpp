// The description of zelk.dbc_faction_template that the generic lookup queries are built from.
#include "repository/reference_world/dbc_faction_template_repository.hpp"

namespace zelk {

// The brief rows take the faction's names from zelk.dbc_faction through dft.Faction = df.ID. Both
// tables have an ID column, so the columns, conditions and page order carry the dft or df prefix;
// a bare ID would be ambiguous in the joined query. The name condition reads only df columns and
// so works only where that join is present.
const LookupSpec<DbcFactionTemplateFilter>& DbcFactionTemplateRepository::spec() {
  static const LookupSpec<DbcFactionTemplateFilter> kSpec{
      .table = "zelk.dbc_faction_template",
      .alias = "dft",
      .plainCountKeepsAlias = true,
      .briefColumns = {"dft.ID", "dft.Faction", "dft.Flags", "dft.FactionGroup", "dft.FriendGroup", "dft.EnemyGroup",
                       "df.Name_lang_zhCN as factionNameZhCN", "df.Name_lang_enUS as factionNameEnUS"},
      .joins = {{"zelk.dbc_faction as df", "dft.Faction", "df.ID"}},
      .conditions = {idCondition(&DbcFactionTemplateFilter::id, "dft.ID"),
                     idCondition(&DbcFactionTemplateFilter::faction, "dft.Faction"),
                     likeAnyCondition(&DbcFactionTemplateFilter::name, {"df.Name_lang_zhCN", "df.Name_lang_enUS"},
                                      true)},
      .pageOrder = "dft.ID",
  };
  return kSpec;
}

// spec() is static, so it can be called here before the base class is constructed.
DbcFactionTemplateRepository::DbcFactionTemplateRepository() : LookupRepository(spec()) {}

}  // namespace zelk
