/*
 * Describes the main creature form as seven sections of fields and connects it to the detail view
 * model. The option lists and the sections are built once, on first use, and shared by later
 * views. The constructor places the sections over the view model's form and then ties the locale
 * fields to the stored key. Saving passes the same sections to the toast helper along with the
 * view model, so layout and saving work from one description. The view holds the view model by
 * reference and must not outlive it.
 */
#include "page/creature/creature_template_view.hpp"


#include "di/service_locator.hpp"
#include "view_model/creature/creature_template_detail_view_model.hpp"
#include "widget/editor/form_save.hpp"
#include "widget/kit_support.hpp"
#include "widget/locale/locale_owner.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"
#include "widget/magic_school_options.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

// The literals hold Chinese text, so they must be decoded as UTF-8; a Latin-1 conversion would
// turn each byte into its own wrong character.
QString t(const char* text) { return QString::fromUtf8(text); }

// The values are powers of two, not positions: the fourth option is 8, and 3 is no option at all.
// A select holds one value, so classes cannot be combined here.
const SelectOptionsPtr& unitClasses() {
  static const auto o = selectOptions({{1, t("战士")}, {2, t("圣骑士")}, {4, t("盗贼")}, {8, t("法师")}});
  return o;
}
// Values do not follow strength: 稀有 is 4 and comes after 世界BOSS at 3.
const SelectOptionsPtr& ranks() {
  static const auto o = selectOptions(
      {{0, t("普通")}, {1, t("精英")}, {2, t("稀有精英")}, {3, t("世界BOSS")}, {4, t("稀有")}, {5, t("未知")}});
  return o;
}
// Shared by the racialLeader and regenHealth fields, so a change of wording or values here affects
// both.
const SelectOptionsPtr& noYes() {
  static const auto o = selectOptions({{0, t("否")}, {1, t("是")}});
  return o;
}
// Here 10 is 未指定 and 0 is 无, two separate choices that must not be merged.
const SelectOptionsPtr& creatureTypes() {
  static const auto o = selectOptions({{0, t("无")},
                                       {1, t("野兽")},
                                       {2, t("龙类")},
                                       {3, t("恶魔")},
                                       {4, t("元素")},
                                       {5, t("巨人")},
                                       {6, t("亡灵")},
                                       {7, t("人型生物")},
                                       {8, t("小动物")},
                                       {9, t("机械")},
                                       {10, t("未指定")},
                                       {11, t("图腾")},
                                       {12, t("非战斗宠物")},
                                       {13, t("气体云")}});
  return o;
}
// 13, 14, 18, 22 and 36 are not offered.
const SelectOptionsPtr& creatureFamilies() {
  // Every option carries its own number, so the gaps shift nothing: 陆行鸟 is 12 and the next entry,
  // 地狱猎犬, is 15. Deriving the value from the position would be wrong from there on.
  static const auto o = selectOptions({{0, t("无")},         {1, t("狼")},         {2, t("猫")},
                                       {3, t("蜘蛛")},       {4, t("熊")},         {5, t("野猪")},
                                       {6, t("鳄鱼")},       {7, t("食腐鸟")},     {8, t("螃蟹")},
                                       {9, t("猩猩")},       {10, t("未指定")},    {11, t("迅猛龙")},
                                       {12, t("陆行鸟")},    {15, t("地狱猎犬")},  {16, t("虚空行者")},
                                       {17, t("魅魔")},      {19, t("末日守卫")},  {20, t("蝎子")},
                                       {21, t("乌龟")},      {23, t("小鬼")},      {24, t("蝙蝠")},
                                       {25, t("鬣狗")},      {26, t("猛禽")},      {27, t("风蛇")},
                                       {28, t("遥控")},      {29, t("恶魔卫士")},  {30, t("龙鹰")},
                                       {31, t("劫掠者")},    {32, t("曲光掠夺者")}, {33, t("孢子蝠")},
                                       {34, t("虚空鳐")},    {35, t("蛇")},        {37, t("蛾")},
                                       {38, t("奇美拉")},    {39, t("魔暴龙")},    {40, t("食尸鬼")},
                                       {41, t("异种蝎")},    {42, t("蠕虫")},      {43, t("犀牛")},
                                       {44, t("黄蜂")},      {45, t("熔火犬")},    {46, t("灵魂兽")}});
  return o;
}
const SelectOptionsPtr& expansions() {
  static const auto o = selectOptions({{0, t("经典旧世")}, {1, t("燃烧的远征")}, {2, t("巫妖王之怒")}});
  return o;
}
// Value 2, 路径点, only selects the way of moving; this form has no field for the path itself, which
// the addon tab edits as pathId.
const SelectOptionsPtr& movementTypes() {
  static const auto o = selectOptions({{0, t("静止")}, {1, t("随机")}, {2, t("路径点")}});
  return o;
}

