// The module rows that the seed migrations insert into zelk.features:
// F(sort_order, name, description, icon, router_menu, category, is_pinned, is_favorite)
#pragma once

#define ZELK_FEATURE_SEED(F) \
  F(1, "生物", "NPC 与怪物的模板定义，控制生物的外观、属性、战斗数值和行为模式。", "pawPrint", "creatureTemplate", "database", 1, 1) \
  F(2, "物品", "装备与道具的数据定义，涵盖品质、属性加成、装备要求和使用效果。", "swords", "itemTemplate", "database", 1, 1) \
  F(3, "任务", "任务链的完整配置，包括目标、奖励、前置条件和触发对话。", "badgeQuestionMark", "questTemplate", "database", 1, 1) \
  F(4, "游戏对象", "场景中可交互物体的配置，如宝箱、门、陷阱、采集物等。", "mapPin", "gameObjectTemplate", "database", 0, 1) \
  F(5, "对话", "NPC 菜单系统的编辑，配置对话面板文本与选项交互逻辑。", "messageCircle", "gossipMenu", "database", 0, 1) \
  F(6, "内建脚本", "基于条件与动作的脚本系统，驱动生物和物体的智能行为逻辑。", "code", "smartScript", "database", 0, 1) \
  F(7, "法术", "法术与技能的完整配置，定义施法效果、消耗、冷却和光环机制。", "shell", "spell", "dbc", 1, 1) \
  F(8, "关联掉落", "定义参考掉落模板，用于配置生物或物体的掉落列表，包括掉落物品、几率、数量范围和任务要求。", "list", "referenceLootTemplate", "database", 0, 0) \
  F(9, "页面文本", "管理游戏内可配置的界面文本内容，如书籍、信件、告示板等页面文本，支持多语言本地化。", "bookOpen", "pageText", "database", 0, 0) \
  F(10, "条件", "定义脚本、掉落、事件等游戏逻辑的条件检查规则，控制游戏行为的触发机制。", "listFilter", "condition", "database", 0, 1) \
  F(11, "出生信息", "配置玩家新角色创建时的初始信息，按种族和职业区分出生装备、技能和动作按钮。", "userPlus", "playerCreateInfo", "database", 0, 0) \
  F(12, "区域", "管理游戏世界中的区域定义，配置区域名称、父区域关系和探索标识等地理信息。", "map", "areaTable", "dbc", 0, 0) \
  F(13, "表情文本", "定义游戏内各表情动作对应的文本消息输出，如/train、/dance等表情命令的文本内容。", "laugh", "emoteText", "dbc", 0, 0) \
  F(14, "任务声望", "配置完成任务后给予玩家各阵营的声望奖励数值。", "trophy", "questFactionReward", "dbc", 0, 0) \
  F(15, "任务排序", "管理任务日志界面中的分类排序规则，定义各品质分类的显示名称。", "arrowUpDown", "questSort", "dbc", 0, 0) \
  F(16, "任务信息", "定义任务详情信息的描述文本，包括任务标题、目标摘要和完成日志提示等。", "info", "questInfo", "dbc", 0, 0) \
  F(17, "扩展价格", "定义物品的扩展购买成本，支持荣誉点数、竞技场点数、竞技场等级等非金币货币价格。", "coins", "itemExtendedCost", "dbc", 0, 0) \
  F(18, "属性缩放分布", "定义生物属性随等级动态缩放的分布规则，配置不同等级下各属性的增长比例。", "trendingUp", "scalingStatDistribution", "dbc", 0, 0) \
  F(19, "法术附魔", "管理物品附魔效果的定义，控制附魔的外观特效、属性加成和触发效果。", "wand", "spellItemEnchantment", "dbc", 0, 0) \
  F(20, "宝石属性", "定义宝石的镶嵌属性效果，配置不同颜色宝石对应镶嵌后提供的属性加成。", "gem", "gemProperty", "dbc", 0, 0) \
  F(21, "雕文属性", "管理雕文的属性配置，定义各职业雕文对特定技能的修改效果和增强能力。", "triangle", "glyphProperty", "dbc", 0, 0) \
  F(22, "成就", "管理成就系统的完整定义，包括成就标题、描述、奖励文本、分类和图标等配置信息。", "award", "achievement", "dbc", 0, 0) \
  F(23, "货币", "配置游戏内各类货币代币的定义，关联物品ID、货币分类和位索引等属性。", "banknote", "currencyType", "dbc", 0, 0) \
  F(24, "套装", "管理装备套装的完整定义，配置套装包含的物品、套装法术效果和各件触发阈值。", "layers", "itemSet", "dbc", 0, 0) \
  F(25, "缩放属性值", "定义等级缩放系统的数值表，配置各等级下的装备预算、护甲值和武器DPS等参数。", "ruler", "scalingStatValue", "dbc", 0, 0) \
  F(26, "天赋", "管理职业天赋树的配置，定义各天赋的法术等级、前置条件和分类掩码等信息。", "sparkles", "talent", "dbc", 0, 0)
