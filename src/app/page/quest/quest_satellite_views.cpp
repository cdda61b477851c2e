/*
 * Describes the three one-row forms as lists of sections and hands each, with its message for a
 * finished save, to LinkedDetailTabView. Fields are tied to their data by name strings such as
 * "maxLevel", so a misspelt name still compiles. The reward and request views also hold the
 * notifiers from followLoadedLink(), which keep their translated text fields in step with the
 * loaded quest; the addon form has no such field.
 */
#include "page/quest/quest_satellite_views.hpp"

#include "widget/locale/zelk_locale_picker_delegates_quest.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

QString t(const char* text) { return QString::fromUtf8(text); }

using D = ZelkEntityPickerDelegates;
using form::flags;
using form::input;
using form::locale;
using form::picker;

// The label and the placeholder are narrow UTF-8 literals decoded here, while the field name stays
// a std::string because it is a key and not shown text.
FormField emotePicker(const char* label, std::string field, const char* placeholder) {
  return picker(t(label), std::move(field), t(placeholder), entityPickerOf(D::dbcEmote()));
}

// "基本信息": the ID and VerifiedBuild of the reward and request rows.
FormSectionSpec basics() {
  // Both forms that use this section need fields named "id" and "verifiedBuild"; renaming one here
  // affects the two tabs together.
  return {t("基本信息"), {{input(t("编号"), "id", QString()), input(t("验证版本"), "verifiedBuild", t("VerifiedBuild"))}}};
}

// The braces nest as sections, rows and fields, so "接取条件" has a row of four fields and a row of
// two. The previous quest is a plain input, while the next and breadcrumb quests are picked from
// the quest templates.
std::vector<FormSectionSpec> addonSections() {
  return {
      {t("基本信息"),
       {{input(t("编号"), "id", QString()), input(t("最大等级"), "maxLevel", t("MaxLevel")),
         flags(t("允许职业"), "allowableClasses", t("AllowableClasses"), questAllowableClassFlags(), t("允许职业")),
         picker(t("来源法术"), "sourceSpellId", t("SourceSpellId"), entityPickerOf(D::spell()))}}},
      {t("任务链"),
       {{input(t("前置任务"), "prevQuestId", t("PrevQuestID")),
         picker(t("后续任务"), "nextQuestId", t("NextQuestID"), entityPickerOf(D::questTemplate())),
         input(t("互斥组"), "exclusiveGroup", t("ExclusiveGroup")),
         picker(t("面包屑任务"), "breadcrumbForQuestId", t("BreadcrumbForQuestId"),
                entityPickerOf(D::questTemplate()))}}},
      {t("接取条件"),
       {{picker(t("需要技能"), "requiredSkillId", t("RequiredSkillId"), entityPickerOf(D::skillLine())),
         input(t("需要技能点数"), "requiredSkillPoints", t("RequiredSkillPoints")),
         picker(t("最低声望阵营"), "requiredMinRepFaction", t("RequiredMinRepFaction"), entityPickerOf(D::dbcFaction())),
         input(t("最低声望值"), "requiredMinRepValue", t("RequiredMinRepValue"))},
        {picker(t("最高声望阵营"), "requiredMaxRepFaction", t("RequiredMaxRepFaction"), entityPickerOf(D::dbcFaction())),
         input(t("最高声望值"), "requiredMaxRepValue", t("RequiredMaxRepValue"))}}},
      {t("奖励与特殊"),
       {{picker(t("奖励邮件模板"), "rewardMailTemplateId", t("RewardMailTemplateId"), entityPickerOf(D::mailTemplate())),
         input(t("奖励邮件延迟"), "rewardMailDelay", t("RewardMailDelay")),
         input(t("提供物品数量"), "providedItemCount", t("ProvidedItemCount")),
         flags(t("特殊标志"), "specialFlags", t("SpecialFlags"), questSpecialFlags(), t("任务特殊标志"))}}},
  };
}

