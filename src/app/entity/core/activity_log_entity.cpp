/*
 * Turns activity log entries into the values of a database row and back, and into the Chinese text
 * shown for them. Writing goes through toJson, which stores the action by name and shortens the
 * entity's name and key; reading goes through fromJson, which maps the name back to the action.
 * Both directions and the labels search the one table kActivityActionTypes, so a new action
 * belongs there. The display functions work on an entity or module name alone and touch no row.
 */
#include "entity/core/activity_log_entity.hpp"

#include <QList>
#include <QString>

#include "entity/core/record_reading.hpp"

namespace zelk {

// Gives the text kept in action_type; activityActionTypeFromString must find the same text again
// when the row is read.
std::string activityActionTypeName(ActivityActionType type) {
  for (const auto& info : kActivityActionTypes) {
    if (info.value == type) return info.name;
  }
  // A value outside the table is stored as an update, the same fallback as in reading.
  return "update";
}

QString activityActionTypeLabel(ActivityActionType type) {
  for (const auto& info : kActivityActionTypes) {
    if (info.value == type) return QString::fromUtf8(info.label);
  }
  // Unlike the stored name, the label has no fallback: a value outside the table gives an empty
  // string.
  return {};
}

// The comparison is exact, including case.
ActivityActionType activityActionTypeFromString(const std::string& name) {
  for (const auto& info : kActivityActionTypes) {
    if (name == info.name) return info.value;
  }
  // An unknown name does not stop the row from loading, but the original text is lost: writing the
  // entity again stores "update".
  return ActivityActionType::update;
}

namespace {

// The name is written on one line and cut to the column's 255 characters: a
// long text (a page text, a comment) must not make the entry fail to insert.
constexpr qsizetype kEntityNameLength = 255;

std::string storedEntityName(const std::string& name) {
  QString line = QString::fromStdString(name);
  // The pair goes first so that it becomes one space: "a\r\nb" gives "a b", where replacing the
  // single characters first would give two spaces.
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  line.replace(QLatin1Char('\r'), QLatin1Char(' '));
  // Counts whole code points, as the column counts characters. A QString holds an emoji as two
  // units, so cutting there could count it twice or split it.
  const QList<uint> characters = line.toUcs4();
  if (characters.size() <= kEntityNameLength) return line.toStdString();
  // Leaves one place for the ellipsis: 255 characters are kept whole, while 256 become the first
  // 254 plus the ellipsis, 255 again.
  QList<uint> cut = characters.first(kEntityNameLength - 1);
  cut.append(uint(0x2026));  // …
  // The length is passed because the list has no terminating zero.
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(cut.constData()), cut.size()).toStdString();
}

}  // namespace

// Leaves out created_at, which fromJson expects in the row. The key gets the same one-line cut as
// the name, and an empty token is passed as a default Value, not as empty text.
quib::ValueMap ActivityLogEntity::toJson() const {
  return {{"module", module},
          {"action_type", activityActionTypeName(actionType)},
          {"entity_name", storedEntityName(entityName)},
          {"entity_key", storedEntityName(entityKey)},
          {"entry_token", token.empty() ? quib::Value() : quib::Value(token)}};
}

ActivityLogEntity ActivityLogEntity::fromJson(const quib::QuibResult& row) {
  // The id is read only as a check on the row; the entity does not keep it.
  record::requireInt(row, "id");
  ActivityLogEntity entity;
  entity.module = record::requireText(row, "module");
  entity.actionType = activityActionTypeFromString(record::requireText(row, "action_type"));
  entity.entityName = record::optionalText(row, "entity_name").value_or("");
  entity.createdAt = record::requireDateTime(row, "created_at");
  // This column and the token may be absent from the result, so each is looked for before it is
  // read; absent leaves the field as constructed.
  if (row.find("entity_key")) entity.entityKey = record::optionalText(row, "entity_key").value_or("");
  if (row.find("entry_token")) entity.token = record::optionalText(row, "entry_token").value_or("");
  // Marks the entity as read from a row; toJson does not write this flag.
  entity.stored = true;
  return entity;
}

