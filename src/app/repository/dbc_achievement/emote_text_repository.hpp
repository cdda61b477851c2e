// Access to zelk.dbc_emotes_text: list and picker reads, writes by ID, new record, copy and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include <string_view>

#include "entity/dbc_achievement/emote_text_entity.hpp"
#include "repository/dbc_table_repository.hpp"

namespace zelk {

class EmoteTextRepository : public DbcTableRepository<EmoteTextEntity, BriefEmoteTextEntity, EmoteTextFilter> {
 public:
  EmoteTextRepository();

  ZELK_DBC_READS(countEmoteTexts, getBriefEmoteTexts, getEmoteText, getEmoteTexts)
  ZELK_DBC_WRITES(storeEmoteText, updateEmoteText, destroyEmoteText, createEmoteText, copyEmoteText)
  static DbcTableSpec<EmoteTextFilter> spec();
};

}  // namespace zelk
