// The description of zelk.dbc_spell: its list joins the icon table for the
// texture path and searches the zhCN and enUS names; the count runs without
// the join.
#include "repository/spell/spell_repository.hpp"

namespace zelk {

DbcTableSpec<SpellFilter> SpellRepository::spec() {
  return {
      .table = "zelk.dbc_spell",
      .list =
          {
              .table = "zelk.dbc_spell",
              .alias = "ds",
              .plainCountKeepsAlias = true,
              .briefColumns = {"ds.ID", "ds.Name_lang_enUS as name", "ds.NameSubtext_lang_enUS as subtext",
                               "ds.Name_lang_zhCN as localeName", "ds.NameSubtext_lang_zhCN as localeSubtext",
                               "ds.Description_lang_enUS as description",
                               "ds.Description_lang_zhCN as localeDescription",
                               "ds.AuraDescription_lang_enUS as auraDescription",
                               "ds.AuraDescription_lang_zhCN as localeAuraDescription",
                               "dsi.TextureFilename as textureFilename"},
              .joins = {{"zelk.dbc_spell_icon as dsi", "ds.SpellIconID", "dsi.ID"}},
              .conditions = {idCondition(&SpellFilter::id, "ds.ID"),
                             likeAnyCondition(&SpellFilter::name, {"ds.Name_lang_zhCN", "ds.Name_lang_enUS"})},
              .pageOrder = "ds.ID",
          },
  };
}

SpellRepository::SpellRepository() : DbcTableRepository(spec()) {}

}  // namespace zelk
