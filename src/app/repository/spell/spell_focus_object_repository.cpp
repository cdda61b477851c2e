// The description of zelk.dbc_spell_focus_object: the name text is searched
// in the zhCN and enUS names only.
#include "repository/spell/spell_focus_object_repository.hpp"

namespace zelk {

const LookupSpec<SpellFocusObjectFilter>& SpellFocusObjectRepository::spec() {
  static const LookupSpec<SpellFocusObjectFilter> kSpec{
      .table = "zelk.dbc_spell_focus_object",
      .briefColumns = {"ID", "Name_lang_zhCN", "Name_lang_enUS"},
      .conditions = {idCondition(&SpellFocusObjectFilter::id, "ID"),
                     likeAnyCondition(&SpellFocusObjectFilter::name, {"Name_lang_zhCN", "Name_lang_enUS"})},
  };
  return kSpec;
}

SpellFocusObjectRepository::SpellFocusObjectRepository() : LookupRepository(spec()) {}

}  // namespace zelk
