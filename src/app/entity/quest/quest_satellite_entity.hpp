// The one-row satellites of a quest, each keyed by the quest's own ID:
// quest_template_addon (level, class and reputation conditions, the quest
// chain, the reward mail), quest_offer_reward (four emotes with their delays
// and the reward text) and quest_request_items (the emotes and the text shown
// while the items are handed in). A quest may have none of them.
#pragma once

#include "entity/zelk_record.hpp"

#define ZELK_QUEST_TEMPLATE_ADDON_FIELDS(F)                     \
  F(id, "ID", Int, 0)                                           \
  F(maxLevel, "MaxLevel", Int, 0)                               \
  F(allowableClasses, "AllowableClasses", Int, 0)               \
  F(sourceSpellId, "SourceSpellID", Int, 0)                     \
  F(prevQuestId, "PrevQuestID", Int, 0)                         \
  F(nextQuestId, "NextQuestID", Int, 0)                         \
  F(exclusiveGroup, "ExclusiveGroup", Int, 0)                   \
  F(breadcrumbForQuestId, "BreadcrumbForQuestId", Int, 0)       \
  F(rewardMailTemplateId, "RewardMailTemplateID", Int, 0)       \
  F(rewardMailDelay, "RewardMailDelay", Int, 0)                 \
  F(requiredSkillId, "RequiredSkillID", Int, 0)                 \
  F(requiredSkillPoints, "RequiredSkillPoints", Int, 0)         \
  F(requiredMinRepFaction, "RequiredMinRepFaction", Int, 0)     \
  F(requiredMaxRepFaction, "RequiredMaxRepFaction", Int, 0)     \
  F(requiredMinRepValue, "RequiredMinRepValue", Int, 0)         \
  F(requiredMaxRepValue, "RequiredMaxRepValue", Int, 0)         \
  F(providedItemCount, "ProvidedItemCount", Int, 0)             \
  F(specialFlags, "SpecialFlags", Int, 0)

// RewardText and VerifiedBuild may be NULL and stay NULL when saved unchanged.
#define ZELK_QUEST_OFFER_REWARD_FIELDS(F)                \
  ZELK_NUMBERED_FIELDS(F, 4, emote, "Emote", Int, 0)     \
  ZELK_NUMBERED_FIELDS(F, 4, emoteDelay, "EmoteDelay", Int, 0) \
  F(rewardText, "RewardText", NullableText, "")          \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_QUEST_REQUEST_ITEMS_FIELDS(F)                \
  F(id, "ID", Int, 0)                                     \
  F(emoteOnComplete, "EmoteOnComplete", Int, 0)           \
  F(emoteOnIncomplete, "EmoteOnIncomplete", Int, 0)       \
  F(completionText, "CompletionText", NullableText, "")   \
  F(verifiedBuild, "VerifiedBuild", Int, 0)

#define ZELK_QUEST_OFFER_REWARD_ALL_FIELDS_(F) F(id, "ID", Int, 0) ZELK_QUEST_OFFER_REWARD_FIELDS(F)

namespace zelk {

struct QuestTemplateAddonEntity {
  ZELK_RECORD_FIELDS(QuestTemplateAddonEntity, ZELK_QUEST_TEMPLATE_ADDON_FIELDS)
};

struct QuestOfferRewardEntity {
  ZELK_RECORD_FIELDS(QuestOfferRewardEntity, ZELK_QUEST_OFFER_REWARD_ALL_FIELDS_)
};

struct QuestRequestItemsEntity {
  ZELK_RECORD_FIELDS(QuestRequestItemsEntity, ZELK_QUEST_REQUEST_ITEMS_FIELDS)
};

}  // namespace zelk

#undef ZELK_QUEST_TEMPLATE_ADDON_FIELDS
#undef ZELK_QUEST_OFFER_REWARD_FIELDS
#undef ZELK_QUEST_OFFER_REWARD_ALL_FIELDS_
#undef ZELK_QUEST_REQUEST_ITEMS_FIELDS
