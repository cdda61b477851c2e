// The description of zelk.dbc_talent. Its spell search compares every rank
// column with the same number; a spell text that is no number matches no
// talent, rather than every talent with an empty rank.
#include "repository/dbc_achievement/talent_repository.hpp"

namespace zelk {

DbcTableSpec<TalentFilter> TalentRepository::spec() {
  return {
      .table = "zelk.dbc_talent",
      .list =
          {
              .table = "zelk.dbc_talent",
              .briefColumns = {"ID", "TabID", "TierID", "ColumnIndex", "SpellRank0"},
              .conditions = {idCondition(&TalentFilter::id, "ID"),
                             anyEqualsNumberCondition(&TalentFilter::spell,
                                                      {"SpellRank0", "SpellRank1", "SpellRank2", "SpellRank3",
                                                       "SpellRank4", "SpellRank5", "SpellRank6", "SpellRank7",
                                                       "SpellRank8"})},
              .pageOrder = "ID",
              .loadAllOrder = "ID",
          },
  };
}

TalentRepository::TalentRepository() : DbcTableRepository(spec()) {}

}  // namespace zelk
