// The records of a *_template_locale table keyed by (entry, locale) with two
// translated texts (creature_template_locale, gameobject_template_locale),
// declared once: the full row, the row of the locale editors' list and the
// key. The texts and VerifiedBuild may be NULL in the world table and keep NULL
// through a read and a write; the list row reads them as texts.
//   #define MY_TEXTS(F, Kind) F(name, "Name", Kind, "") F(title, "Title", Kind, "")
//   ZELK_ENTRY_LOCALE_RECORDS(CreatureTemplateLocale, MY_FIELDS, MY_BRIEF_FIELDS)
// with MY_FIELDS(F) = ZELK_ENTRY_LOCALE_FIELDS(F, MY_TEXTS) and MY_BRIEF_FIELDS(F)
// = ZELK_BRIEF_ENTRY_LOCALE_FIELDS(F, MY_TEXTS).
#pragma once

#include "entity/zelk_record.hpp"

#define ZELK_ENTRY_LOCALE_KEY_FIELDS(F) \
  F(entry, "entry", Int, 0)             \
  F(locale, "locale", Text, "")

#define ZELK_ENTRY_LOCALE_FIELDS(F, TEXTS)          \
  ZELK_ENTRY_LOCALE_KEY_FIELDS(F)                   \
  TEXTS(F, NullableText)                            \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_BRIEF_ENTRY_LOCALE_FIELDS(F, TEXTS) \
  ZELK_ENTRY_LOCALE_KEY_FIELDS(F)                \
  TEXTS(F, Text)

#define ZELK_ENTRY_LOCALE_RECORDS(Name, FIELDS, BRIEF_FIELDS)            \
  ZELK_RECORD(Name##Key, ZELK_ENTRY_LOCALE_KEY_FIELDS);                  \
                                                                         \
  ZELK_RECORD(Name##Entity, FIELDS);                                     \
                                                                         \
  struct Brief##Name##Entity {                                           \
    ZELK_LIST_ROW_FIELDS(Brief##Name##Entity, BRIEF_FIELDS)              \
                                                                         \
    Name##Key key() const { return {.entry = entry, .locale = locale}; } \
  }
