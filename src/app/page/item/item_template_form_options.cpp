#include "page/item/item_template_form_options.hpp"

#include <QString>

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "constant/item_class_names.hpp"
#include "page/text/npc_text_view.hpp"

namespace zelk::item_form {

namespace {

struct Choice {
  qint64 value;
  const char* label;
};

SelectOptionsPtr optionsOf(std::initializer_list<Choice> choices) {
  ZelkSelectOptions<qint64> out;
  for (const auto& c : choices) out.emplace_back(c.value, QString::fromUtf8(c.label));
  return selectOptions(std::move(out));
}

SelectOptionsPtr optionsOfNames(std::span<const std::string_view> names) {
  ZelkSelectOptions<qint64> out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    out.emplace_back(static_cast<qint64>(i), QString::fromUtf8(names[i].data(), qsizetype(names[i].size())));
  }
  return selectOptions(std::move(out));
}

std::vector<FlagItem> flagsOf(std::initializer_list<Choice> choices) {
  std::vector<FlagItem> out;
  for (const auto& c : choices) out.push_back({.value = c.value, .name = QString::fromUtf8(c.label), .group = {}});
  return out;
}

}  // namespace

SelectOptionsPtr qualityOptions() {
  static const auto options = optionsOf({{0, "粗糙"}, {1, "普通"}, {2, "优秀"}, {3, "精良"},
                                         {4, "史诗"}, {5, "传说"}, {6, "神器"}, {7, "传家宝"}});
  return options;
}

SelectOptionsPtr itemClassOptions() {
  static const auto options = optionsOfNames(kItemClassNames);
  return options;
}

SelectOptionsPtr subclassOptions(qint64 itemClass) {
  static const auto perClass = [] {
    std::vector<SelectOptionsPtr> out;
    for (const auto& names : kItemSubclassNames) out.push_back(optionsOfNames(names));
    return out;
  }();
  static const auto none = selectOptions({});
  if (itemClass < 0 || itemClass >= static_cast<qint64>(perClass.size())) return none;
  return perClass[std::size_t(itemClass)];
}

SelectOptionsPtr materialOptions() {
  static const auto options = optionsOf({{-1, "消耗品"}, {0, "未定义"}, {1, "金属"}, {2, "木制品"}, {3, "液体"},
                                         {4, "珠宝"}, {5, "锁甲"}, {6, "板甲"}, {7, "布甲"}, {8, "皮甲"}});
  return options;
}

SelectOptionsPtr inventoryTypeOptions() {
  static const auto options = optionsOfNames(kInventoryTypeNames);
  return options;
}

SelectOptionsPtr sheathOptions() {
  static const auto options =
      optionsOf({{0, "无"}, {1, "双手武器，背在后面尖向下"}, {2, "法杖，背在后面尖向上"}, {3, "单手武器"},
                 {4, "盾牌"}, {5, "附魔棒"}, {6, "拳套/火把/锄头等"}});
  return options;
}

SelectOptionsPtr bondingOptions() {
  static const auto options = optionsOf({{0, "不绑定"}, {1, "拾取时绑定"}, {2, "装备后绑定"}, {3, "使用后绑定"},
                                         {4, "任务物品"}, {5, "任务物品1"}});
  return options;
}

SelectOptionsPtr foodTypeOptions() {
  static const auto options = optionsOf({{0, "无"}, {1, "肉"}, {2, "鱼"}, {3, "芝士"}, {4, "面包"}, {5, "菌类"},
                                         {6, "水果"}, {7, "生肉"}, {8, "生鱼"}});
  return options;
}

SelectOptionsPtr ammoTypeOptions() {
  static const auto options = optionsOf({{0, "无"}, {2, "箭"}, {3, "子弹"}});
  return options;
}

SelectOptionsPtr reputationRankOptions() {
  static const auto options = optionsOf({{0, "仇恨"}, {1, "敌对"}, {2, "冷淡"}, {3, "中立"},
                                         {4, "友善"}, {5, "尊敬"}, {6, "崇敬"}, {7, "崇拜"}});
  return options;
}

SelectOptionsPtr pageMaterialOptions() {
  static const auto options = optionsOf({{0, "纸质"}, {1, "石头"}, {2, "大理石"}, {3, "银质"},
                                         {4, "青铜"}, {5, "铁质"}, {6, "铜质"}, {7, "未知"}});
  return options;
}

