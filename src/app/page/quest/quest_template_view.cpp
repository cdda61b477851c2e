/*
 * Describes the quest template form as eight sections and binds it to the detail view model. The
 * sections hold labels, field names and picker factories but no quest data, so one list, built
 * once, serves every view. The constructor places that list over the view model's form, and
 * persist() passes the same list on when saving, so the form and the save agree on the fields.
 * Numbered fields come from loops that join a stem and an index.
 */
#include "page/quest/quest_template_view.hpp"


#include <array>
#include <string>

#include "di/service_locator.hpp"
#include "view_model/quest/quest_template_detail_view_model.hpp"
#include "widget/editor/form_save.hpp"
#include "widget/kit_support.hpp"
#include "widget/locale/locale_owner.hpp"
#include "widget/locale/zelk_locale_picker_delegates_quest.hpp"
#include "widget/picker/signed_entity_sources.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

QString t(const char* text) { return QString::fromUtf8(text); }
QString s(const std::string& text) { return QString::fromStdString(text); }
// Labels, field names and columns of numbered fields are all made this way, so one index keeps
// them in step: n("requiredItemId", 3) gives "requiredItemId3". The index starts at 1, as in the
// column names.
std::string n(const char* stem, int i) { return stem + std::to_string(i); }

using D = ZelkEntityPickerDelegates;
using L = QuestLocalePickerDelegates;
using form::flags;
using form::input;
using form::locale;
using form::multiLine;
using form::picker;
using form::select;
using form::spanning;

// The options are built once and the same pointer is handed out on each call.
const SelectOptionsPtr& questTypes() {
  static const auto o = selectOptions({{0, t("0（自动完成）")}, {1, t("1")}, {2, t("2（默认）")}});
  return o;
}

const SelectOptionsPtr& difficulties() {
  static const auto o = [] {
    ZelkSelectOptions<qint64> options;
    // Gives ten options, 0 to 9, each labelled with its own value. The experience and the money
    // difficulty share this list.
    for (int i = 0; i <= 9; ++i) options.push_back({i, QString::number(i)});
    return selectOptions(std::move(options));
  }();
  return o;
}

// A column read as an area (0 and up) or a negated quest sort, a creature or a negated game object.
EntityPickerFactory signedPicker(const SignedEntitySource& positive, const SignedEntitySource& negative) {
  // The sources are captured by reference and the factory is kept in the static section list, so
  // both must live as long as the program. A temporary passed here would leave a dangling
  // reference.
  return [&positive, &negative](IntFieldController& controller, const QString& placeholder,
                                QWidget* parent) -> QWidget* {
    // The picker takes the negative source before the positive one, the reverse of
    // signedPicker()'s own order; swapping them would misread the sign. For the quest sort field,
    // 12 is area 12 and -12 is quest sort 12.
    return new ZelkSignedEntityPicker(controller, negative, placeholder, positive, parent);
  };
}

// Takes std::string so that results of n() and plain literals both fit; the conversion to QString
// happens here.
FormField item(const std::string& label, std::string field, const std::string& column) {
  return picker(s(label), std::move(field), s(column), entityPickerOf(D::itemTemplate()));
}
FormField number(const std::string& label, std::string field, const std::string& column) {
  return input(s(label), std::move(field), s(column));
}
FormField text(const char* label, std::string field, const char* column, ZelkLocaleEditorDelegate delegate) {
  return locale(t(label), std::move(field), t(column), std::move(delegate), t(label));
}

FormSectionSpec basics() {
  return {t("基础信息"),
          {{input(t("编号"), "id", QString()), select(t("任务方式"), "questType", t("QuestType"), questTypes()),
            input(t("任务等级"), "questLevel", t("QuestLevel")), input(t("最低等级"), "minLevel", t("MinLevel"))},
           {picker(t("任务分类"), "questSortId", t("QuestSortID"),
                   signedPicker(SignedEntitySources::areaTable(), SignedEntitySources::questSort())),
            picker(t("任务信息"), "questInfoId", t("QuestInfoID"), entityPickerOf(D::questInfo())),
            input(t("建议组人数"), "suggestedGroupNum", t("SuggestedGroupNum")),
            flags(t("标志"), "flags", t("Flags"), questFlags(), t("任务标志"))}}};
}

