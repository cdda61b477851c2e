// Records of creature_template_locale, the translated name and title of a
// creature, one row per (entry, locale); see entry_locale_records.hpp.
#pragma once

#include "entity/entry_locale_records.hpp"

#define ZELK_CREATURE_TEMPLATE_LOCALE_TEXTS(F, Kind) F(name, "Name", Kind, "") F(title, "Title", Kind, "")
#define ZELK_CREATURE_TEMPLATE_LOCALE_FIELDS(F) ZELK_ENTRY_LOCALE_FIELDS(F, ZELK_CREATURE_TEMPLATE_LOCALE_TEXTS)
#define ZELK_BRIEF_CREATURE_TEMPLATE_LOCALE_FIELDS(F) \
  ZELK_BRIEF_ENTRY_LOCALE_FIELDS(F, ZELK_CREATURE_TEMPLATE_LOCALE_TEXTS)

namespace zelk {

ZELK_ENTRY_LOCALE_RECORDS(CreatureTemplateLocale, ZELK_CREATURE_TEMPLATE_LOCALE_FIELDS,
                          ZELK_BRIEF_CREATURE_TEMPLATE_LOCALE_FIELDS);

}  // namespace zelk

#undef ZELK_BRIEF_CREATURE_TEMPLATE_LOCALE_FIELDS
#undef ZELK_CREATURE_TEMPLATE_LOCALE_FIELDS
#undef ZELK_CREATURE_TEMPLATE_LOCALE_TEXTS
