// Records of zelk.dbc_emotes, the client's emotes (slash command, animation, flags, sound):
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_DBC_EMOTE_FIELDS(F) \
  F(id, "ID", Int, 0)                            \
  F(slashCommand, "EmoteSlashCommand", Text, "") \
  F(animId, "AnimID", Int, 0)                    \
  F(flags, "EmoteFlags", Int, 0)                 \
  F(specProc, "EmoteSpecProc", Int, 0)           \
  F(specProcParam, "EmoteSpecProcParam", Int, 0) \
  F(eventSoundId, "EventSoundID", Int, 0)

#define ZELK_BRIEF_DBC_EMOTE_FIELDS(F) \
  F(id, "ID", Int, 0)                            \
  F(slashCommand, "EmoteSlashCommand", Text, "") \
  F(animId, "AnimID", Int, 0)

#define ZELK_DBC_EMOTE_FILTER_FIELDS(F) F(id, Text) F(command, Text)

namespace zelk {

struct DbcEmoteEntity {
  ZELK_RECORD_FIELDS(DbcEmoteEntity, ZELK_DBC_EMOTE_FIELDS)
};

struct BriefDbcEmoteEntity {
  ZELK_LIST_ROW_FIELDS(BriefDbcEmoteEntity, ZELK_BRIEF_DBC_EMOTE_FIELDS)
};

struct DbcEmoteFilter {
  ZELK_FILTER_FIELDS(DbcEmoteFilter, ZELK_DBC_EMOTE_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_DBC_EMOTE_FIELDS
#undef ZELK_BRIEF_DBC_EMOTE_FIELDS
#undef ZELK_DBC_EMOTE_FILTER_FIELDS