namespace {

struct ModuleTitle {
  const char* module;
  const char* title;
};

// The tables the editors log, named as their pages and tabs are; a tab title
// that more than one editor has carries its editor's name.
constexpr ModuleTitle kModuleTitles[] = {
    {"creature_template", "生物"},
    {"creature_template_locale", "生物本地化"},
    {"creature_template_addon", "生物模板补充"},
    {"creature_template_resistance", "生物抗性"},
    {"creature_template_spell", "生物技能"},
    {"creature_equip_template", "生物装备模板"},
    {"creature_onkill_reputation", "生物击杀声望"},
    {"creature_questitem", "生物任务物品"},
    {"creature_queststarter", "任务开始生物"},
    {"creature_questender", "任务结束生物"},
    {"npc_vendor", "商人"},
    {"trainer_spell", "训练师"},
    {"creature_loot_template", "击杀掉落"},
    {"pickpocketing_loot_template", "偷窃掉落"},
    {"skinning_loot_template", "剥皮掉落"},
    {"gameobject_loot_template", "游戏对象掉落"},
    {"item_loot_template", "物品掉落"},
    {"disenchant_loot_template", "分解掉落"},
    {"prospecting_loot_template", "选矿掉落"},
    {"milling_loot_template", "研磨掉落"},
    {"spell_loot_template", "技能掉落"},
    {"reference_loot_template", "关联掉落"},
    {"item_template", "物品"},
    {"item_template_locale", "物品本地化"},
    {"item_enchantment_template", "随机附魔组"},
    {"quest_template", "任务"},
    {"quest_template_locale", "任务本地化"},
    {"quest_template_addon", "任务模板补充"},
    {"quest_offer_reward", "任务发放奖励"},
    {"quest_offer_reward_locale", "任务发放奖励本地化"},
    {"quest_request_items", "任务提交物品"},
    {"quest_request_items_locale", "任务提交物品本地化"},
    {"gameobject_template", "游戏对象"},
    {"gameobject_template_locale", "游戏对象本地化"},
    {"gameobject_template_addon", "游戏对象模版补充"},
    {"gameobject_questitem", "游戏对象任务物品"},
    {"gameobject_queststarter", "任务开始物体"},
    {"gameobject_questender", "任务结束物体"},
    {"gossip_menu", "对话"},
    {"gossip_menu_option", "对话选项"},
    {"gossip_menu_option_locale", "对话选项本地化"},
    {"npc_text", "NPC 文本"},
    {"npc_text_locale", "NPC 文本本地化"},
    {"page_text", "页面文本"},
    {"page_text_locale", "页面文本本地化"},
    {"smart_scripts", "内建脚本"},
    {"conditions", "条件"},
    {"playercreateinfo", "出生信息"},
    {"playercreateinfo_action", "出生动作按钮"},
    {"playercreateinfo_cast_spell", "出生登录施法"},
    {"playercreateinfo_item", "出生物品"},
    {"playercreateinfo_skills", "出生技能"},
    {"playercreateinfo_spell_custom", "出生法术"},
    {"spell_area", "区域技能"},
    {"spell_bonus_data", "技能奖励系数"},
    {"spell_custom_attr", "技能自定义属性"},
    {"spell_group", "技能组"},
    {"spell_linked_spell", "链接技能"},
    {"spell_ranks", "技能排行"},
    {"dbc_spell", "法术"},
    {"dbc_achievement", "成就"},
    {"dbc_area_table", "区域"},
    {"dbc_emotes_text", "表情文本"},
    {"dbc_talent", "天赋"},
    {"dbc_currency_types", "货币"},
    {"dbc_gem_properties", "宝石属性"},
    {"dbc_glyph_properties", "雕文属性"},
    {"dbc_item_extended_cost", "扩展价格"},
    {"dbc_item_set", "套装"},
    {"dbc_spell_item_enchantment", "法术附魔"},
    {"dbc_quest_faction_reward", "任务声望"},
    {"dbc_quest_info", "任务信息"},
    {"dbc_quest_sort", "任务排序"},
    {"dbc_scaling_stat_distribution", "属性缩放分布"},
    {"dbc_scaling_stat_values", "缩放属性值"},
};

}  // namespace

std::string activityModuleTitle(const std::string& module) {
  for (const auto& known : kModuleTitles) {
    if (module == known.module) return known.title;
  }
  // A table without a title is shown under its own name.
  return module;
}

QString activityFeedText(const ActivityLogEntity& entity) {
  QString text = activityActionTypeLabel(entity.actionType) + QStringLiteral(" ") + QString::fromStdString(entity.entityName);
  const QString key = QString::fromStdString(entity.entityKey);
  // The key is added only when the name does not already end with it: name "Wolf" with key "123"
  // gets the suffix, "Wolf 123" does not.
  if (!key.isEmpty() && !QString::fromStdString(entity.entityName).endsWith(key)) {
    // The key is filled into its own literal before being appended, so a "%1" inside the entity's
    // name stays as it is.
    text += QStringLiteral("（编号 %1）").arg(key);
  }
  return text;
}

}  // namespace zelk