// The client's language numbers, one table with the NPC text's.
SelectOptionsPtr languageOptions() { return npcTextLanguages(); }

SelectOptionsPtr spellTriggerOptions() {
  static const auto options = optionsOf(
      {{0, "使用"}, {1, "装备"}, {2, "击中时可能"}, {4, "灵魂石"}, {5, "使用无延迟"}, {6, "学习法术"}});
  return options;
}

SelectOptionsPtr statTypeOptions() {
  static const auto options = optionsOf({{0, "法力值"},
                                         {1, "生命值"},
                                         {2, "保留（未定义）"},
                                         {3, "敏捷"},
                                         {4, "力量"},
                                         {5, "智力"},
                                         {6, "精神"},
                                         {7, "耐力"},
                                         {8, "保留（未定义）"},
                                         {9, "保留（未定义）"},
                                         {10, "保留（未定义）"},
                                         {11, "保留（未定义）"},
                                         {12, "防御技能等级"},
                                         {13, "躲闪等级"},
                                         {14, "招架等级"},
                                         {15, "格挡等级"},
                                         {16, "近战命中等级"},
                                         {17, "远程命中等级"},
                                         {18, "法术命中等级"},
                                         {19, "近战暴击等级"},
                                         {20, "远程暴击等级"},
                                         {21, "法术暴击等级"},
                                         {22, "近战被命中等级"},
                                         {23, "远程被命中等级"},
                                         {24, "法术被命中等级"},
                                         {25, "近战被暴击等级"},
                                         {26, "远程被暴击等级"},
                                         {27, "法术被暴击等级"},
                                         {28, "近战急速等级"},
                                         {29, "远程急速等级"},
                                         {30, "法术急速等级"},
                                         {31, "命中等级"},
                                         {32, "暴击等级"},
                                         {33, "被命中等级"},
                                         {34, "被暴击等级"},
                                         {35, "韧性等级"},
                                         {36, "急速等级"},
                                         {37, "精准等级"},
                                         {38, "攻击强度"},
                                         {39, "远程攻击强度"},
                                         {40, "野性攻击强度（3.3.5a 未使用）"},
                                         {41, "法术治疗加成（已弃用）"},
                                         {42, "法术伤害加成（已弃用）"},
                                         {43, "法力回复"},
                                         {44, "护甲穿透等级"},
                                         {45, "法术强度"},
                                         {46, "生命回复"},
                                         {47, "法术穿透"},
                                         {48, "格挡值"}});
  return options;
}

const std::vector<FlagItem>& bagFamilyFlags() {
  static const auto flags = flagsOf({{1, "箭袋"}, {2, "弹药袋"}, {4, "灵魂碎片"}, {8, "皮革用品"},
                                     {16, "铭文袋"}, {32, "草药袋"}, {64, "附魔袋"}, {128, "工程袋"},
                                     {256, "钥匙袋"}, {512, "珠宝袋"}, {1024, "矿石袋"}, {2048, "灵魂绑定"},
                                     {4096, "宠物栏"}, {8192, "钱袋"}, {16384, "任务物品"}});
  return flags;
}

const std::vector<FlagItem>& itemFlags() {
  static const auto flags = flagsOf({{1, "不可拾取"},
                                     {2, "魔法制造"},
                                     {4, "包含掉落"},
                                     {8, "英雄提示"},
                                     {16, "废弃物品"},
                                     {32, "无法摧毁"},
                                     {64, "玩家可施法"},
                                     {128, "无装备冷却"},
                                     {256, "多次任务拾取"},
                                     {512, "包裹"},
                                     {1024, "使用资源"},
                                     {2048, "多次掉落"},
                                     {4096, "购买记录"},
                                     {8192, "请愿书"},
                                     {16384, "包含文本"},
                                     {32768, "不可分解"},
                                     {65536, "实时持续时间"},
                                     {131072, "不记录制造者"},
                                     {262144, "可勘探/选矿掉落"},
                                     {524288, "装备唯一"},
                                     {1048576, "光环忽略"},
                                     {2097152, "竞技场可用"},
                                     {4194304, "无耐久损失"},
                                     {8388608, "变形时可用"},
                                     {16777216, "任务发光"},
                                     {33554432, "隐藏不可用配方"},
                                     {67108864, "竞技场不可用"},
                                     {134217728, "账号绑定"},
                                     {268435456, "施法不消耗材料"},
                                     {536870912, "研磨掉落"},
                                     {1073741824, "报告到公会频道"},
                                     {2147483648LL, "禁用渐进掉落"}});
  return flags;
}

