// Records of the five child tables of playercreateinfo. The action and item
// rows name one race and class (0 in an item row: every race or class); the
// skill, custom-spell and login cast-spell rows a race mask and a class mask
// (0: all). The cast-spell table has no key: a row is identified by all four
// values, its nullable note included. The notes and comments of the other
// tables are nullable too: a NULL nobody edited is written back as NULL.
#pragma once

#include <optional>
#include <string>

#include "entity/zelk_record.hpp"

// The first argument of each entry is the C++ member and the second the column; class_ carries an
// underscore because class is a C++ keyword. Only race, class and button identify a row, so action
// and type can change while the key stays the same.
#define ZELK_PLAYER_CREATE_INFO_ACTION_FIELDS(F) \
  F(race, "race", Int, 0)                        \
  F(class_, "class", Int, 0)                     \
  F(button, "button", Int, 0)                    \
  F(action, "action", Int, 0)                    \
  F(type, "type", Int, 0)
// The order matters: fromEntity fills the key by position from row.race, row.class_, row.button.
// All three are Int, so a reordered entry would still compile and put values in the wrong columns.
#define ZELK_PLAYER_CREATE_INFO_ACTION_KEY_FIELDS(F) \
  F(race, "race", Int, 0)                            \
  F(class_, "class", Int, 0)                         \
  F(button, "button", Int, 0)

// A fresh row starts with amount 1, not 0. The note defaults to an empty text, which is distinct
// from NULL.
#define ZELK_PLAYER_CREATE_INFO_ITEM_FIELDS(F) \
  F(race, "race", Int, 0)                      \
  F(class_, "class", Int, 0)                   \
  F(itemId, "itemid", Int, 0)                  \
  F(amount, "amount", Int, 1)                  \
  F(note, "Note", NullableText, "")
// Amount and Note stay outside the key, so two rows giving the same item to the same race and
// class share one key even when their amounts differ.
#define ZELK_PLAYER_CREATE_INFO_ITEM_KEY_FIELDS(F) \
  F(race, "race", Int, 0)                          \
  F(class_, "class", Int, 0)                       \
  F(itemId, "itemid", Int, 0)

// The masks are stored as plain integers, one bit per race or class as playerMaskBit numbers them:
// race 1 and race 4 together are 1 + 8 = 9.
#define ZELK_PLAYER_CREATE_INFO_SKILL_FIELDS(F) \
  F(raceMask, "raceMask", Int, 0)               \
  F(classMask, "classMask", Int, 0)             \
  F(skill, "skill", Int, 0)                     \
  F(rank, "rank", Int, 0)                       \
  F(comment, "comment", NullableText, "")
// The key compares whole mask values, not the races they cover. Rows with race masks 1 and 3 both
// apply to race 1, yet they have different keys if class mask and skill agree.
#define ZELK_PLAYER_CREATE_INFO_SKILL_KEY_FIELDS(F) \
  F(raceMask, "raceMask", Int, 0)                   \
  F(classMask, "classMask", Int, 0)                 \
  F(skill, "skill", Int, 0)

// The members are named as in the skill rows, but the column strings follow this table's own
// spelling: racemask, classmask and Spell here, raceMask, classMask and spell in the cast-spell
// list.
#define ZELK_PLAYER_CREATE_INFO_SPELL_CUSTOM_FIELDS(F) \
  F(raceMask, "racemask", Int, 0)                      \
  F(classMask, "classmask", Int, 0)                    \
  F(spell, "Spell", Int, 0)                            \
  F(note, "Note", NullableText, "")
// Column strings must stay spelled as in the full list above, since both describe the same table.
#define ZELK_PLAYER_CREATE_INFO_SPELL_CUSTOM_KEY_FIELDS(F) \
  F(raceMask, "racemask", Int, 0)                          \
  F(classMask, "classmask", Int, 0)                        \
  F(spell, "Spell", Int, 0)

