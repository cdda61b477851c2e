// Reads of zelk.dbc_emotes_text_data: the emote line picker's count and page of 50 rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/dbc_achievement/emote_text_data_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class EmoteTextDataRepository
    : public LookupRepository<EmoteTextDataEntity, BriefEmoteTextDataEntity, EmoteTextDataFilter> {
 public:
  EmoteTextDataRepository();

  ZELK_LOOKUP_READS(countEmoteTextDatas, getBriefEmoteTextDatas, getEmoteTextDatas)

  static const LookupSpec<EmoteTextDataFilter>& spec();
};

}  // namespace zelk
