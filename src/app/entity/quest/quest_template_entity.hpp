// Records of quest_template: the full row (105 columns), the list and picker row with the zhCN title and
// details joined in, and the list filter. Plain values built from result rows.
#pragma once

#include <cstdint>
#include <string>

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// The texts and VerifiedBuild are nullable columns: a NULL is read and written back as NULL.
#define ZELK_QUEST_TEMPLATE_FIELDS(F)                                                           \
  F(id, "ID", Int, 0)                                                                           \
  F(questType, "QuestType", Int, 2)                                                             \
  F(questLevel, "QuestLevel", Int, 1)                                                           \
  F(minLevel, "MinLevel", Int, 0)                                                               \
  F(questSortId, "QuestSortID", Int, 0)                                                         \
  F(questInfoId, "QuestInfoID", Int, 0)                                                         \
  F(suggestedGroupNum, "SuggestedGroupNum", Int, 0)                                             \
  ZELK_NUMBERED_FIELDS(F, 2, requiredFactionId, "RequiredFactionId", Int, 0)                    \
  ZELK_NUMBERED_FIELDS(F, 2, requiredFactionValue, "RequiredFactionValue", Int, 0)              \
  F(rewardNextQuest, "RewardNextQuest", Int, 0)                                                 \
  F(rewardXpDifficulty, "RewardXPDifficulty", Int, 0)                                           \
  F(rewardMoney, "RewardMoney", Int, 0)                                                         \
  F(rewardMoneyDifficulty, "RewardMoneyDifficulty", Int, 0)                                     \
  F(rewardDisplaySpell, "RewardDisplaySpell", Int, 0)                                           \
  F(rewardSpell, "RewardSpell", Int, 0)                                                         \
  F(rewardHonor, "RewardHonor", Int, 0)                                                         \
  F(rewardKillHonor, "RewardKillHonor", Float, 0.0)                                             \
  F(startItem, "StartItem", Int, 0)                                                             \
  F(flags, "Flags", Int, 0)                                                                     \
  F(requiredPlayerKills, "RequiredPlayerKills", Int, 0)                                         \
  F(rewardItem1, "RewardItem1", Int, 0)                                                         \
  F(rewardAmount1, "RewardAmount1", Int, 0)                                                     \
  F(rewardItem2, "RewardItem2", Int, 0)                                                         \
  F(rewardAmount2, "RewardAmount2", Int, 0)                                                     \
  F(rewardItem3, "RewardItem3", Int, 0)                                                         \
  F(rewardAmount3, "RewardAmount3", Int, 0)                                                     \
  F(rewardItem4, "RewardItem4", Int, 0)                                                         \
  F(rewardAmount4, "RewardAmount4", Int, 0)                                                     \
  F(itemDrop1, "ItemDrop1", Int, 0)                                                             \
  F(itemDropQuantity1, "ItemDropQuantity1", Int, 0)                                             \
  F(itemDrop2, "ItemDrop2", Int, 0)                                                             \
  F(itemDropQuantity2, "ItemDropQuantity2", Int, 0)                                             \
  F(itemDrop3, "ItemDrop3", Int, 0)                                                             \
  F(itemDropQuantity3, "ItemDropQuantity3", Int, 0)                                             \
  F(itemDrop4, "ItemDrop4", Int, 0)                                                             \
  F(itemDropQuantity4, "ItemDropQuantity4", Int, 0)                                             \
  F(rewardChoiceItemId1, "RewardChoiceItemID1", Int, 0)                                         \
  F(rewardChoiceItemQuantity1, "RewardChoiceItemQuantity1", Int, 0)                             \
  F(rewardChoiceItemId2, "RewardChoiceItemID2", Int, 0)                                         \
  F(rewardChoiceItemQuantity2, "RewardChoiceItemQuantity2", Int, 0)                             \
  F(rewardChoiceItemId3, "RewardChoiceItemID3", Int, 0)                                         \
  F(rewardChoiceItemQuantity3, "RewardChoiceItemQuantity3", Int, 0)                             \
  F(rewardChoiceItemId4, "RewardChoiceItemID4", Int, 0)                                         \
  F(rewardChoiceItemQuantity4, "RewardChoiceItemQuantity4", Int, 0)                             \
  F(rewardChoiceItemId5, "RewardChoiceItemID5", Int, 0)                                         \
  F(rewardChoiceItemQuantity5, "RewardChoiceItemQuantity5", Int, 0)                             \
  F(rewardChoiceItemId6, "RewardChoiceItemID6", Int, 0)                                         \
  F(rewardChoiceItemQuantity6, "RewardChoiceItemQuantity6", Int, 0)                             \
  F(poiContinent, "POIContinent", Int, 0)                                                       \
  F(poiX, "POIx", Float, 0.0)                                                                   \
  F(poiY, "POIy", Float, 0.0)                                                                   \
  F(poiPriority, "POIPriority", Int, 0)                                                         \
  F(rewardTitle, "RewardTitle", Int, 0)                                                         \
  F(rewardTalents, "RewardTalents", Int, 0)                                                     \
  F(rewardArenaPoints, "RewardArenaPoints", Int, 0)                                             \
  F(rewardFactionId1, "RewardFactionID1", Int, 0)                                               \
  F(rewardFactionValue1, "RewardFactionValue1", Int, 0)                                         \
  F(rewardFactionOverride1, "RewardFactionOverride1", Int, 0)                                   \
  F(rewardFactionId2, "RewardFactionID2", Int, 0)                                               \
  F(rewardFactionValue2, "RewardFactionValue2", Int, 0)                                         \
  F(rewardFactionOverride2, "RewardFactionOverride2", Int, 0)                                   \
  F(rewardFactionId3, "RewardFactionID3", Int, 0)                                               \
  F(rewardFactionValue3, "RewardFactionValue3", Int, 0)                                         \
  F(rewardFactionOverride3, "RewardFactionOverride3", Int, 0)                                   \
  F(rewardFactionId4, "RewardFactionID4", Int, 0)                                               \
  F(rewardFactionValue4, "RewardFactionValue4", Int, 0)                                         \
  F(rewardFactionOverride4, "RewardFactionOverride4", Int, 0)                                   \
  F(rewardFactionId5, "RewardFactionID5", Int, 0)                                               \
  F(rewardFactionValue5, "RewardFactionValue5", Int, 0)                                         \
  F(rewardFactionOverride5, "RewardFactionOverride5", Int, 0)                                   \
  F(timeAllowed, "TimeAllowed", Int, 0)                                                         \
  F(allowableRaces, "AllowableRaces", Int, 0)                                                   \
  F(logTitle, "LogTitle", NullableText, "")                                                     \
  F(logDescription, "LogDescription", NullableText, "")                                         \
  F(questDescription, "QuestDescription", NullableText, "")                                     \
  F(areaDescription, "AreaDescription", NullableText, "")                                       \
  F(questCompletionLog, "QuestCompletionLog", NullableText, "")                                 \
  ZELK_NUMBERED_FIELDS(F, 4, requiredNpcOrGo, "RequiredNpcOrGo", Int, 0)                        \
  ZELK_NUMBERED_FIELDS(F, 4, requiredNpcOrGoCount, "RequiredNpcOrGoCount", Int, 0)              \
  ZELK_NUMBERED_FIELDS(F, 6, requiredItemId, "RequiredItemId", Int, 0)                          \
  ZELK_NUMBERED_FIELDS(F, 6, requiredItemCount, "RequiredItemCount", Int, 0)                    \
  F(unknown0, "Unknown0", Int, 0)                                                               \
  ZELK_NUMBERED_FIELDS(F, 4, objectiveText, "ObjectiveText", NullableText, "")                  \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