// This list serves as record, list row and key alike. The note starts as NULL instead of an empty
// text, and the difference counts: a key with a NULL note does not equal one with an empty note,
// and editing the note changes the row's key.
#define ZELK_PLAYER_CREATE_INFO_CAST_SPELL_FIELDS(F) \
  F(raceMask, "raceMask", Int, 0)                    \
  F(classMask, "classMask", Int, 0)                  \
  F(spell, "spell", Int, 0)                          \
  F(note, "note", NullableText, std::nullopt)

// One child table's key, record and list row; the key holds the named fields.
#define ZELK_PLAYER_CREATE_CHILD_RECORDS_(Word, FIELDS, KEY_FIELDS, ...) \
  struct Word##Key {                                                     \
    ZELK_RECORD_FIELDS(Word##Key, KEY_FIELDS)                            \
    template <class Row>                                                 \
    static Word##Key fromEntity(const Row& row) {                        \
      return {__VA_ARGS__};                                              \
    }                                                                    \
  };                                                                     \
  struct Word##Entity {                                                  \
    ZELK_RECORD_FIELDS(Word##Entity, FIELDS)                             \
  };                                                                     \
  struct Brief##Word##Entity {                                           \
    ZELK_LIST_ROW_FIELDS(Brief##Word##Entity, FIELDS)                    \
    Word##Key key() const { return Word##Key::fromEntity(*this); }       \
  };

namespace zelk {

// The arguments after the key list become the braces of fromEntity, so they refer to its parameter
// row and must follow the key list's order. An action row with race 1, class 4, button 7 yields
// the key {1, 4, 7}; the cast-spell line passes four values because its key has four fields.
ZELK_PLAYER_CREATE_CHILD_RECORDS_(PlayerCreateInfoAction, ZELK_PLAYER_CREATE_INFO_ACTION_FIELDS,
                                  ZELK_PLAYER_CREATE_INFO_ACTION_KEY_FIELDS, row.race, row.class_, row.button)
ZELK_PLAYER_CREATE_CHILD_RECORDS_(PlayerCreateInfoItem, ZELK_PLAYER_CREATE_INFO_ITEM_FIELDS,
                                  ZELK_PLAYER_CREATE_INFO_ITEM_KEY_FIELDS, row.race, row.class_, row.itemId)
ZELK_PLAYER_CREATE_CHILD_RECORDS_(PlayerCreateInfoSkill, ZELK_PLAYER_CREATE_INFO_SKILL_FIELDS,
                                  ZELK_PLAYER_CREATE_INFO_SKILL_KEY_FIELDS, row.raceMask, row.classMask, row.skill)
ZELK_PLAYER_CREATE_CHILD_RECORDS_(PlayerCreateInfoSpellCustom, ZELK_PLAYER_CREATE_INFO_SPELL_CUSTOM_FIELDS,
                                  ZELK_PLAYER_CREATE_INFO_SPELL_CUSTOM_KEY_FIELDS, row.raceMask, row.classMask,
                                  row.spell)
ZELK_PLAYER_CREATE_CHILD_RECORDS_(PlayerCreateInfoCastSpell, ZELK_PLAYER_CREATE_INFO_CAST_SPELL_FIELDS,
                                  ZELK_PLAYER_CREATE_INFO_CAST_SPELL_FIELDS, row.raceMask, row.classMask, row.spell,
                                  row.note)

}  // namespace zelk

#undef ZELK_PLAYER_CREATE_CHILD_RECORDS_
#undef ZELK_PLAYER_CREATE_INFO_CAST_SPELL_FIELDS
#undef ZELK_PLAYER_CREATE_INFO_SPELL_CUSTOM_KEY_FIELDS
#undef ZELK_PLAYER_CREATE_INFO_SPELL_CUSTOM_FIELDS
#undef ZELK_PLAYER_CREATE_INFO_SKILL_KEY_FIELDS
#undef ZELK_PLAYER_CREATE_INFO_SKILL_FIELDS
#undef ZELK_PLAYER_CREATE_INFO_ITEM_KEY_FIELDS
#undef ZELK_PLAYER_CREATE_INFO_ITEM_FIELDS
#undef ZELK_PLAYER_CREATE_INFO_ACTION_KEY_FIELDS
#undef ZELK_PLAYER_CREATE_INFO_ACTION_FIELDS
