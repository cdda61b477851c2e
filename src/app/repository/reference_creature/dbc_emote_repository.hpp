// Reads of zelk.dbc_emotes: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_creature/dbc_emote_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class DbcEmoteRepository : public LookupRepository<DbcEmoteEntity, BriefDbcEmoteEntity, DbcEmoteFilter> {
 public:
  DbcEmoteRepository();

  ZELK_LOOKUP_READS(countDbcEmotes, getBriefDbcEmotes, getDbcEmotes)

  static const LookupSpec<DbcEmoteFilter>& spec();
};

}  // namespace zelk
