// Reads of zelk.dbc_talent_tab: the tab picker's count and page of 50 rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/dbc_achievement/talent_tab_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class TalentTabRepository : public LookupRepository<TalentTabEntity, BriefTalentTabEntity, TalentTabFilter> {
 public:
  TalentTabRepository();

  ZELK_LOOKUP_READS(countTalentTabs, getBriefTalentTabs, getTalentTabs)

  static const LookupSpec<TalentTabFilter>& spec();
};

}  // namespace zelk
