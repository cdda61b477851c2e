// Records of gameobject_template_locale, the translated name and cast-bar
// caption of a game object, one row per (entry, locale); see
// entry_locale_records.hpp.
#pragma once

#include "entity/entry_locale_records.hpp"

#define ZELK_GAME_OBJECT_TEMPLATE_LOCALE_TEXTS(F, Kind) \
  F(name, "name", Kind, "") F(castBarCaption, "castBarCaption", Kind, "")
#define ZELK_GAME_OBJECT_TEMPLATE_LOCALE_FIELDS(F) ZELK_ENTRY_LOCALE_FIELDS(F, ZELK_GAME_OBJECT_TEMPLATE_LOCALE_TEXTS)
#define ZELK_BRIEF_GAME_OBJECT_TEMPLATE_LOCALE_FIELDS(F) \
  ZELK_BRIEF_ENTRY_LOCALE_FIELDS(F, ZELK_GAME_OBJECT_TEMPLATE_LOCALE_TEXTS)

namespace zelk {

ZELK_ENTRY_LOCALE_RECORDS(GameObjectTemplateLocale, ZELK_GAME_OBJECT_TEMPLATE_LOCALE_FIELDS,
                          ZELK_BRIEF_GAME_OBJECT_TEMPLATE_LOCALE_FIELDS);

}  // namespace zelk

#undef ZELK_BRIEF_GAME_OBJECT_TEMPLATE_LOCALE_FIELDS
#undef ZELK_GAME_OBJECT_TEMPLATE_LOCALE_FIELDS
#undef ZELK_GAME_OBJECT_TEMPLATE_LOCALE_TEXTS
