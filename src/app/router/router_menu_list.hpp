// The 29 navigation entries in declaration order:
// M(name, label, icon, route). icon is a Lucide glyph name in lowerCamel or a
// code point (U+xxxx) of the same font. The names are stored data
// (zelk.features.router_menu).
#pragma once

#define ZELK_ROUTER_MENUS(M)                                                          \
  M(dashboard, "工作台", 0xE1C1, DashboardRoute)                                      \
  M(creatureTemplate, "生物列表", "pawPrint", CreatureTemplateListRoute)              \
  M(itemTemplate, "物品列表", "swords", ItemTemplateListRoute)                        \
  M(questTemplate, "任务列表", "badgeQuestionMark", QuestTemplateListRoute)           \
  M(gameObjectTemplate, "游戏对象列表", "mapPin", GameObjectTemplateListRoute)        \
  M(gossipMenu, "对话列表", "messageCircle", GossipMenuListRoute)                     \
  M(smartScript, "内建脚本列表", "code", SmartScriptListRoute)                        \
  M(spell, "法术列表", "shell", SpellListRoute)                                       \
  M(more, "更多", 0xE0B6, MoreRoute)                                                  \
  M(setting, "设置", 0xE154, SettingRoute)                                            \
  M(referenceLootTemplate, "关联掉落列表", "list", ReferenceLootTemplateListRoute)    \
  M(pageText, "页面文本列表", "bookOpen", RouteTextListRoute)                         \
  M(condition, "条件列表", "listFilter", ConditionListRoute)                          \
  M(playerCreateInfo, "出生信息列表", "userPlus", PlayerCreateInfoListRoute)          \
  M(areaTable, "区域列表", "map", AreaTableListRoute)                                 \
  M(emoteText, "表情文本列表", "laugh", EmoteTextListRoute)                           \
  M(questFactionReward, "任务声望列表", "trophy", QuestFactionRewardListRoute)        \
  M(questSort, "任务排序列表", "arrowUpDown", QuestSortListRoute)                     \
  M(questInfo, "任务信息列表", "info", QuestInfoListRoute)                            \
  M(itemExtendedCost, "扩展价格列表", "coins", ItemExtendedCostListRoute)             \
  M(scalingStatDistribution, "属性缩放分布列表", "arrowUpDown", ScalingStatDistributionListRoute) \
  M(spellItemEnchantment, "法术附魔列表", "wand", SpellItemEnchantmentListRoute)      \
  M(gemProperty, "宝石属性列表", "gem", GemPropertyListRoute)                         \
  M(glyphProperty, "雕文属性列表", "triangle", GlyphPropertyListRoute)                \
  M(talent, "天赋列表", "sparkles", TalentListRoute)                                  \
  M(currencyType, "货币列表", "banknote", CurrencyTypeListRoute)                      \
  M(scalingStatValue, "缩放属性值列表", "ruler", ScalingStatValueListRoute)           \
  M(itemSet, "套装列表", "layers", ItemSetListRoute)                                  \
  M(achievement, "成就列表", "award", AchievementListRoute)