const std::vector<FlagItem>& extraFlags() {
  static const auto flags = flagsOf({{1, "部落"},
                                     {2, "联盟"},
                                     {4, "扩展价格仍需金币"},
                                     {8, "按施法物品分类"},
                                     {16, "按物理物品分类"},
                                     {32, "所有人可需求"},
                                     {64, "拾取绑定不可交易"},
                                     {128, "拾取绑定可交易"},
                                     {256, "只能贪婪"},
                                     {512, "施法武器"},
                                     {1024, "登录时删除"},
                                     {2048, "内部物品"},
                                     {4096, "无商店价值"},
                                     {8192, "发现前显示"},
                                     {16384, "覆盖金币花费"},
                                     {32768, "忽略评级战场默认限制"},
                                     {65536, "评级战场不可用"},
                                     {131072, "战网账号可交易"},
                                     {262144, "使用前确认"},
                                     {524288, "变换时重新判断绑定"},
                                     {1048576, "充能耗尽时不变换"},
                                     {2097152, "不改变物品外观"},
                                     {4194304, "不能作为外观来源"},
                                     {8388608, "外观来源忽略品质"},
                                     {16777216, "无耐久"},
                                     {33554432, "坦克角色"},
                                     {67108864, "治疗角色"},
                                     {134217728, "伤害角色"},
                                     {268435456, "挑战模式可掉落"},
                                     {536870912, "掉落界面不堆叠"},
                                     {1073741824, "分解到掉落模板"},
                                     {2147483648LL, "用于专业技能"}});
  return flags;
}

const std::vector<FlagItem>& customFlags() {
  static const auto flags = flagsOf({{1, "玩家下线也计时"}, {2, "掉落时不检测任务状态"}, {4, "点贪婪前遵守掉落规则"}});
  return flags;
}

const std::vector<FlagItem>& scalingStatValueFlags() {
  static const auto flags = flagsOf({{1, "肩部预算"},
                                     {2, "饰品预算"},
                                     {4, "单手武器预算"},
                                     {8, "主要预算"},
                                     {16, "远程预算"},
                                     {32, "布甲肩部护甲"},
                                     {64, "皮甲肩部护甲"},
                                     {128, "锁甲肩部护甲"},
                                     {256, "板甲肩部护甲"},
                                     {512, "单手武器 DPS"},
                                     {1024, "双手武器 DPS"},
                                     {2048, "法系单手 DPS"},
                                     {4096, "法系双手 DPS"},
                                     {8192, "远程 DPS"},
                                     {16384, "魔杖 DPS"},
                                     {32768, "法术强度"},
                                     {262144, "三级预算"},
                                     {524288, "披风护甲"},
                                     {1048576, "布甲胸部护甲"},
                                     {2097152, "皮甲胸部护甲"},
                                     {4194304, "锁甲胸部护甲"},
                                     {8388608, "板甲胸部护甲"}});
  return flags;
}

const std::vector<FlagItem>& allowableClassFlags() {
  static const auto flags = flagsOf({{1, "战士"}, {2, "圣骑士"}, {4, "猎人"}, {8, "盗贼"}, {16, "牧师"},
                                     {32, "死亡骑士"}, {64, "萨满"}, {128, "法师"}, {256, "术士"}, {1024, "德鲁伊"}});
  return flags;
}

const std::vector<FlagItem>& allowableRaceFlags() {
  static const auto flags = flagsOf({{1, "人类"}, {2, "矮人"}, {4, "暗夜精灵"}, {8, "亡灵"}, {16, "牛头人"},
                                     {32, "巨魔"}, {64, "侏儒"}, {128, "兽人"}, {512, "血精灵"}, {1024, "德莱尼"}});
  return flags;
}

const std::vector<FlagItem>& socketColourFlags() {
  static const auto flags = flagsOf({{1, "多彩"}, {2, "红色"}, {4, "黄色"}, {8, "蓝色"}});
  return flags;
}

}  // namespace zelk::item_form
