// Records of page_text: the full row, the list and picker row with the zhCN text joined in, and the filter.
// A page text has no key record: it is addressed by its ID.
#pragma once

#include <string>

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// VerifiedBuild is a nullable column: a NULL is read and written back as NULL.
#define ZELK_PAGE_TEXT_FIELDS(F)      \
  F(id, "ID", Int, 0)                 \
  F(text, "Text", Text, "")           \
  F(nextPageId, "NextPageID", Int, 0) \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_BRIEF_PAGE_TEXT_FIELDS(F) \
  F(id, "ID", Int, 0)                  \
  F(text, "Text", Text, "")            \
  F(nextPageId, "NextPageID", Int, 0)  \
  F(localeText, "localeText", Text, "")

#define ZELK_PAGE_TEXT_FILTER_FIELDS(F) F(id, Text) F(text, Text)

namespace zelk {

struct PageTextEntity {
  ZELK_RECORD_FIELDS(PageTextEntity, ZELK_PAGE_TEXT_FIELDS)
};

struct BriefPageTextEntity {
  ZELK_LIST_ROW_FIELDS(BriefPageTextEntity, ZELK_BRIEF_PAGE_TEXT_FIELDS)

  const std::string& displayText() const { return localeText.empty() ? text : localeText; }
};

struct PageTextFilter {
  ZELK_FILTER_FIELDS(PageTextFilter, ZELK_PAGE_TEXT_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_PAGE_TEXT_FIELDS
#undef ZELK_BRIEF_PAGE_TEXT_FIELDS
#undef ZELK_PAGE_TEXT_FILTER_FIELDS
