// The action table: what the six action_param columns of each action type mean.
#include "constant/scripting/parameter_spec_builders.hpp"
#include "constant/scripting/smart_script_constants.hpp"

#include <utility>

namespace zelk {

using namespace param_spec;

// Builds the description of one action type afresh on each call. An argument's position in g is
// its column: type 41 puts the delay in action_param1, the forced timer in action_param2 and the
// yes/no in action_param3, and leaves the other three unused. There is no placeholder for a
// skipped column, so a column can be described only if those before it are. Six arguments are the
// limit, since g writes them by a running index without a bounds check. Types share a case only
// where labels, editors and order all agree.
SmartParameterGroupConfig smartActionParameterConfig(qint64 type) {
  switch (type) {
    case 1:
      return g(num("文本组 ID"),
               num("持续时间"),
               sel("使用动作目标", kYesNoOptions()),
               num("延迟"));
    case 2:
      return g(ref("阵营模板 ID", SmartParameterReference::factionTemplate));
    case 3: case 43:
      // The entry and the model are separate columns with a picker each, so the form offers both
      // and does not make one exclude the other.
      return g(ref("生物 Entry", SmartParameterReference::creature),
               ref("模型 ID", SmartParameterReference::creatureDisplay));
    case 4:
      return g(num("声音 ID"),
               sel("仅自身", kYesNoOptions()),
               num("距离"));
    case 5: case 17:
      return g(ref("Emotes ID", SmartParameterReference::emote));
    case 6: case 15: case 26:
      return g(ref("任务 ID", SmartParameterReference::quest));
    case 7:
      return g(ref("任务 ID", SmartParameterReference::quest),
               sel("直接添加", kYesNoOptions()));
    case 8:
      return g(num("ReactState"));
    case 10:
      return g(ref("Emotes ID 1", SmartParameterReference::emote),
               ref("Emotes ID 2", SmartParameterReference::emote),
               ref("Emotes ID 3", SmartParameterReference::emote),
               ref("Emotes ID 4", SmartParameterReference::emote),
               ref("Emotes ID 5", SmartParameterReference::emote),
               ref("Emotes ID 6", SmartParameterReference::emote));
    case 11: case 85: case 134:
      // sel and flg take their lists by value, so the shared list behind kSmartCastFlags() is
      // copied into the result and later changes to the result cannot reach it.
      return g(ref("法术 ID", SmartParameterReference::spell),
               flg("施法标志", kSmartCastFlags()),
               num("触发标志"),
               num("目标数量限制"));
    case 12:
      // Fills all six columns. The last is a mask written inline, where 3 is 1 + 2 and sets both
      // flags; flagList turns the value and name pairs into flag items without a group.
      return g(ref("生物 Entry", SmartParameterReference::creature),
               num("临时召唤类型"),
               num("持续时间"),
               sel("攻击触发者", kYesNoOptions()),
               sel("攻击所有者", kYesNoOptions()),
               flagList("召唤标志", {{1, "PERSONAL_SPAWN"}, {2, "PREFER_UNIT"}}));
    case 13: case 14:
      return g(num("增加仇恨率"),
               num("减少仇恨率"));
    case 18: case 19:
      return g(flg("UnitFlags", kSmartUnitFlags()),
               num("字段索引"));
    case 20:
      return g(sel("允许自动攻击", kYesNoOptions()));
    case 21:
      return g(sel("允许战斗移动", kYesNoOptions()));
    case 22:
      return g(num("事件阶段"));
    case 23:
      return g(num("增加阶段"),
               num("减少阶段"));
    case 25:
      return g(sel("播放表情", kYesNoOptions()));
    case 28:
      return g(ref("法术 ID", SmartParameterReference::spell),
               num("层数"));
    case 29:
      return g(num("距离"),
               num("角度"),
               ref("结束生物 ID", SmartParameterReference::creature),
               num("Credit ID"),
               num("Credit 类型"),
               sel("存活状态", kSmartAliveStateOptions()));
    case 30:
      // Six separate phase numbers, where type 31 below takes only the lowest and the highest of a
      // range. Types 87 and 88 differ in the same way for action lists.
      return g(num("阶段 1"),
               num("阶段 2"),
               num("阶段 3"),
               num("阶段 4"),
               num("阶段 5"),
               num("阶段 6"));
    case 31:
      return g(num("最小阶段"),
               num("最大阶段"));
    case 33:
      return g(ref("生物 Entry", SmartParameterReference::creature));
    case 34:
      return g(num("字段"),
               num("数据"),
               num("数据类型"));
    case 35:
      return g(num("字段"));
    case 36:
      return g(ref("生物 Entry", SmartParameterReference::creature),
               sel("更新等级", kYesNoOptions()));
    case 37:
      return g(num("延迟毫秒"));
    case 38:
      return g(num("范围"));
    case 39:
      return g(num("半径"),
               sel("播放表情", kYesNoOptions()));
    case 40:
      return g(num("武器状态"));
    case 41:
      return g(num("延迟"),
               num("强制刷新计时"),
               sel("从世界移除", kYesNoOptions()));
    case 42:
      return g(num("最低生命值"),
               num("百分比"));
    case 44:
      return g(num("PhaseMask"));
    case 45:
      return g(num("数据字段"),
               num("数据值"));
    case 242:
      // Stands beside type 45 because the first column is the same; the second is an increment
      // here and a value there, so the two cannot share a case. The order of cases has no effect
      // on the switch.
      return g(num("数据字段"),
               num("增量"));
    case 46: case 89: case 114:
      return g(num("距离"));
    case 47: case 48: case 59: case 61: case 102: case 103: case 117: case 207: case 211:
      // Nine types whose single column is the same yes/no. One that gains a second column has to
      // leave this group for a case of its own, or the other eight would show that column too.
      return g(sel("状态", kYesNoOptions()));
    case 50:
      return g(ref("游戏对象 ID", SmartParameterReference::gameObject),
               num("消失时间"),
               num("目标召唤"),
               num("召唤类型"));
    case 52:
      return g(ref("TaxiPath ID", SmartParameterReference::taxiPath));
    case 53:
      // The path stands in the second column here, but in the first for types 113, 232 and 233, so
      // a path number cannot be read from a fixed column without looking at the type.
      return g(num("强制移动"),
               ref("路径 ID", SmartParameterReference::waypointPath),
               sel("重复", kYesNoOptions()),
               ref("任务 ID", SmartParameterReference::quest),
               num("消失时间"),
               num("ReactState"));
    case 54: case 235:
      return g(num("暂停时间"));
    case 55:
      return g(num("消失时间"),
               ref("任务 ID", SmartParameterReference::quest),
               sel("任务失败", kYesNoOptions()));
    case 56: case 57:
      return g(ref("物品 Entry", SmartParameterReference::item),
               num("数量"));
    case 58:
      // The five columns after the template have only numbered labels, as this table does not look
      // at the template chosen in the first one; type is the function's sole input.
      return g(num("AI 模板 ID"),
               num("参数 1"),
               num("参数 2"),
               num("参数 3"),
               num("参数 4"),
               num("参数 5"));
    case 60:
      return g(sel("飞行", kYesNoOptions()),
               num("速度"),
               sel("禁用重力", kYesNoOptions()));
    case 62:
      return g(ref("地图 ID", SmartParameterReference::map));
    case 63:
      // The two amounts are separate columns, the value in the second and the subtraction in the
      // fourth, with the reset switch between them.
      return g(num("计数器 ID"),
               num("值"),
               sel("重置", kYesNoOptions()),
               num("减法值"));
    case 64: case 100:
      return g(num("目标列表 ID"));
    case 66:
      return g(sel("立即转向", kYesNoOptions()),
               sel("随机朝向", kYesNoOptions()),
               num("转向角度"));
    case 67:
      // Two pairs of times, shortest before longest: columns 2 and 3 are for the first run, 4 and
      // 5 for the repeats. The ID in the first column is what types 73 and 74 take as their only
      // one, and type 125 takes a lowest and a highest ID.
      return g(num("定时事件 ID"),
               num("首次最短时间"),
               num("首次最长时间"),
               num("重复最短时间"),
               num("重复最长时间"),
               num("几率"));
    case 68:
      return g(num("Movie ID"));
    case 69:
      return g(num("点 ID"),
               sel("运输坐标", kYesNoOptions()),
               sel("受控移动", kYesNoOptions()),
               num("接触距离"),
               num("战斗距离"),
               sel("禁用强制终点", kYesNoOptions()));
    case 70:
      return g(num("对象刷新时间"));
    case 71:
      // Columns 3 to 5 hold one item each for main hand, off hand and ranged. They are plain
      // numbers, so they open no item picker, unlike the item column of types 56 and 57.
      return g(num("装备 ID"),
               num("槽位掩码"),
               num("主手物品"),
               num("副手物品"),
               num("远程物品"));
    case 73: case 74:
      return g(num("定时事件 ID"));
    case 75:
      return g(ref("法术 ID", SmartParameterReference::spell));
    case 79:
      return g(num("距离"),
               num("角度"));
    case 80:
      return g(num("定时列表 ID"),
               num("计时类型"),
               sel("允许覆盖", kYesNoOptions()));
    case 81: case 82: case 83:
      return g(flg("NPCFlags", kSmartNpcFlags()));
    case 84:
      // The first two columns match type 1; the yes/no and the delay that follow there are not
      // described here, which keeps the two cases apart.
      return g(num("文本组 ID"),
               num("持续时间"));
    case 86:
      // The target type in the third column leaves room for three target parameters. Type 231 has
      // its target type in the second column and so describes four.
      return g(ref("法术 ID", SmartParameterReference::spell),
               flg("施法标志", kSmartCastFlags()),
               sel("施法目标类型", kSmartTargetTypeNames()),
               num("施法参数 1"),
               num("施法参数 2"),
               num("施法参数 3"));
    case 87:
      return g(num("动作列表 1"),
               num("动作列表 2"),
               num("动作列表 3"),
               num("动作列表 4"),
               num("动作列表 5"),
               num("动作列表 6"));
    case 88:
      return g(num("最小动作 ID"),
               num("最大动作 ID"));
    case 90: case 91:
      return g(num("单位字节值"),
               num("字段类型"));
    case 92:
      // The spell sits between the two switches, so the second yes/no is the third column, not the
      // second.
      return g(sel("包含延迟法术", kYesNoOptions()),
               ref("法术 ID", SmartParameterReference::spell),
               sel("包含瞬发法术", kYesNoOptions()));
    case 93:
      return g(num("自定义动画 ID"));
    case 94: case 95: case 96:
      return g(flg("DynamicFlags", kSmartDynamicFlags()));
    case 97:
      return g(num("水平速度"),
               num("垂直速度"),
               sel("自身跳跃", kYesNoOptions()));
    case 98:
      return g(ref("GossipMenu ID", SmartParameterReference::gossipMenu),
               ref("NpcText ID", SmartParameterReference::npcText));
    case 99:
      return g(num("LootState"));
    case 101:
      return g(num("生成位置"));
    case 104: case 105: case 106:
      return g(flg("对象标志", kSmartGameObjectFlags()));
    case 107:
      // The same two attack switches as in type 12, but in columns 2 and 3 instead of 4 and 5.
      return g(num("生物组 ID"),
               sel("攻击触发者", kYesNoOptions()),
               sel("攻击所有者", kYesNoOptions()));
    case 108: case 109: case 110:
      return g(num("能量类型"),
               num("能量值"));
    case 111: case 112:
      return g(num("游戏事件 ID"));
    case 113:
      // Begins with the three columns of type 233 and adds two more, so the two layouts should
      // stay in step when either is edited.
      return g(ref("路径 ID 1", SmartParameterReference::waypointPath),
               ref("路径 ID 2", SmartParameterReference::waypointPath),
               sel("重复", kYesNoOptions()),
               num("强制移动"),
               num("路径来源"));
    case 115:
      // Four sound columns come first, which moves the yes/no from column 2 in type 4 to column 5
      // here, and the distance from 3 to 6. Types 216 and 217 are another such pair, with the
      // music type in the last column.
      return g(num("声音 ID 1"),
               num("声音 ID 2"),
               num("声音 ID 3"),
               num("声音 ID 4"),
               sel("仅自身", kYesNoOptions()),
               num("距离"));
    case 116:
      return g(num("尸体延迟"));
    case 118:
      return g(num("GOState"));
    case 121:
      return g(num("视野距离"));
    case 122:
      return g(num("逃跑时间"));
    case 123:
      return g(num("增加仇恨"),
               num("减少仇恨"));
    case 124:
      return g(num("装备 ID"),
               sel("强制加载", kYesNoOptions()));
    case 125:
      return g(num("最小定时 ID"),
               num("最大定时 ID"));
    case 131: case 132:
      return g(num("SpawnGroup ID"),
               sel("忽略刷新", kYesNoOptions()),
               sel("强制", kYesNoOptions()));
    case 135:
      return g(ref("Cinematic ID", SmartParameterReference::cinematicSequence));
    case 136:
      // The speed is spread over two number columns, one for the whole part and one for the
      // decimals, so neither is the speed by itself.
      return g(num("移动类型"),
               num("速度整数部分"),
               num("速度小数部分"));
    case 142:
      return g(num("生命百分比"));
    case 201:
      return g(num("点 ID"),
               sel("禁用强制终点", kYesNoOptions()));
    case 204:
      return g(num("单位移动标志"));
    case 205:
      return g(num("战斗距离"));
    case 208: case 209:
      return g(num("免疫类型"),
               num("免疫 ID"),
               num("值"));
    case 212:
      return g(sel("停止移动", kYesNoOptions()),
               sel("移动过期", kYesNoOptions()));
    case 216:
      return g(num("声音 ID"),
               sel("仅自身", kYesNoOptions()),
               num("音乐类型"));
    case 217:
      return g(num("声音 ID 1"),
               num("声音 ID 2"),
               num("声音 ID 3"),
               num("声音 ID 4"),
               sel("仅自身", kYesNoOptions()),
               num("音乐类型"));
    case 218:
      return g(ref("法术 ID", SmartParameterReference::spell),
               flg("施法标志", kSmartCastFlags()),
               num("BasePoint 0"),
               num("BasePoint 1"),
               num("BasePoint 2"));
    case 219:
      // Types 219, 221 and 228 all begin with the summoned creature and a duration, then use the
      // other four columns for the shape: a cone here, a spiral in 221 and angle steps in 228.
      // Changing the type on a row keeps the meaning of columns 1 and 2 only.
      return g(ref("召唤生物 ID", SmartParameterReference::creature),
               num("持续时间"),
               num("环间距"),
               num("召唤间距"),
               num("锥体长度"),
               num("锥体角度"));
    case 220:
      return g(num("系统文本 ID"),
               sel("喊话", kYesNoOptions()));
    case 221:
      return g(ref("召唤生物 ID", SmartParameterReference::creature),
               num("持续时间"),
               num("螺旋 A"),
               num("螺旋 K"),
               num("最大范围"),
               num("Phi 增量"));
    case 223:
      // The sign is a yes/no of its own in the second column, so the number in the first does not
      // tell the whole action ID.
      return g(num("Action ID"),
               sel("负值", kYesNoOptions()),
               sel("副本目标", kYesNoOptions()));
    case 225:
      return g(sel("使用触发者 ID", kYesNoOptions()),
               num("索引"));
    case 226:
      // Again a full row: two columns for the spawn time range, one delay each for respawn and
      // corpse, and a yes/no at either end.
      return g(sel("状态", kYesNoOptions()),
               num("生成最短时间"),
               num("生成最长时间"),
               num("刷新延迟"),
               num("尸体延迟"),
               sel("不消失", kYesNoOptions()));
    case 227:
      return g(num("缩放值"));
    case 228:
      return g(ref("召唤生物 ID", SmartParameterReference::creature),
               num("持续时间"),
               num("重复次数"),
               num("起始角度"),
               num("步进角度"),
               num("距离"));
    case 229:
      return g(num("法术视觉 ID"));
    case 230:
      return g(sel("跟随状态", kYesNoOptions()),
               num("跟随类型"),
               num("距离"));
    case 231:
      return g(num("朝向模式"),
               sel("目标类型", kSmartTargetTypeNames()),
               num("目标参数 1"),
               num("目标参数 2"),
               num("目标参数 3"),
               num("目标参数 4"));
    case 232:
      return g(ref("路径 ID", SmartParameterReference::waypointPath),
               sel("重复", kYesNoOptions()),
               num("路径来源"));
    case 233:
      return g(ref("路径 ID 1", SmartParameterReference::waypointPath),
               ref("路径 ID 2", SmartParameterReference::waypointPath),
               sel("重复", kYesNoOptions()));
    case 236:
      return g(num("覆盖计时器"));
    case 237:
      return g(num("脚本事件 ID"),
               num("参数"));
    case 238:
      return g(sel("禁用声望奖励", kYesNoOptions()),
               sel("禁用掉落奖励", kYesNoOptions()));
    case 239:
      return g(num("动画层级"));
    case 240:
      return g(ref("GossipMenu ID", SmartParameterReference::gossipMenu));
    case 241:
      return g(num("游戏对象组 ID"));

    default:
      // Types with no case, such as 9 and 24, get a config with nothing described. That differs
      // from conditionValueConfig, whose default shows plain numbers: here a type that takes no
      // parameter and one the table does not know look the same, so a new type stays without
      // labels until it has a case.
      return {};
  }
}

}  // namespace zelk
