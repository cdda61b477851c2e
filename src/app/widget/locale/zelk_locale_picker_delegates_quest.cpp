// The quest entries of the locale catalogue: quest_template_locale (nine
// texts), quest_offer_reward_locale (RewardText) and
// quest_request_items_locale (CompletionText), owner the quest's ID, logged
// as the quest list names the quest. A row
// added in the editor carries only its one text (the others NULL) and
// VerifiedBuild 0; a row edited keeps every other column as stored.
#include "repository/quest/quest_locale_repository.hpp"
#include "view_model/quest/quest_template_list_view_model.hpp"
#include "widget/locale/locale_table_delegate.hpp"
#include "widget/locale/zelk_locale_picker_delegates_quest.hpp"

namespace zelk {

namespace {

using QTL = QuestTemplateLocaleEntity;
// The number before the pairs, 9 here and 1 for each of the two tables below, equals the count of
// pairs that follow, so adding a text means changing both. Each pair ties a field key to the
// entity member that holds the text, and a delegate further down must pass one of the keys of its
// own traits. All three tables name id as the owner member and share the quest list's traits.
ZELK_OWNER_LOCALE_TRAITS(QuestTemplateLocale, QuestTemplateListTraits, id, "quest", 9, {"title", &QTL::title}, {"details", &QTL::details},
                         {"objectives", &QTL::objectives}, {"endText", &QTL::endText},
                         {"completedText", &QTL::completedText}, {"objectiveText1", &QTL::objectiveText1},
                         {"objectiveText2", &QTL::objectiveText2}, {"objectiveText3", &QTL::objectiveText3},
                         {"objectiveText4", &QTL::objectiveText4})
ZELK_OWNER_LOCALE_TRAITS(QuestOfferRewardLocale, QuestTemplateListTraits, id, "quest", 1,
                         {"rewardText", &QuestOfferRewardLocaleEntity::rewardText})
ZELK_OWNER_LOCALE_TRAITS(QuestRequestItemsLocale, QuestTemplateListTraits, id, "quest", 1,
                         {"completionText", &QuestRequestItemsLocaleEntity::completionText})

}  // namespace

// Defines one accessor whose delegate is a function-local static: the first call builds it, even
// when several threads arrive together, and later calls return a reference to the same object. The
// headers are Chinese literals, hence the decoding from UTF-8.
#define ZELK_QUEST_LOCALE_DELEGATE_(name, Traits, fieldKey, header)                          \
  const DatabaseLocaleEditorDelegate& QuestLocalePickerDelegates::name() {                    \
    static const DatabaseLocaleEditorDelegate delegate =                                   \
        ownerLocaleDelegate<Traits>(QString::fromUtf8(fieldKey), QString::fromUtf8(header));  \
    return delegate;                                                                         \
  }

// The first argument must be a member declared in QuestLocalePickerDelegates. The header 完成文本
// appears on two delegates, completedText and completionText; their traits, not their headers,
// send them to different tables.
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateTitle, QuestTemplateLocaleTraits, "title", "标题")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateDetails, QuestTemplateLocaleTraits, "details", "详情")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateObjectives, QuestTemplateLocaleTraits, "objectives", "目标")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateEndText, QuestTemplateLocaleTraits, "endText", "结束文本")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateCompletedText, QuestTemplateLocaleTraits, "completedText", "完成文本")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateObjectiveText1, QuestTemplateLocaleTraits, "objectiveText1", "目标文本1")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateObjectiveText2, QuestTemplateLocaleTraits, "objectiveText2", "目标文本2")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateObjectiveText3, QuestTemplateLocaleTraits, "objectiveText3", "目标文本3")
ZELK_QUEST_LOCALE_DELEGATE_(questTemplateObjectiveText4, QuestTemplateLocaleTraits, "objectiveText4", "目标文本4")
ZELK_QUEST_LOCALE_DELEGATE_(questOfferReward, QuestOfferRewardLocaleTraits, "rewardText", "奖励文本")
ZELK_QUEST_LOCALE_DELEGATE_(questRequestItems, QuestRequestItemsLocaleTraits, "completionText", "完成文本")

#undef ZELK_QUEST_LOCALE_DELEGATE_

}  // namespace zelk
