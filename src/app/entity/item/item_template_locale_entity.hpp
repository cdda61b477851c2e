// Records of item_template_locale, the translated name and description of an
// item, one row per (ID, locale): the full row, the row of the locale editors'
// list (no description) and the key. Plain values, compared and hashed by content.
#pragma once

#include "entity/zelk_record.hpp"

// A missing or NULL locale reads as "zhCN". Name, Description and
// VerifiedBuild may be NULL in the world table and keep NULL through a read
// and a write.
#define ZELK_ITEM_TEMPLATE_LOCALE_FIELDS(F)       \
  F(id, "ID", Int, 0)                             \
  F(locale, "locale", Text, "zhCN")               \
  F(name, "Name", NullableText, "")               \
  F(description, "Description", NullableText, "") \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_BRIEF_ITEM_TEMPLATE_LOCALE_FIELDS(F) \
  F(id, "ID", Int, 0)                             \
  F(locale, "locale", Text, "zhCN")               \
  F(name, "Name", Text, "")

#define ZELK_ITEM_TEMPLATE_LOCALE_KEY_FIELDS(F) \
  F(id, "ID", Int, 0)                           \
  F(locale, "locale", Text, "")

namespace zelk {

struct ItemTemplateLocaleKey {
  ZELK_RECORD_FIELDS(ItemTemplateLocaleKey, ZELK_ITEM_TEMPLATE_LOCALE_KEY_FIELDS)
};

struct ItemTemplateLocaleEntity {
  ZELK_RECORD_FIELDS(ItemTemplateLocaleEntity, ZELK_ITEM_TEMPLATE_LOCALE_FIELDS)
};

struct BriefItemTemplateLocaleEntity {
  ZELK_LIST_ROW_FIELDS(BriefItemTemplateLocaleEntity, ZELK_BRIEF_ITEM_TEMPLATE_LOCALE_FIELDS)

  ItemTemplateLocaleKey key() const { return {.id = id, .locale = locale}; }
};

}  // namespace zelk

#undef ZELK_ITEM_TEMPLATE_LOCALE_FIELDS
#undef ZELK_BRIEF_ITEM_TEMPLATE_LOCALE_FIELDS
#undef ZELK_ITEM_TEMPLATE_LOCALE_KEY_FIELDS