FormSectionSpec conditions() {
  std::vector<FormField> row;
  // Fills a single row of four fields: faction 1, value 1, faction 2, value 2.
  for (int i = 1; i <= 2; ++i) {
    row.push_back(picker(s(n("需要阵营", i)), n("requiredFactionId", i), s(n("RequiredFactionId", i)),
                         entityPickerOf(D::dbcFaction())));
    row.push_back(number(n("阵营值", i), n("requiredFactionValue", i), n("RequiredFactionValue", i)));
  }
  return {t("接取条件"), {row}};
}

FormSectionSpec objectives() {
  // The rows are made up front because the loops below fill several at once. Row 0 holds the
  // targets, row 1 their counts, row 2 items 1 to 4, row 3 items 5 and 6 with item counts 1 and 2,
  // row 4 item counts 3 to 6, and row 5 the player kills.
  std::vector<std::vector<FormField>> rows(6);
  for (int i = 1; i <= 4; ++i) {
    rows[0].push_back(picker(s(n("需要NPC/GO", i)), n("requiredNpcOrGo", i), s(n("RequiredNpcOrGo", i)),
                             signedPicker(SignedEntitySources::creature(), SignedEntitySources::gameObject())));
    rows[1].push_back(number(n("需要数量", i), n("requiredNpcOrGoCount", i), n("RequiredNpcOrGoCount", i)));
    rows[2].push_back(item(n("需要物品", i), n("requiredItemId", i), n("RequiredItemId", i)));
  }
  // Must run before the loop of counts, which appends to the same row; otherwise counts 1 and 2
  // would stand in front of items 5 and 6.
  for (int i = 5; i <= 6; ++i) rows[3].push_back(item(n("需要物品", i), n("requiredItemId", i), n("RequiredItemId", i)));
  for (int i = 1; i <= 6; ++i) {
    // Count 2 still goes to row 3, while count 3 opens row 4, so each of the two rows ends up with
    // four fields.
    rows[i <= 2 ? 3 : 4].push_back(number(n("物品数量", i), n("requiredItemCount", i), n("RequiredItemCount", i)));
  }
  rows[5].push_back(input(t("需要击杀"), "requiredPlayerKills", t("RequiredPlayerKills")));
  return {t("任务目标"), rows};
}

FormSectionSpec baseRewards() {
  return {t("基础奖励"),
          {{picker(t("下一个任务"), "rewardNextQuest", t("RewardNextQuest"), entityPickerOf(D::questTemplate())),
            select(t("经验难度"), "rewardXpDifficulty", t("RewardXPDifficulty"), difficulties()),
            input(t("金币奖励"), "rewardMoney", t("RewardMoney")),
            select(t("金币难度"), "rewardMoneyDifficulty", t("RewardMoneyDifficulty"), difficulties())},
           {picker(t("展示法术"), "rewardDisplaySpell", t("RewardDisplaySpell"), entityPickerOf(D::spell())),
            picker(t("法术奖励"), "rewardSpell", t("RewardSpell"), entityPickerOf(D::spell())),
            input(t("荣誉奖励"), "rewardHonor", t("RewardHonor")),
            input(t("杀敌荣誉"), "rewardKillHonor", t("RewardKillHonor"))},
           {picker(t("奖励头衔"), "rewardTitle", t("RewardTitle"), entityPickerOf(D::charTitle())),
            input(t("奖励天赋"), "rewardTalents", t("RewardTalents")),
            input(t("竞技场点数"), "rewardArenaPoints", t("RewardArenaPoints"))},
           {item("起始物品", "startItem", "StartItem")}}};
}

