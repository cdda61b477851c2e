// Records of zelk.dbc_emotes_text, the client's emote texts (a name, the
// emote it plays and sixteen text variants): the full row, the list and
// picker row, and the list filter.
#pragma once

#include "entity/zelk_record.hpp"
#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_EMOTE_TEXT_FIELDS(F) \
  F(id, "ID", Int, 0)             \
  F(name, "Name", Text, "")       \
  F(emoteId, "EmoteID", Int, 0)   \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 15, emoteText, "EmoteText", Int, 0)

#define ZELK_BRIEF_EMOTE_TEXT_FIELDS(F) \
  F(id, "ID", Int, 0)                   \
  F(name, "Name", Text, "")             \
  F(emoteId, "EmoteID", Int, 0)

#define ZELK_EMOTE_TEXT_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct EmoteTextEntity {
  ZELK_RECORD_FIELDS(EmoteTextEntity, ZELK_EMOTE_TEXT_FIELDS)
};

struct BriefEmoteTextEntity {
  ZELK_LIST_ROW_FIELDS(BriefEmoteTextEntity, ZELK_BRIEF_EMOTE_TEXT_FIELDS)
};

struct EmoteTextFilter {
  ZELK_FILTER_FIELDS(EmoteTextFilter, ZELK_EMOTE_TEXT_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_EMOTE_TEXT_FIELDS
#undef ZELK_BRIEF_EMOTE_TEXT_FIELDS
#undef ZELK_EMOTE_TEXT_FILTER_FIELDS
