/*
 * Supplies the shared lookup base with the talent tab table, its picker columns and its two
 * filters.
 */
#include "repository/dbc_achievement/talent_tab_repository.hpp"

namespace zelk {

const LookupSpec<TalentTabFilter>& TalentTabRepository::spec() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const LookupSpec<TalentTabFilter> kSpec{
      .table = "zelk.dbc_talent_tab",
      .briefColumns = {"ID", "Name_lang_zhCN", "ClassMask", "CategoryEnumID", "OrderIndex"},
      .conditions = {idCondition(&TalentTabFilter::id, "ID"), likeCondition(&TalentTabFilter::name, "Name_lang_zhCN")},
  };
  return kSpec;
}

TalentTabRepository::TalentTabRepository() : LookupRepository(spec()) {}

}  // namespace zelk