// Rows of two (item, count) pairs.
void addPairs(std::vector<std::vector<FormField>>& rows, int count, const char* itemLabel, const char* itemField,
              const char* itemColumn, const char* countLabel, const char* countField, const char* countColumn) {
  // The index moves by two and each pass writes pairs i and i + 1, so count has to be even: 4
  // gives rows for 1-2 and 3-4, while 3 would also produce a pair 4.
  for (int i = 1; i <= count; i += 2) {
    std::vector<FormField> row;
    for (int k = i; k <= i + 1; ++k) {
      row.push_back(item(n(itemLabel, k), n(itemField, k), n(itemColumn, k)));
      row.push_back(number(n(countLabel, k), n(countField, k), n(countColumn, k)));
    }
    rows.push_back(std::move(row));
  }
}

FormSectionSpec itemRewards() {
  std::vector<std::vector<FormField>> rows;
  // With 4, 6 and 4 pairs the section gets two, three and two rows, seven in all, in the order of
  // these calls.
  addPairs(rows, 4, "奖励物品", "rewardItem", "RewardItem", "奖励数量", "rewardAmount", "RewardAmount");
  addPairs(rows, 6, "可选奖励", "rewardChoiceItemId", "RewardChoiceItemID", "可选数量", "rewardChoiceItemQuantity",
           "RewardChoiceItemQuantity");
  addPairs(rows, 4, "掉落物品", "itemDrop", "ItemDrop", "掉落数量", "itemDropQuantity", "ItemDropQuantity");
  return {t("奖励物品"), rows};
}

FormSectionSpec reputationRewards() {
  std::vector<std::vector<FormField>> rows;
  for (int i = 1; i <= 5; ++i) {
    // Each of the five rows keeps one faction with its value and its override, all three sharing
    // the index i.
    rows.push_back({picker(s(n("声望阵营", i)), n("rewardFactionId", i), s(n("RewardFactionID", i)),
                           entityPickerOf(D::dbcFaction())),
                    number(n("声望值", i), n("rewardFactionValue", i), n("RewardFactionValue", i)),
                    number(n("声望覆盖", i), n("rewardFactionOverride", i), n("RewardFactionOverride", i))});
  }
  return {t("奖励声望"), rows};
}

// LogDescription is translated in the locale column Objectives and
// QuestDescription in Details, as the server reads them.
FormSectionSpec texts() {
  // Each objective text has its own delegate, as each is translated in its own column. The table
  // of pointers lets the loop pick them by index; its order must follow the text numbers, or a
  // text would open another one's translations.
  const std::array<const DatabaseLocaleEditorDelegate*, 4> objectiveTexts = {
      &L::questTemplateObjectiveText1(), &L::questTemplateObjectiveText2(), &L::questTemplateObjectiveText3(),
      &L::questTemplateObjectiveText4()};
  std::vector<FormField> objectiveRow;
  for (int i = 1; i <= 4; ++i) {
    const std::string label = n("目标文本", i);
    // The loop counts from 1 for the names but the array from 0, hence i - 1: text 1 uses entry 0.
    objectiveRow.push_back(locale(s(label), n("objectiveText", i), s(n("ObjectiveText", i)),
                                  *objectiveTexts[std::size_t(i - 1)], s(label)));
  }
  // The title and the objective texts are short; the descriptions get text areas of the row's width.
  return {t("任务文本"),
          {{spanning(text("日志标题", "logTitle", "LogTitle", L::questTemplateTitle()), 2)},
           {multiLine(text("任务描述", "questDescription", "QuestDescription", L::questTemplateDetails()), 6)},
           {multiLine(text("日志描述", "logDescription", "LogDescription", L::questTemplateObjectives()), 3)},
           {spanning(multiLine(text("区域描述", "areaDescription", "AreaDescription", L::questTemplateEndText()), 3),
                     2),
            spanning(multiLine(text("完成日志", "questCompletionLog", "QuestCompletionLog",
                                    L::questTemplateCompletedText()),
                               3),
                     2)},
           objectiveRow}};
}

