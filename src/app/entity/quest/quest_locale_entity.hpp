// Records of the three quest translation tables, one row per (ID, locale):
// quest_template_locale (the nine texts of a quest), quest_offer_reward_locale
// (the reward text) and quest_request_items_locale (the completion text). For
// each: the full row, the key and the row of the locale editor's list. A row
// read without its locale takes "zhCN". Plain values, compared by content.
#pragma once

#include "entity/zelk_record.hpp"

// The texts may be NULL in the world tables and keep NULL through a read and
// a write; so may VerifiedBuild where the column allows it.
#define ZELK_QUEST_TEMPLATE_LOCALE_FIELDS(F)                                \
  F(id, "ID", Int, 0)                                                       \
  F(locale, "locale", Text, "zhCN")                                         \
  F(title, "Title", NullableText, "")                                       \
  F(details, "Details", NullableText, "")                                   \
  F(objectives, "Objectives", NullableText, "")                             \
  F(endText, "EndText", NullableText, "")                                   \
  F(completedText, "CompletedText", NullableText, "")                       \
  ZELK_NUMBERED_FIELDS(F, 4, objectiveText, "ObjectiveText", NullableText, "") \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_BRIEF_QUEST_TEMPLATE_LOCALE_FIELDS(F) \
  F(id, "ID", Int, 0)                              \
  F(locale, "locale", Text, "zhCN")                \
  F(title, "Title", Text, "")

#define ZELK_QUEST_OFFER_REWARD_LOCALE_FIELDS(F) \
  F(id, "ID", Int, 0)                            \
  F(locale, "locale", Text, "zhCN")              \
  F(rewardText, "RewardText", NullableText, "")  \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_BRIEF_QUEST_OFFER_REWARD_LOCALE_FIELDS(F) \
  F(id, "ID", Int, 0)                                  \
  F(locale, "locale", Text, "zhCN")                    \
  F(rewardText, "RewardText", Text, "")

#define ZELK_QUEST_REQUEST_ITEMS_LOCALE_FIELDS(F)      \
  F(id, "ID", Int, 0)                                  \
  F(locale, "locale", Text, "zhCN")                    \
  F(completionText, "CompletionText", NullableText, "") \
  F(verifiedBuild, "VerifiedBuild", Int, 0)

#define ZELK_BRIEF_QUEST_REQUEST_ITEMS_LOCALE_FIELDS(F) \
  F(id, "ID", Int, 0)                                   \
  F(locale, "locale", Text, "zhCN")                     \
  F(completionText, "CompletionText", Text, "")

#define ZELK_QUEST_LOCALE_KEY_FIELDS(F) \
  F(id, "ID", Int, 0)                   \
  F(locale, "locale", Text, "zhCN")

// The key, the full row and the list row of one table.
#define ZELK_QUEST_LOCALE_RECORDS_(Word, FIELDS, BRIEF_FIELDS)                          \
  struct Word##Key {                                                                     \
    ZELK_RECORD_FIELDS(Word##Key, ZELK_QUEST_LOCALE_KEY_FIELDS)                          \
  };                                                                                     \
  struct Word##Entity {                                                                  \
    ZELK_RECORD_FIELDS(Word##Entity, FIELDS)                                             \
  };                                                                                     \
  struct Brief##Word##Entity {                                                           \
    ZELK_LIST_ROW_FIELDS(Brief##Word##Entity, BRIEF_FIELDS)                              \
    Word##Key key() const { return {.id = id, .locale = locale}; }                       \
  };

namespace zelk {

ZELK_QUEST_LOCALE_RECORDS_(QuestTemplateLocale, ZELK_QUEST_TEMPLATE_LOCALE_FIELDS,
                           ZELK_BRIEF_QUEST_TEMPLATE_LOCALE_FIELDS)
ZELK_QUEST_LOCALE_RECORDS_(QuestOfferRewardLocale, ZELK_QUEST_OFFER_REWARD_LOCALE_FIELDS,
                           ZELK_BRIEF_QUEST_OFFER_REWARD_LOCALE_FIELDS)
ZELK_QUEST_LOCALE_RECORDS_(QuestRequestItemsLocale, ZELK_QUEST_REQUEST_ITEMS_LOCALE_FIELDS,
                           ZELK_BRIEF_QUEST_REQUEST_ITEMS_LOCALE_FIELDS)

}  // namespace zelk

#undef ZELK_QUEST_LOCALE_RECORDS_
#undef ZELK_QUEST_LOCALE_KEY_FIELDS
#undef ZELK_QUEST_TEMPLATE_LOCALE_FIELDS
#undef ZELK_BRIEF_QUEST_TEMPLATE_LOCALE_FIELDS
#undef ZELK_QUEST_OFFER_REWARD_LOCALE_FIELDS
#undef ZELK_BRIEF_QUEST_OFFER_REWARD_LOCALE_FIELDS
#undef ZELK_QUEST_REQUEST_ITEMS_LOCALE_FIELDS
#undef ZELK_BRIEF_QUEST_REQUEST_ITEMS_LOCALE_FIELDS
