// Records of page_text_locale, the translations of a page text, one row per (ID, locale): the row, its key
// and the tab's list row, and the locales a translation may take.
#pragma once

#include <array>
#include <string_view>

#include "constant/world_locale.hpp"
#include "entity/zelk_record.hpp"

// Text and VerifiedBuild are nullable columns: a NULL is read and written back as NULL.
#define ZELK_PAGE_TEXT_LOCALE_FIELDS(F) \
  F(id, "ID", Int, 0)                   \
  F(locale, "locale", Text, "")         \
  F(text, "Text", NullableText, "")     \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_BRIEF_PAGE_TEXT_LOCALE_FIELDS(F) \
  F(id, "ID", Int, 0)                         \
  F(locale, "locale", Text, "")               \
  F(text, "Text", Text, "")                   \
  F(verifiedBuild, "VerifiedBuild", Int, 0)

#define ZELK_PAGE_TEXT_LOCALE_KEY_FIELDS(F) F(id, "ID", Int, 0) F(locale, "locale", Text, "")

namespace zelk {

// The order a new translation's locale is chosen in; also the locale select's options.
inline constexpr const auto& kPageTextLocales = kWorldLocales;

struct PageTextLocaleKey {
  ZELK_RECORD_FIELDS(PageTextLocaleKey, ZELK_PAGE_TEXT_LOCALE_KEY_FIELDS)

  template <class Row>
  static PageTextLocaleKey fromEntity(const Row& row) {
    return {.id = row.id, .locale = row.locale};
  }
};

struct PageTextLocaleEntity {
  ZELK_RECORD_FIELDS(PageTextLocaleEntity, ZELK_PAGE_TEXT_LOCALE_FIELDS)
};

struct BriefPageTextLocaleEntity {
  ZELK_LIST_ROW_FIELDS(BriefPageTextLocaleEntity, ZELK_BRIEF_PAGE_TEXT_LOCALE_FIELDS)

  PageTextLocaleKey key() const { return PageTextLocaleKey::fromEntity(*this); }
};

}  // namespace zelk

#undef ZELK_PAGE_TEXT_LOCALE_FIELDS
#undef ZELK_BRIEF_PAGE_TEXT_LOCALE_FIELDS
#undef ZELK_PAGE_TEXT_LOCALE_KEY_FIELDS