// localeTitle and localeDetails are the zhCN Title and Details (the locale column that translates
// QuestDescription); both stay empty while the locale switch is off.
#define ZELK_BRIEF_QUEST_TEMPLATE_FIELDS(F)           \
  F(id, "ID", Int, 0)                                 \
  F(questType, "QuestType", Int, 2)                   \
  F(questLevel, "QuestLevel", Int, 1)                 \
  F(minLevel, "MinLevel", Int, 0)                     \
  F(logTitle, "LogTitle", Text, "")                   \
  F(questDescription, "QuestDescription", Text, "")   \
  F(localeTitle, "localeTitle", Text, "")             \
  F(localeDetails, "localeDetails", Text, "")

// Entries here take two arguments, a member name and a kind, where the record lists above take
// four, so the two sorts of list can't be swapped. The id is Text although both records hold it as
// Int, so a filter can carry an empty or non-numeric id, and code that builds a query from it has
// to allow for that.
#define ZELK_QUEST_TEMPLATE_FILTER_FIELDS(F) F(id, Text) F(title, Text)

namespace zelk {

// One whole row, for code that needs every column or writes the row back. Its texts are
// NullableText, while LogTitle and QuestDescription are plain Text in the brief row below, so code
// that handles those two members in one struct should not be assumed to fit the other. The 105
// columns come from 77 single entries plus seven numbered groups that add 2+2+4+4+6+6+4 = 28.
struct QuestTemplateEntity {
  // The field list is passed by name, without parentheses, so it is expanded only when the record
  // macro applies it to an F of its own. Each entry gives member, column, kind and default in that
  // order. To add a column, add one entry and keep the backslash on every line but the last. A //
  // comment inside the list would swallow all the entries after it, because lines are joined
  // before comments are removed. Alternating pairs such as RewardItem1, RewardAmount1 are written
  // out singly, since the numbered helper takes one name and a count.
  ZELK_RECORD_FIELDS(QuestTemplateEntity, ZELK_QUEST_TEMPLATE_FIELDS)
};

// A light row for lists and pickers: six columns of quest_template plus two joined texts. The
// joined names, localeTitle and localeDetails, are not in the full list, so the query behind this
// row has to supply them under exactly those names. The display methods below choose between the
// original and the translated text, so callers need not test the locale switch themselves.
struct BriefQuestTemplateEntity {
  // The six shared entries repeat column names and defaults from the full list, and nothing ties
  // the two together, so a change to one has to be made in the other as well. For example,
  // QuestType has the default 2 in both, which is also the value that typeLabel marks as the
  // default one.
  ZELK_LIST_ROW_FIELDS(BriefQuestTemplateEntity, ZELK_BRIEF_QUEST_TEMPLATE_FIELDS)