using form::flags;
using form::input;
using form::locale;
using form::picker;
using form::select;
using D = ZelkEntityPickerDelegates;

// Serves the five fields that refer to another creature: two kill credits and three difficulty
// entries. It takes raw literals and converts them itself, so callers must not wrap them in t().
FormField creaturePicker(const char* label, std::string field, const char* placeholder) {
  return picker(t(label), std::move(field), t(placeholder), entityPickerOf(D::creatureTemplate()));
}

// Braces nest as section, rows, fields, and a field gives its label, its name in the form, then
// its placeholder. The placeholder mostly repeats the column's spelling, which can differ from the
// field name, as with "subName" and "subname". The flag fields add a list and a further text,
// which need not equal the label: flagsExtra is labelled 服务端标志 but passes 服务端额外标志. The lootId,
// pickpocketLoot and skinLoot edited here are also the links of the page's three loot tabs.
std::vector<FormSectionSpec> buildSections() {
  return {
      {t("基础信息"),
       {{input(t("模板编号"), "entry", t("entry")),
         locale(t("名称"), "name", t("name"), ZelkLocalePickerDelegates::creatureTemplateName(), t("名称")),
         locale(t("称号"), "subName", t("subname"), ZelkLocalePickerDelegates::creatureTemplateTitle(), t("称号")),
         input(t("鼠标悬停图标"), "iconName", t("IconName"))},
        {input(t("最低等级"), "minLevel", t("minlevel")), input(t("最高等级"), "maxLevel", t("maxlevel")),
         select(t("单位职业"), "unitClass", t("unit_class"), unitClasses()),
         select(t("稀有等级"), "rank", t("rank"), ranks())},
        {picker(t("对话菜单"), "gossipMenuId", t("gossip_menu_id"), entityPickerOf(D::gossipMenu()))}}},
      {t("类型与阵营"),
       {{select(t("生物类型"), "type", t("type"), creatureTypes()),
         select(t("生物族群"), "family", t("family"), creatureFamilies()),
         picker(t("阵营模板"), "faction", t("faction"), entityPickerOf(D::dbcFactionTemplate())),
         select(t("种族领袖"), "racialLeader", t("RacialLeader"), noYes())},
        {select(t("属性资料片"), "exp", t("exp"), expansions()),
         picker(t("宠物法术数据"), "petSpellDataId", t("PetSpellDataId"), entityPickerOf(D::creatureSpellData())),
         picker(t("载具数据"), "vehicleId", t("VehicleId"), entityPickerOf(D::vehicle()))}}},
      {t("战斗属性"),
       {{select(t("近战伤害学派"), "damageSchool", t("dmgschool"), magicSchoolOptions()),
         input(t("伤害倍率"), "damageModifier", t("DamageModifier")),
         input(t("护甲倍率"), "armorModifier", t("ArmorModifier")),
         input(t("生命值倍率"), "healthModifier", t("HealthModifier"))},
        {input(t("法力值倍率"), "manaModifier", t("ManaModifier")),
         input(t("经验值倍率"), "experienceModifier", t("ExperienceModifier")),
         input(t("基础攻击间隔"), "baseAttackTime", t("BaseAttackTime")),
         input(t("近战伤害系数"), "baseVariance", t("BaseVariance"))},
        {input(t("远程攻击间隔"), "rangeAttackTime", t("RangeAttackTime")),
         input(t("远程伤害系数"), "rangeVariance", t("RangeVariance")),
         select(t("自动回复生命"), "regenHealth", t("RegenHealth"), noYes())}}},
      {t("移动属性"),
       {{picker(t("生物移动信息"), "movementId", t("movementId"), entityPickerOf(D::creatureMovementInfo())),
         select(t("默认移动方式"), "movementType", t("movementType"), movementTypes()),
         input(t("行走速度倍率"), "speedWalk", t("speed_walk")), input(t("奔跑速度倍率"), "speedRun", t("speed_run"))},
        {input(t("游泳速度倍率"), "speedSwim", t("speed_swim")),
         input(t("飞行速度倍率"), "speedFlight", t("speed_flight")),
         input(t("仇恨探测范围"), "detectionRange", t("detection_range")),
         input(t("悬浮高度"), "hoverHeight", t("HoverHeight"))}}},
      {t("标志与免疫"),
       {{flags(t("NPC 功能标志"), "npcFlag", t("npcflag"), creatureNpcFlags(), t("NPC 功能标志")),
         flags(t("单位标志"), "unitFlags", t("unit_flags"), creatureUnitFlags(), t("单位标志")),
         flags(t("单位标志 2"), "unitFlags2", t("unit_flags2"), creatureUnitFlags2(), t("单位标志 2")),
         flags(t("生物类型标志"), "typeFlags", t("type_flags"), creatureTypeFlags(), t("生物类型标志"))},
        {flags(t("动态状态标志"), "dynamicFlags", t("dynamicflags"), creatureDynamicFlags(), t("动态状态标志")),
         flags(t("服务端标志"), "flagsExtra", t("flags_extra"), creatureExtraFlags(), t("服务端额外标志")),
         picker(t("生物免疫配置"), "creatureImmunitiesId", t("CreatureImmunitiesId"),
                entityPickerOf(D::creatureImmunity()))}}},
      {t("掉落"),
       {{input(t("最小金钱掉落"), "minGold", t("mingold")), input(t("最大金钱掉落"), "maxGold", t("maxgold")),
         picker(t("击杀掉落模板"), "lootId", t("lootid"), entityPickerOf(D::creatureLoot())),
         picker(t("偷窃掉落模板"), "pickpocketLoot", t("pickpocketloot"), entityPickerOf(D::pickpocketLoot()))},
        {picker(t("剥皮掉落模板"), "skinLoot", t("skinloot"), entityPickerOf(D::skinningLoot()))}}},
      {t("难度与脚本"),
       {{creaturePicker("击杀目标 1", "killCredit1", "KillCredit1"),
         creaturePicker("击杀目标 2", "killCredit2", "KillCredit2"),
         creaturePicker("难度模板 1", "difficultyEntry1", "difficulty_entry_1"),
         creaturePicker("难度模板 2", "difficultyEntry2", "difficulty_entry_2")},
        {creaturePicker("难度模板 3", "difficultyEntry3", "difficulty_entry_3"),
         input(t("AI 名称"), "aiName", t("AIName")), input(t("脚本名称"), "scriptName", t("ScriptName")),
         input(t("客户端构建号"), "verifiedBuild", t("VerifiedBuild"))}}},
  };
}

}  // namespace

// The static keeps one vector for the whole run, so the returned reference stays valid for the
// constructor and for persist. The sections hold no view model or stored key and can therefore
// serve every creature.
const std::vector<FormSectionSpec>& creatureTemplateSections() {
  static const std::vector<FormSectionSpec> sections = buildSections();
  return sections;
}

CreatureTemplateView::CreatureTemplateView(CreatureTemplateDetailViewModel& viewModel,
                                           std::optional<qint64> storedKey, QWidget* parent)
    : FormTabView(parent), viewModel_(viewModel) {
  // The stored key goes in as the value it had at construction, and is empty for a new creature.
  place({0, 12, 0, 12}, creatureTemplateSections(), viewModel.form(), storedKey, viewModel.busy);
  // Runs after place, which sets up the form used here. It receives the view model's storedKey
  // object itself, not the copied value given to place.
  followLocaleOwner(form(), viewModel.storedKey);
}

// A private override, reached through the base class. The entry controller is passed separately
// beside the sections, although the entry is also one of their fields.
void CreatureTemplateView::persist() {
  toastTemplateSave(toastContext(), viewModel_, viewModel_.entryController(), creatureTemplateSections());
}

}  // namespace zelk
