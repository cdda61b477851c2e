// Access to zelk.dbc_talent: list and picker reads (a spell is searched over all nine ranks), writes by ID, new record,
// copy and the DBC export's load-all. Stateless; runs on the caller's (worker) thread.
#pragma once

#include <string_view>

#include "entity/dbc_achievement/talent_entity.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class TalentRepository : public DbcTableRepository<TalentEntity, BriefTalentEntity, TalentFilter> {
 public:
  TalentRepository();

  ZELK_DBC_READS(countTalents, getBriefTalents, getTalent, getTalents)
  ZELK_DBC_WRITES(storeTalent, updateTalent, destroyTalent, createTalent, copyTalent)
  static DbcTableSpec<TalentFilter> spec();
};

}  // namespace zelk