// Each emote stands beside its own delay, two pairs to a row, and the text has a row to itself.
// The delegate of the text field decides which translations its editor opens, so it must be the
// one for the offer reward text.
std::vector<FormSectionSpec> offerRewardSections() {
  return {basics(),
          {t("表情与奖励文本"),
           {{emotePicker("表情1", "emote1", "Emote1"), input(t("表情延迟1"), "emoteDelay1", t("EmoteDelay1")),
             emotePicker("表情2", "emote2", "Emote2"), input(t("表情延迟2"), "emoteDelay2", t("EmoteDelay2"))},
            {emotePicker("表情3", "emote3", "Emote3"), input(t("表情延迟3"), "emoteDelay3", t("EmoteDelay3")),
             emotePicker("表情4", "emote4", "Emote4"), input(t("表情延迟4"), "emoteDelay4", t("EmoteDelay4"))},
            {form::multiLine(locale(t("奖励文本"), "rewardText", t("RewardText"),
                                    QuestLocalePickerDelegates::questOfferReward(), t("奖励文本")),
                             6)}}}};
}

// Follows the reward form, but its two emotes have no delays and its text uses the delegate of the
// request items translations.
std::vector<FormSectionSpec> requestItemsSections() {
  return {basics(),
          {t("表情与完成文本"),
           {{emotePicker("完成表情", "emoteOnComplete", "EmoteOnComplete"),
             emotePicker("未完成表情", "emoteOnIncomplete", "EmoteOnIncomplete")},
            {form::multiLine(locale(t("完成文本"), "completionText", t("CompletionText"),
                                    QuestLocalePickerDelegates::questRequestItems(), t("完成文本")),
                             6)}}}};
}

}  // namespace

// Each value is one bit of the class mask, so a mask of 3 means "战士" and "圣骑士". The list goes from
// 256 straight to 1024: bit 512 has no entry. The vector is built on the first call and lives
// until the program ends, so callers may keep the reference.
const std::vector<FlagItem>& questAllowableClassFlags() {
  static const std::vector<FlagItem> items = {
      {1, t("战士"), {}},  {2, t("圣骑士"), {}},  {4, t("猎人"), {}}, {8, t("盗贼"), {}},   {16, t("牧师"), {}},
      {32, t("死亡骑士"), {}}, {64, t("萨满"), {}}, {128, t("法师"), {}}, {256, t("术士"), {}}, {1024, t("德鲁伊"), {}},
  };
  return items;
}

// The bits run from 1 to 256 without a gap. A stored value of 17 is 16 + 1, which reads as "每月"
// and "可重复".
const std::vector<FlagItem>& questSpecialFlags() {
  static const std::vector<FlagItem> items = {
      {1, t("可重复"), {}},         {2, t("探索或事件"), {}},   {4, t("自动接受"), {}},
      {8, t("地下城查找器任务"), {}}, {16, t("每月"), {}},        {32, t("施法目标"), {}},
      {64, t("禁止声望溢出"), {}},   {128, t("任意状态可失败"), {}}, {256, t("不计入博学者"), {}},
  };
  return items;
}

QuestTemplateAddonView::QuestTemplateAddonView(std::int64_t questId, QWidget* parent,
                                               std::unique_ptr<QuestTemplateAddonLinkedDetailViewModel> viewModel)
    : LinkedDetailTabView(questId, {addonSections(), t("模版补充数据已保存")}, parent, std::move(viewModel)) {}

// The notifiers are set up after the base, because followLoadedLink() works on the constructed
// view. They are kept as a member since a QPropertyNotifier stops calling back once it is
// destroyed.
QuestOfferRewardView::QuestOfferRewardView(std::int64_t questId, QWidget* parent,
                                           std::unique_ptr<QuestOfferRewardLinkedDetailViewModel> viewModel)
    : LinkedDetailTabView(questId, {offerRewardSections(), t("发放奖励数据已保存")}, parent, std::move(viewModel)),
      ownerNotifiers_(followLoadedLink(*this)) {}

// Members are destroyed before the base part, so the notifiers stop before the base's own state is
// torn down.
QuestRequestItemsView::QuestRequestItemsView(std::int64_t questId, QWidget* parent,
                                             std::unique_ptr<QuestRequestItemsLinkedDetailViewModel> viewModel)
    : LinkedDetailTabView(questId, {requestItemsSections(), t("提交物品数据已保存")}, parent, std::move(viewModel)),
      ownerNotifiers_(followLoadedLink(*this)) {}

}  // namespace zelk
