// Records of the read-only lookup broadcast_text: the picker row and its filter.
#pragma once

#include <string>

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// maleText holds the row's display text: MaleText, or FemaleText when MaleText is empty or NULL.
#define ZELK_BRIEF_BROADCAST_TEXT_FIELDS(F) \
  F(id, "ID", Int, 0) F(languageId, "LanguageID", Int, 0) F(maleText, "MaleText", Text, "")
#define ZELK_BROADCAST_TEXT_FILTER_FIELDS(F) F(id, Text) F(text, Text)

namespace zelk {

struct BriefBroadcastTextEntity {
  ZELK_LIST_ROW_FIELDS(BriefBroadcastTextEntity, ZELK_BRIEF_BROADCAST_TEXT_FIELDS)
};

struct BroadcastTextFilter {
  ZELK_FILTER_FIELDS(BroadcastTextFilter, ZELK_BROADCAST_TEXT_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_BRIEF_BROADCAST_TEXT_FIELDS
#undef ZELK_BROADCAST_TEXT_FILTER_FIELDS
