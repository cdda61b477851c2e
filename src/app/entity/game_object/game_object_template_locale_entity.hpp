// Records of gameobject_template_locale, the translated name and cast-bar
// caption of a game object, one row per (entry, locale): the full row, the row
// of the locale editors' list and the key. Plain values, compared and hashed
// by content.
#pragma once

#include "entity/zelk_record.hpp"

// name, castBarCaption and VerifiedBuild may be NULL in the world table and
// keep NULL through a read and a write.
#define ZELK_GAME_OBJECT_TEMPLATE_LOCALE_FIELDS(F)        \
  F(entry, "entry", Int, 0)                               \
  F(locale, "locale", Text, "")                           \
  F(name, "name", NullableText, "")                       \
  F(castBarCaption, "castBarCaption", NullableText, "")   \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_BRIEF_GAME_OBJECT_TEMPLATE_LOCALE_FIELDS(F) \
  F(entry, "entry", Int, 0)                              \
  F(locale, "locale", Text, "")                          \
  F(name, "name", Text, "")                              \
  F(castBarCaption, "castBarCaption", Text, "")

#define ZELK_GAME_OBJECT_TEMPLATE_LOCALE_KEY_FIELDS(F) \
  F(entry, "entry", Int, 0)                            \
  F(locale, "locale", Text, "")

namespace zelk {

struct GameObjectTemplateLocaleKey {
  ZELK_RECORD_FIELDS(GameObjectTemplateLocaleKey, ZELK_GAME_OBJECT_TEMPLATE_LOCALE_KEY_FIELDS)
};

struct GameObjectTemplateLocaleEntity {
  ZELK_RECORD_FIELDS(GameObjectTemplateLocaleEntity, ZELK_GAME_OBJECT_TEMPLATE_LOCALE_FIELDS)
};

struct BriefGameObjectTemplateLocaleEntity {
  ZELK_LIST_ROW_FIELDS(BriefGameObjectTemplateLocaleEntity, ZELK_BRIEF_GAME_OBJECT_TEMPLATE_LOCALE_FIELDS)

  GameObjectTemplateLocaleKey key() const { return {.entry = entry, .locale = locale}; }
};

}  // namespace zelk

#undef ZELK_GAME_OBJECT_TEMPLATE_LOCALE_FIELDS
#undef ZELK_BRIEF_GAME_OBJECT_TEMPLATE_LOCALE_FIELDS
#undef ZELK_GAME_OBJECT_TEMPLATE_LOCALE_KEY_FIELDS
