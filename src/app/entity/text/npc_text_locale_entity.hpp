// Records of npc_text_locale, the translations of an NPC text, one row per (ID, Locale) with the sixteen
// texts of its eight entries: the row, its key and the locale editor's list row.
#pragma once

#include "entity/zelk_record.hpp"

#define ZELK_NPC_TEXT_LOCALE_ENTRY_FIELDS(F, n) \
  F(text##n##0, "Text" #n "_0", NullableText, "") F(text##n##1, "Text" #n "_1", NullableText, "")

#define ZELK_NPC_TEXT_LOCALE_FIELDS(F)      \
  F(id, "ID", Int, 0)                       \
  F(locale, "Locale", Text, "zhCN")         \
  ZELK_NPC_TEXT_LOCALE_ENTRY_FIELDS(F, 0)   \
  ZELK_NPC_TEXT_LOCALE_ENTRY_FIELDS(F, 1)   \
  ZELK_NPC_TEXT_LOCALE_ENTRY_FIELDS(F, 2)   \
  ZELK_NPC_TEXT_LOCALE_ENTRY_FIELDS(F, 3)   \
  ZELK_NPC_TEXT_LOCALE_ENTRY_FIELDS(F, 4)   \
  ZELK_NPC_TEXT_LOCALE_ENTRY_FIELDS(F, 5)   \
  ZELK_NPC_TEXT_LOCALE_ENTRY_FIELDS(F, 6)   \
  ZELK_NPC_TEXT_LOCALE_ENTRY_FIELDS(F, 7)

#define ZELK_NPC_TEXT_LOCALE_KEY_FIELDS(F) F(id, "ID", Int, 0) F(locale, "Locale", Text, "zhCN")

namespace zelk {

struct NpcTextLocaleKey {
  ZELK_RECORD_FIELDS(NpcTextLocaleKey, ZELK_NPC_TEXT_LOCALE_KEY_FIELDS)
};

struct NpcTextLocaleEntity {
  ZELK_RECORD_FIELDS(NpcTextLocaleEntity, ZELK_NPC_TEXT_LOCALE_FIELDS)
};

struct BriefNpcTextLocaleEntity {
  ZELK_LIST_ROW_FIELDS(BriefNpcTextLocaleEntity, ZELK_NPC_TEXT_LOCALE_KEY_FIELDS)

  NpcTextLocaleKey key() const { return {.id = id, .locale = locale}; }
};

}  // namespace zelk

#undef ZELK_NPC_TEXT_LOCALE_ENTRY_FIELDS
#undef ZELK_NPC_TEXT_LOCALE_FIELDS
#undef ZELK_NPC_TEXT_LOCALE_KEY_FIELDS