  // "0（自动完成）", "1", "2（默认）", or the plain number.
  std::string typeLabel() const;
  // Falls back on emptiness alone: with localeTitle "" and logTitle "Wolves" the result is
  // "Wolves", while a localeTitle of one space would still win. If both are empty, the result is
  // an empty string. Both branches are members, so the reference points into this row without a
  // copy. It must not outlive the row, and putting a literal in either branch would make it refer
  // to a destroyed temporary.
  const std::string& displayTitle() const { return localeTitle.empty() ? logTitle : localeTitle; }
  // Decides separately from displayTitle, so a row with a translated title but no translated
  // details shows the zhCN title above the original description. The returned reference is bound
  // to this row's lifetime in the same way, so copy the string if it has to be kept after the list
  // is reloaded.
  const std::string& displayDescription() const {
    // The pair differs in name: localeDetails stands in for questDescription, not for a member
    // called details.
    return localeDetails.empty() ? questDescription : localeDetails;
  }
};

// Holds the search terms for the quest list. The member title names no column, so this struct does
// not settle whether a search looks at LogTitle, at the zhCN title or at both; that is up to the
// code that turns the filter into a query.
struct QuestTemplateFilter {
  // This expansion, like the two above, has to come before the #undef lines at the end, which also
  // keep the list names from reaching files that include this header.
  ZELK_FILTER_FIELDS(QuestTemplateFilter, ZELK_QUEST_TEMPLATE_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_QUEST_TEMPLATE_FIELDS
#undef ZELK_BRIEF_QUEST_TEMPLATE_FIELDS
#undef ZELK_QUEST_TEMPLATE_FILTER_FIELDS
