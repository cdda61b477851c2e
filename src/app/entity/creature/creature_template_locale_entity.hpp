// Records of creature_template_locale, the translated name and title of a
// creature, one row per (entry, locale): the full row, the row of the locale
// editor's list and the key. Plain values, compared and hashed by content.
#pragma once

#include "entity/zelk_record.hpp"

// Name, Title and VerifiedBuild may be NULL in the world table and keep NULL
// through a read and a write.
#define ZELK_CREATURE_TEMPLATE_LOCALE_FIELDS(F) \
  F(entry, "entry", Int, 0)                     \
  F(locale, "locale", Text, "")                 \
  F(name, "Name", NullableText, "")             \
  F(title, "Title", NullableText, "")           \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_BRIEF_CREATURE_TEMPLATE_LOCALE_FIELDS(F) \
  F(entry, "entry", Int, 0)                           \
  F(locale, "locale", Text, "")                       \
  F(name, "Name", Text, "")                           \
  F(title, "Title", Text, "")

#define ZELK_CREATURE_TEMPLATE_LOCALE_KEY_FIELDS(F) \
  F(entry, "entry", Int, 0)                         \
  F(locale, "locale", Text, "")

namespace zelk {

struct CreatureTemplateLocaleKey {
  ZELK_RECORD_FIELDS(CreatureTemplateLocaleKey, ZELK_CREATURE_TEMPLATE_LOCALE_KEY_FIELDS)
};

struct CreatureTemplateLocaleEntity {
  ZELK_RECORD_FIELDS(CreatureTemplateLocaleEntity, ZELK_CREATURE_TEMPLATE_LOCALE_FIELDS)
};

struct BriefCreatureTemplateLocaleEntity {
  ZELK_LIST_ROW_FIELDS(BriefCreatureTemplateLocaleEntity, ZELK_BRIEF_CREATURE_TEMPLATE_LOCALE_FIELDS)

  CreatureTemplateLocaleKey key() const { return {.entry = entry, .locale = locale}; }
};

}  // namespace zelk

#undef ZELK_CREATURE_TEMPLATE_LOCALE_FIELDS
#undef ZELK_BRIEF_CREATURE_TEMPLATE_LOCALE_FIELDS
#undef ZELK_CREATURE_TEMPLATE_LOCALE_KEY_FIELDS
