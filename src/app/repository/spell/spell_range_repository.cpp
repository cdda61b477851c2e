// The description of zelk.dbc_spell_range: the name text is searched in the
// zhCN display name only.
#include "repository/spell/spell_range_repository.hpp"

namespace zelk {

const LookupSpec<SpellRangeFilter>& SpellRangeRepository::spec() {
  static const LookupSpec<SpellRangeFilter> kSpec{
      .table = "zelk.dbc_spell_range",
      .briefColumns = {"ID", "RangeMin0", "RangeMax0", "DisplayName_lang_zhCN"},
      .conditions = {idCondition(&SpellRangeFilter::id, "ID"),
                     likeCondition(&SpellRangeFilter::name, "DisplayName_lang_zhCN")},
  };
  return kSpec;
}

SpellRangeRepository::SpellRangeRepository() : LookupRepository(spec()) {}

}  // namespace zelk