// Two rows of four fields each. The race mask takes its bits from questRaceFlags(), defined
// further down.
FormSectionSpec placeAndOther() {
  return {t("位置与其他"),
          {{picker(t("POI大陆"), "poiContinent", t("POIContinent"), entityPickerOf(D::map())),
            input(t("POI X"), "poiX", t("POIx")), input(t("POI Y"), "poiY", t("POIy")),
            input(t("POI优先级"), "poiPriority", t("POIPriority"))},
           {input(t("允许时间"), "timeAllowed", t("TimeAllowed")),
            flags(t("允许种族"), "allowableRaces", t("AllowableRaces"), questRaceFlags(), t("允许种族")),
            input(t("未知0"), "unknown0", t("Unknown0")), input(t("验证版本"), "verifiedBuild", t("VerifiedBuild"))}}};
}

// The order here is the order of the sections in the list that the view places, so a section is
// moved by moving its call.
std::vector<FormSectionSpec> buildSections() {
  return {basics(),      conditions(),        objectives(), baseRewards(),
          itemRewards(), reputationRewards(), texts(),      placeAndOther()};
}

}  // namespace

// Built on the first call and not at program start, so the delegates and sources it uses are not
// touched during static initialization. The reference stays valid until the program ends.
const std::vector<FormSectionSpec>& questTemplateSections() {
  static const std::vector<FormSectionSpec> sections = buildSections();
  return sections;
}

const std::vector<FlagItem>& questFlags() {
  static const std::vector<FlagItem> items = [] {
    // The position of a name is its meaning: the name at index k gets bit 1 << k. "可共享" at index 3
    // is 8, "日常" at 12 is 4096 and "自动接受" at 19 is 524288. The names marked as unused hold their
    // places; removing one would shift every later flag to the wrong bit.
    const char* names[] = {"保持存活（未使用）", "队伍接受（未使用）", "探索（未使用）", "可共享",
                           "有条件（未使用）", "隐藏奖励 POI（未使用）", "团队（未使用）", "TBC（未使用）",
                           "满级经验不转金币（未使用）", "隐藏奖励", "追踪任务", "废弃声望（未使用）",
                           "日常", "强制 PvP", "不可用", "每周", "自动完成", "追踪器显示物品",
                           "目标文本作为完成文本", "自动接受"};
    std::vector<FlagItem> out;
    qint64 bit = 1;
    for (const char* name : names) {
      out.push_back({bit, t(name), {}});
      bit <<= 1;
    }
    return out;
  }();
  return items;
}

// Race r is bit r - 1; there is no race 9.
const std::vector<FlagItem>& questRaceFlags() {
  // "血精灵" is race 10 and so 512, "德莱尼" is race 11 and so 1024, and 256 is left out. A mask of 1025
  // therefore means "人类" and "德莱尼".
  static const std::vector<FlagItem> items = {
      {1, t("人类"), {}},  {2, t("兽人"), {}},   {4, t("矮人"), {}},     {8, t("暗夜精灵"), {}},
      {16, t("亡灵"), {}}, {32, t("牛头人"), {}}, {64, t("侏儒"), {}},    {128, t("巨魔"), {}},
      {512, t("血精灵"), {}}, {1024, t("德莱尼"), {}},
  };
  return items;
}

QuestTemplateView::QuestTemplateView(QuestTemplateDetailViewModel& viewModel, std::optional<qint64> storedKey,
                                     QWidget* parent)
    : FormTabView(parent), viewModel_(viewModel) {
  // The busy state is handed over as the view model's own member, beside the form that the fields
  // are bound to. The sections are placed first, as the next call works on the view's form.
  place({0, 12, 0, 12}, questTemplateSections(), viewModel.form(), storedKey, viewModel.busy);
  // Takes the view model's storedKey property and not the storedKey argument, which is only the
  // value at construction: the translated fields have to follow a key that is set later, when a
  // new quest is first saved.
  followLocaleOwner(form(), viewModel.storedKey);
}

void QuestTemplateView::persist() {
  // The section list passed here must be the one given to place(), so that the save works with the
  // fields the user sees.
  toastTemplateSave(toastContext(), viewModel_, viewModel_.idController(), questTemplateSections());
}

}  // namespace zelk
