// Records of npc_text: the full row (the ID, eight entries of eleven columns each and VerifiedBuild), the
// picker row with the two texts of entry 0, and the filter. Plain values built from result rows.
#pragma once

#include <string>

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// One entry n: its two text variants (nullable columns: a NULL stays NULL), broadcast text, language,
// probability and the three delay/emote pairs em n_0 .. n_5.
#define ZELK_NPC_TEXT_ENTRY_FIELDS(F, n)                  \
  F(text##n##0, "text" #n "_0", NullableText, "")         \
  F(text##n##1, "text" #n "_1", NullableText, "")         \
  F(broadcastTextId##n, "BroadcastTextID" #n, Int, 0)     \
  F(lang##n, "lang" #n, Int, 0)                           \
  F(probability##n, "Probability" #n, Float, 0.0)         \
  F(em##n##0, "em" #n "_0", Int, 0)                       \
  F(em##n##1, "em" #n "_1", Int, 0)                       \
  F(em##n##2, "em" #n "_2", Int, 0)                       \
  F(em##n##3, "em" #n "_3", Int, 0)                       \
  F(em##n##4, "em" #n "_4", Int, 0)                       \
  F(em##n##5, "em" #n "_5", Int, 0)

#define ZELK_NPC_TEXT_FIELDS(F)          \
  F(id, "ID", Int, 0)                    \
  ZELK_NPC_TEXT_ENTRY_FIELDS(F, 0)       \
  ZELK_NPC_TEXT_ENTRY_FIELDS(F, 1)       \
  ZELK_NPC_TEXT_ENTRY_FIELDS(F, 2)       \
  ZELK_NPC_TEXT_ENTRY_FIELDS(F, 3)       \
  ZELK_NPC_TEXT_ENTRY_FIELDS(F, 4)       \
  ZELK_NPC_TEXT_ENTRY_FIELDS(F, 5)       \
  ZELK_NPC_TEXT_ENTRY_FIELDS(F, 6)       \
  ZELK_NPC_TEXT_ENTRY_FIELDS(F, 7)       \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_BRIEF_NPC_TEXT_FIELDS(F) F(id, "ID", Int, 0) F(text0, "text0", Text, "") F(text1, "text1", Text, "")

#define ZELK_NPC_TEXT_FILTER_FIELDS(F) F(id, Text) F(text, Text)

namespace zelk {

struct NpcTextEntity {
  ZELK_RECORD_FIELDS(NpcTextEntity, ZELK_NPC_TEXT_FIELDS)
};

struct BriefNpcTextEntity {
  ZELK_LIST_ROW_FIELDS(BriefNpcTextEntity, ZELK_BRIEF_NPC_TEXT_FIELDS)

  const std::string& displayText() const { return text0.empty() ? text1 : text0; }
};

struct NpcTextFilter {
  ZELK_FILTER_FIELDS(NpcTextFilter, ZELK_NPC_TEXT_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_NPC_TEXT_ENTRY_FIELDS
#undef ZELK_NPC_TEXT_FIELDS
#undef ZELK_BRIEF_NPC_TEXT_FIELDS
#undef ZELK_NPC_TEXT_FILTER_FIELDS
