// The description of zelk.dbc_faction that the generic lookup queries are built from.
#include "repository/reference_world/dbc_faction_repository.hpp"

namespace zelk {

const LookupSpec<DbcFactionFilter>& DbcFactionRepository::spec() {
  static const LookupSpec<DbcFactionFilter> kSpec{
      .table = "zelk.dbc_faction",
      .briefColumns = {"ID", "Name_lang_zhCN", "Description_lang_zhCN"},
      .conditions = {idCondition(&DbcFactionFilter::id, "ID"),
                     likeCondition(&DbcFactionFilter::name, "Name_lang_zhCN")},
  };
  return kSpec;
}

DbcFactionRepository::DbcFactionRepository() : LookupRepository(spec()) {}

}  // namespace zelk
