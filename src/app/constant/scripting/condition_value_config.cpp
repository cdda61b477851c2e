/*
 * Turns a condition type, and for two types its first value, into descriptions of the three value
 * columns, and turns the first value into text for a list row. One switch picks the description;
 * its cases name their columns from left to right, and columns they do not name stay unused. The
 * label code reads the same description back, so a cell's text and the editor's choices come from
 * one table. Shared option and flag lists are built on first use and then stay unchanged, while
 * each returned config carries its own copies.
 */
#include "constant/scripting/condition_value_config.hpp"

#include <utility>
#include <variant>

#include "constant/scripting/condition_source_type.hpp"
#include "constant/scripting/parameter_spec_builders.hpp"
#include "entity/scripting/condition_entity.hpp"

namespace zelk {

using namespace param_spec;

namespace {

// Accepts at most three descriptions: describeParams writes them into params by a running index
// with no bounds check.
template <class... P>
ConditionValueConfig config(P... described) {
  return describeParams<ConditionValueConfig>(std::move(described)...);
}

ConditionValueConfig plainValues() { return config(num("参数 1"), num("参数 2"), num("参数 3")); }

OptionList creatureTypeOptions() {
  return {{1, "野兽"}, {2, "龙类"},  {3, "恶魔"}, {4, "元素"},   {5, "巨人"},       {6, "亡灵"},   {7, "人型生物"},
          {8, "小动物"}, {9, "机械"}, {10, "未指定"}, {11, "图腾"}, {12, "非战斗宠物"}, {13, "气体云"}};
}

// Value 2 of type 31 names a creature or a game object, by the object type in value 1.
ConditionValueConfig objectEntryValues(qint64 value1) {
  // Heads all three results, so the first column stays a choice while the second follows it: 3
  // makes the entry a creature reference and 5 a game object reference. 4, 7 and unlisted numbers
  // leave it a plain number.
  const auto objectType = sel("对象类型", {{3, "单位"}, {4, "玩家"}, {5, "游戏对象"}, {7, "尸体"}});
  if (value1 == 3) return config(objectType, ref("对象条目", ConditionValueReference::creature), num("生成/可攻击"));
  if (value1 == 5) return config(objectType, ref("对象条目", ConditionValueReference::gameObject), num("生成/可攻击"));
  return config(objectType, num("对象条目"), num("生成/可攻击"));
}

// Value 2 of type 42 is an exact stand state, or a yes/no of the stand-or-sit class.
ConditionValueConfig standStateValues(qint64 value1) {
  const auto mode = sel("状态模式", {{0, "精确状态"}, {1, "站立/坐下分类"}});
  // Only 0 offers the ten exact states; a nonzero mode, listed or not, gets the yes/no choice.
  if (value1 == 0) {
    return config(mode, sel("站立状态", {{0, "站立"}, {1, "坐下"}, {2, "坐椅"}, {3, "睡眠"}, {4, "低椅"},
                                          {5, "中椅"}, {6, "高椅"}, {7, "死亡"}, {8, "跪下"}, {9, "浸没"}}));
  }
  return config(mode, sel("站立状态", kYesNoOptions()));
}

}  // namespace

const OptionList& kConditionCompareOptions() {
  // A function-local static is built once, with thread-safe initialisation, and is ready even if
  // another static initialiser asks for it first. The returned reference stays valid until the
  // program ends.
  static const OptionList o = {
      {0, "等于"},
      {1, "大于"},
      {2, "小于"},
      {3, "大于等于"},
      {4, "小于等于"},
  };
  return o;
}
const OptionList& kConditionOtherTargetOptions() {
  static const OptionList o = {
      {0, "目标 0"},
      {1, "目标 1"},
      {2, "目标 2"},
  };
  return o;
}
const OptionList& kConditionMapDifficultyOptions() {
  static const OptionList o = {
      {0, "普通 / 10人普通"},
      {1, "英雄 / 25人普通"},
      {2, "史诗 / 10人英雄"},
      {3, "25人英雄"},
  };
  return o;
}
const std::vector<FlagItem>& kConditionReputationRankFlags() {
  // One bit per rank, from the lowest up, so 192 is 64 + 128 and names 崇敬 and 崇拜. Types 5 and 34
  // share this list.
  static const std::vector<FlagItem> f = {
      {1, "仇恨", {}},
      {2, "敌对", {}},
      {4, "冷淡", {}},
      {8, "中立", {}},
      {16, "友善", {}},
      {32, "尊敬", {}},
      {64, "崇敬", {}},
      {128, "崇拜", {}},
  };
  return f;
}
const std::vector<FlagItem>& kConditionClassFlags() {
  // Class n has the bit 1 << (n - 1). Number 10 has no class, so 512 is left out and 德鲁伊, number
  // 11, has 1024. A mask of 129 is 1 + 128, 战士 and 法师.
  static const std::vector<FlagItem> f = {
      {1, "战士", {}},
      {2, "圣骑士", {}},
      {4, "猎人", {}},
      {8, "潜行者", {}},
      {16, "牧师", {}},
      {32, "死亡骑士", {}},
      {64, "萨满祭司", {}},
      {128, "法师", {}},
      {256, "术士", {}},
      {1024, "德鲁伊", {}},
  };
  return f;
}
const std::vector<FlagItem>& kConditionRaceFlags() {
  static const std::vector<FlagItem> f = {
      {1, "人类", {}},
      {2, "兽人", {}},
      {4, "矮人", {}},
      {8, "暗夜精灵", {}},
      {16, "亡灵", {}},
      {32, "牛头人", {}},
      {64, "侏儒", {}},
      {128, "巨魔", {}},
      {512, "血精灵", {}},
      {1024, "德莱尼", {}},
  };
  return f;
}
const std::vector<FlagItem>& kConditionUnitStateFlags() {
  // The values cannot be worked out from the position in the list: 64 and 524288 have no entry, so
  // 逃跑 comes right after 32 but is 128.
  static const std::vector<FlagItem> f = {
      {1, "死亡", {}},
      {2, "近战攻击", {}},
      {4, "被魅惑", {}},
      {8, "昏迷", {}},
      {16, "漫游", {}},
      {32, "追逐", {}},
      {128, "逃跑", {}},
      {256, "飞行", {}},
      {512, "跟随", {}},
      {1024, "定身", {}},
      {2048, "困惑", {}},
      {4096, "分心", {}},
      {8192, "隔离", {}},
      {16384, "攻击玩家", {}},
      {32768, "施法", {}},
      {65536, "被占据", {}},
      {131072, "冲锋", {}},
      {262144, "跳跃", {}},
      {1048576, "移动", {}},
      {2097152, "旋转", {}},
      {4194304, "闪避", {}},
      {8388608, "漫游移动", {}},
      {16777216, "困惑移动", {}},
      {33554432, "逃跑移动", {}},
      {67108864, "追逐移动", {}},
      {134217728, "跟随移动", {}},
      {268435456, "忽略寻路", {}},
      {536870912, "不更新环境", {}},
  };
  return f;
}

QString toString(ConditionValueReference reference) {
  // Must keep the order of the enumerators, as the enum value is the index: spell is 9 and gives
  // "ConditionValueReference.spell". An enumerator added without a name here would index past the
  // array.
  static const std::array<const char*, 11> kNames{"achievement", "area", "creature", "faction", "gameObject", "item",
                                                  "map",         "quest", "skill",   "spell",   "title"};
  return QStringLiteral("ConditionValueReference.") + QString::fromLatin1(kNames[std::size_t(reference)]);
}

ConditionValueConfig conditionValueConfig(qint64 type, qint64 value1) {
  // Without this exit a negative type would reach the default case and show three plain numbers.
  if (type < 0) return {};
  switch (type) {
    case 1:
      return config(ref("法术 ID", ConditionValueReference::spell),
               sel("效果索引", {{0, "效果 0"}, {1, "效果 1"}, {2, "效果 2"}}));
    case 2:
      return config(ref("物品 ID", ConditionValueReference::item),
               num("数量"),
               sel("包含银行", kYesNoOptions()));
    case 3:
      return config(ref("物品 ID", ConditionValueReference::item));
    case 4:
      return config(ref("区域 ID", ConditionValueReference::area));
    case 5:
      return config(ref("阵营 ID", ConditionValueReference::faction),
               flg("声望等级掩码", kConditionReputationRankFlags()));
    case 6:
      return config(sel("阵营", {{469, "联盟"}, {67, "部落"}}));
    case 7:
      return config(ref("技能线 ID", ConditionValueReference::skill),
               num("技能值"));
    case 8: case 9: case 14: case 28: case 43: case 101:
      return config(ref("任务 ID", ConditionValueReference::quest));
    case 10:
      return config(sel("最低醉酒状态", {{0, "清醒"}, {1, "微醺"}, {2, "醉酒"}, {3, "酩酊"}}));
    case 11:
      return config(num("世界状态 ID"),
               num("数值"));
    case 12:
      return config(num("游戏事件 ID"));
    case 13:
      return config(num("数据条目"),
               num("期望值"),
               sel("实例信息类型", {{0, "数据"}, {1, "GUID 数据"}, {2, "首领状态"}, {3, "64位数据"}}));
    case 15:
      return config(flg("职业掩码", kConditionClassFlags()));
    case 16:
      return config(flg("种族掩码", kConditionRaceFlags()));
    case 17: case 39:
      return config(ref("成就 ID", ConditionValueReference::achievement));
    case 18:
      return config(ref("称号 ID", ConditionValueReference::title));
    case 19:
      // Bits here, where types 49 and 105 take the difficulty as a number: their 2 is 1 << 2 = 4
      // in this mask.
      return config(flagList("生成模式掩码", {{1, "普通 / 10人普通"}, {2, "英雄 / 25人普通"}, {4, "10人英雄"}, {8, "25人英雄"}}));
    case 20:
      return config(sel("性别", {{0, "男性"}, {1, "女性"}}));
    case 21:
      return config(flg("单位状态掩码", kConditionUnitStateFlags()));
    case 22:
      return config(ref("地图 ID", ConditionValueReference::map));
    case 23:
      return config(ref("区域 ID", ConditionValueReference::area));
    case 24:
      return config(sel("生物类型", creatureTypeOptions()));
    case 25:
      return config(ref("法术 ID", ConditionValueReference::spell));
    case 26:
      return config(num("相位掩码"));
    case 27:
      return config(num("等级"),
               sel("比较类型", kConditionCompareOptions()));
    case 29:
      return config(ref("生物 Entry", ConditionValueReference::creature),
               num("搜索距离"),
               sel("搜索死亡生物", kYesNoOptions()));
    case 30:
      return config(ref("游戏对象 ID", ConditionValueReference::gameObject),
               num("搜索距离"),
               sel("对象状态", {{0, "不检查"}, {1, "就绪"}, {2, "非就绪"}}));
    case 32:
      // The bits of the object types that type 31 takes as numbers: 3 becomes 1 << 3 = 8, and 7
      // becomes 128.
      return config(flagList("对象类型掩码", {{8, "单位"}, {16, "玩家"}, {32, "游戏对象"}, {128, "尸体"}}));
    case 33:
      return config(sel("另一条件目标", kConditionOtherTargetOptions()),
               sel("关系类型", {{0, "自身"}, {1, "同队伍"}, {2, "同团队或队伍"}, {3, "被其拥有"}, {4, "其载具乘客"}, {5, "由其创建"}}));
    case 34:
      return config(sel("另一条件目标", kConditionOtherTargetOptions()),
               flg("反应等级掩码", kConditionReputationRankFlags()));
    case 35:
      return config(sel("另一条件目标", kConditionOtherTargetOptions()),
               num("距离"),
               sel("比较类型", kConditionCompareOptions()));
    case 36: case 40: case 44: case 46: case 106:
      // Listed although they describe nothing: left to the default case, these types would show
      // three plain numbers.
      return {};
    case 37:
      return config(num("生命值"),
               sel("比较类型", kConditionCompareOptions()));
    case 38:
      return config(num("生命值百分比"),
               sel("比较类型", kConditionCompareOptions()));
    case 45:
      return config(flagList("宠物类型掩码", {{1, "召唤宠物"}, {2, "猎人宠物"}}));
    case 47:
      return config(ref("任务 ID", ConditionValueReference::quest),
               flagList("任务状态掩码", {{1, "无任务"}, {2, "已完成"}, {8, "未完成"}, {32, "失败"}, {64, "已奖励"}}));
    case 48:
      return config(ref("任务 ID", ConditionValueReference::quest),
               sel("目标索引", {{0, "目标 0"}, {1, "目标 1"}, {2, "目标 2"}, {3, "目标 3"}}),
               num("目标计数"));
    case 49:
      return config(sel("地图难度", kConditionMapDifficultyOptions()));
    case 102:
      return config(sel("光环类型", kConditionAuraTypeOptions()));
    case 103:
      return config(num("世界脚本 ID"),
               num("状态"));
    case 104:
      return config(num("AI 数据 ID"),
               num("期望值"));
    case 105:
      return config(sel("检查当前难度", kYesNoOptions()),
               sel("地图难度", kConditionMapDifficultyOptions()));

    case 31:
      // value1 matters only for types 31 and 42, so whoever shows one of them has to ask for the
      // config again when the first value changes.
      return objectEntryValues(value1);
    case 42:
      return standStateValues(value1);
    default:
      return plainValues();
  }
}

QString conditionValue1Label(qint64 type, qint64 value1) {
  if (type < 0) return QString::number(value1);
  const ConditionValueConfig described = conditionValueConfig(type, value1);
  // Refers into described, which therefore has to stay alive through both checks below. Columns
  // count from 1 here, so value(1) is params[0].
  const ConditionValueSpec& spec = described.value(1);
  // Type 6 describes a select, so 469 is looked up among its options, and type 15 describes flags.
  // Type 3 describes a reference, which passes both checks and ends as the bare number.
  if (const auto* select = std::get_if<IntegerSelectFieldSpec>(&spec)) return optionText(select->options, value1);
  if (const auto* flags = std::get_if<IntegerFlagsFieldSpec>(&spec)) return flagMaskLabel(value1, flags->items);
  return QString::number(value1);
}

QString BriefConditionEntity::sourceTypeLabel() const {
  // The ::zelk:: is needed: inside the class the bare name finds the member conditionTypeLabel(),
  // which takes no arguments, and the call would not compile.
  return ::zelk::conditionTypeLabel(sourceTypeOrReferenceId, kConditionSourceTypeOptions());
}

QString BriefConditionEntity::conditionTypeLabel() const {
  return ::zelk::conditionTypeLabel(conditionTypeOrReference, kConditionTypeOptions());
}

QString BriefConditionEntity::conditionValue1Label() const {
  return ::zelk::conditionValue1Label(conditionTypeOrReference, conditionValue1);
}

}  // namespace zelk
