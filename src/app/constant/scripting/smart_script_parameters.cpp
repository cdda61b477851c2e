/*
 * Maps an event or target type to the labels and editors of its parameter columns. Each call
 * builds a fresh config, and the builder calls list the columns in order, so moving an argument
 * moves its label to another parameter. Events first try rangeAndRepeatEvent, which answers for
 * sixteen types of one shape, and then a switch; targets use a switch alone. Only the type
 * decides: parameter values are not seen here, so a column is described the same way whatever its
 * neighbours hold.
 */
#include "constant/scripting/parameter_spec_builders.hpp"
#include "constant/scripting/smart_script_constants.hpp"

#include <initializer_list>
#include <optional>
#include <utility>

namespace zelk {

using namespace param_spec;

namespace {

bool inSet(qint64 type, std::initializer_list<qint64> set) {
  for (qint64 t : set) {
    if (t == type) return true;
  }
  return false;
}

// The range-and-repeat events share one shape: a range, a repeat time, and
// for some a fifth and sixth parameter.
std::optional<SmartParameterGroupConfig> rangeAndRepeatEvent(qint64 type) {
  // nullopt means "not one of these, go on to the switch". That differs from an empty config,
  // which means a type without parameters.
  if (!inSet(type, {0, 1, 2, 3, 9, 12, 18, 32, 33, 53, 60, 67, 74, 105, 106, 110})) return std::nullopt;
  // Changes only the labels of the first two columns: type 2 asks for percentages, type 0 for
  // plain values. No limit of 100 is set here.
  const bool percent = inSet(type, {2, 3, 12, 18, 74});
  SmartParameterGroupConfig config =
      g(num(percent ? "最小百分比" : "最小值"), num(percent ? "最大百分比" : "最大值"), num("重复最短时间"),
        num("重复最长时间"));
  // Index 4 is parameter 5. Type 32 is in this set but not in the next, so it gets a fifth column
  // and no sixth here. Type 74 passes both: percentage range, repeat times, then health percentage
  // and radius.
  if (inSet(type, {9, 32, 67, 74, 105, 106, 110})) {
    config.params[4] = num(type == 74 ? "生命百分比" : type == 110 ? "距离" : "范围最小值");
  }
  if (inSet(type, {9, 67, 74, 105, 106, 110})) {
    if (type == 74) {
      config.params[5] = num("半径");
    } else if (type == 110) {
      config.params[5] = sel("范围最大值", kYesNoOptions());
    } else {
      config.params[5] = num("范围最大值");
    }
  }
  return config;
}

}  // namespace

SmartParameterGroupConfig smartEventParameterConfig(qint64 type) {
  // Runs before the switch, so a case added below for one of the shared types would never be
  // reached. The move is needed to avoid a copy, because *config is an lvalue inside the optional.
  if (auto config = rangeAndRepeatEvent(type)) return std::move(*config);
  switch (type) {
    case 5:
      return g(num("冷却最短时间"),
               num("冷却最长时间"),
               sel("仅玩家", kYesNoOptions()),
               ref("生物 Entry", SmartParameterReference::creature));
    case 8: case 31:
      return g(ref("法术 ID", SmartParameterReference::spell),
               num("法术学派掩码"),
               num("冷却最短时间"),
               num("冷却最长时间"));
    case 10: case 26:
      return g(sel("敌对模式", {{0, "HOSTILE"}, {1, "NOT_HOSTILE"}, {2, "ANY"}}),
               num("最大距离"),
               num("冷却最短时间"),
               num("冷却最长时间"),
               sel("仅玩家", kYesNoOptions()));
    case 11:
      // Map and area are both described whichever condition is chosen, since the config cannot
      // react to the first column's value.
      return g(sel("重生条件", {{0, "NONE"}, {1, "MAP"}, {2, "AREA"}}),
               ref("地图 ID", SmartParameterReference::map),
               ref("区域 ID", SmartParameterReference::area));
    case 13:
      return g(num("重复最短时间"),
               num("重复最长时间"),
               ref("法术 ID", SmartParameterReference::spell));
    case 14:
      return g(num("生命缺口"),
               num("半径"),
               num("重复最短时间"),
               num("重复最长时间"));
    case 15:
      return g(num("半径"),
               num("重复最短时间"),
               num("重复最长时间"));
    case 16:
      return g(ref("法术 ID", SmartParameterReference::spell),
               num("半径"),
               num("重复最短时间"),
               num("重复最长时间"),
               sel("仅战斗中", kYesNoOptions()));
    case 17: case 35: case 82: case 107:
      return g(ref("生物 Entry", SmartParameterReference::creature),
               num("冷却最短时间"),
               num("冷却最长时间"));
    case 19: case 20:
      return g(ref("任务 ID", SmartParameterReference::quest),
               num("冷却最短时间"),
               num("冷却最长时间"));
    case 22:
      return g(ref("文本表情 ID", SmartParameterReference::textEmote),
               num("冷却最短时间"),
               num("冷却最长时间"));
    case 23: case 24:
      return g(ref("法术 ID", SmartParameterReference::spell),
               num("层数"),
               num("重复最短时间"),
               num("重复最长时间"));
    case 27: case 28:
      return g(num("冷却最短时间"),
               num("冷却最长时间"));
    case 29:
      return g(sel("移除时触发", kYesNoOptions()));
    case 34:
      return g(num("移动类型"),
               num("点 ID"),
               ref("路径 ID", SmartParameterReference::waypointPath));
    case 38:
      return g(num("数据 ID"),
               num("值"),
               num("冷却最短时间"),
               num("冷却最长时间"));
    // Escort and waypoint events share one shape: a point, then the path it belongs to.
    case 39: case 40: case 55: case 56: case 57: case 58: case 108: case 109:
      return g(num("点 ID"),
               ref("路径 ID", SmartParameterReference::waypointPath));
    case 42:
      return g(ref("生物 Entry", SmartParameterReference::creature));
    case 44:
      return g(num("点 ID"));
    case 45:
      return g(num("阵营"),
               num("冷却最短时间"),
               num("冷却最长时间"));
    case 46:
      return g(num("区域触发 ID"));
    case 52:
      return g(num("文本组 ID"),
               ref("生物 Entry", SmartParameterReference::creature));
    case 59:
      return g(num("定时事件 ID"));
    case 62:
      return g(ref("菜单 ID", SmartParameterReference::gossipMenu),
               num("Action ID"));
    case 64:
      return g(sel("过滤方式", {{0, "无过滤"}, {1, "仅 GossipHello"}, {2, "仅 reportUse"}}));
    case 66:
      // Edited as a mask, so one line can name several phases: 5 stands for phases 1 and 3.
      return g(flg("事件阶段掩码", kSmartEventPhaseFlags()));
    case 68: case 69:
      return g(num("游戏事件 ID"));
    case 70:
      return g(num("GO 状态"));
    case 71:
      return g(num("事件 ID"));
    case 72:
      return g(num("事件 ID"),
               num("冷却最短时间"),
               num("冷却最长时间"));
    case 75:
      // One repeat time in the fourth column, unlike the shortest and longest pair that many other
      // events have. The same goes for 76.
      return g(num("生物 GUID"),
               ref("生物 Entry", SmartParameterReference::creature),
               num("距离"),
               num("重复时间"));
    case 76:
      return g(num("游戏对象 GUID"),
               ref("游戏对象 ID", SmartParameterReference::gameObject),
               num("距离"),
               num("重复时间"));
    case 77:
      return g(num("计数器 ID"),
               num("值"),
               num("冷却最短时间"),
               num("冷却最长时间"));
    case 101:
      return g(num("最少玩家数"),
               num("半径"),
               num("首次时间"),
               num("重复最短时间"),
               num("重复最长时间"));
    // Differs from 101 only in the first label, which is a maximum player count here and a minimum
    // there.
    case 102:
      return g(num("最多玩家数"),
               num("半径"),
               num("首次时间"),
               num("重复最短时间"),
               num("重复最长时间"));
    case 103: case 104:
      // The entry stays a plain number because the first column can choose a creature or a game
      // object, while a reference names a single kind of record.
      return g(sel("单位类型", {{0, "CREATURE"}, {1, "GAMEOBJECT"}}),
               num("Entry"),
               num("数量"),
               num("范围"),
               num("计时器"));

    default:
      // Reached both by named events without parameters, such as AGGRO (4) or LINK (61), and by
      // unknown numbers. The two look the same to the caller: six unused columns.
      return {};
  }
}

SmartParameterGroupConfig smartTargetParameterConfig(qint64 type) {
  switch (type) {
    case 3: case 4: case 5: case 6:
      // The third column holds the power type plus one, so type 0 is entered as 1 and type 3 as 4.
      return g(num("最大距离"),
               sel("仅玩家", kYesNoOptions()),
               num("能量类型 + 1"),
               ref("缺少的光环", SmartParameterReference::spell));
    case 9:
      return g(ref("生物 Entry", SmartParameterReference::creature),
               num("最小距离"),
               num("最大距离"),
               sel("存活状态", kSmartAliveStateOptions()));
    case 10:
      return g(num("生物 GUID"),
               ref("生物 Entry", SmartParameterReference::creature));
    case 11:
      return g(ref("生物 Entry", SmartParameterReference::creature),
               num("最大距离"),
               sel("存活状态", kSmartAliveStateOptions()));
    case 12:
      return g(num("已存储目标 ID"));
    case 13:
      return g(ref("游戏对象 ID", SmartParameterReference::gameObject),
               num("最小距离"),
               num("最大距离"));
    case 14:
      return g(num("游戏对象 GUID"),
               ref("游戏对象 ID", SmartParameterReference::gameObject));
    case 15:
      return g(ref("游戏对象 ID", SmartParameterReference::gameObject),
               num("最大距离"));
    case 16:
      return g(sel("包含宠物", kYesNoOptions()));
    case 17:
      return g(num("最小距离"),
               num("最大距离"),
               num("最大数量"));
    case 18: case 21:
      return g(num("最大距离"));
    // The third column is a yes/no question about dead targets, not the alive state that 9 and 11
    // use. A 1 means dead here but alive there, so the two editors must not be swapped.
    case 19:
      return g(ref("生物 Entry", SmartParameterReference::creature),
               num("最大距离"),
               sel("死亡目标", kYesNoOptions()));
    case 20:
      return g(ref("游戏对象 ID", SmartParameterReference::gameObject),
               num("最大距离"),
               sel("仅已生成", kYesNoOptions()));
    case 23:
      return g(sel("控制/所有者", kYesNoOptions()));
    case 24:
      return g(num("最大距离"));
    case 25: case 26:
      return g(num("最大距离"),
               sel("仅玩家", kYesNoOptions()));
    // The largest distance comes first and the smallest last, the reverse of 17, where the
    // smallest leads. 201 also puts the largest before the smallest.
    case 28:
      return g(num("最大距离"),
               sel("仅玩家", kYesNoOptions()),
               sel("要求视线", kYesNoOptions()),
               num("最小距离"));
    case 29:
      return g(num("座位掩码"));
    case 201:
      return g(ref("法术 ID", SmartParameterReference::spell),
               sel("反向", kYesNoOptions()),
               num("最大距离"),
               num("最小距离"));
    case 202:
      return g(num("范围"),
               num("数量"),
               sel("以自身为中心", kYesNoOptions()));
    case 203:
      // The roles are bits and add up: 3 means tanks and healers, 7 all three roles.
      return g(num("最大范围"),
               flagList("职责掩码", {{1, "TANKS"}, {2, "HEALERS"}, {4, "DAMAGERS"}}),
               num("结果数量"));
    case 204:
      return g(ref("生物 Entry", SmartParameterReference::creature));
    case 205:
      // The object types start at 1, so a held 0 matches no entry of this list.
      return g(num("存储索引"),
               sel("对象类型", {{1, "CREATURE"}, {2, "GAMEOBJECT"}}));
    case 206:
      return g(sel("编队目标", {{0, "MEMBERS"}, {1, "LEADER"}, {2, "ALL"}}),
               ref("生物 Entry", SmartParameterReference::creature),
               sel("排除自身", kYesNoOptions()));

    default:
      // Also the answer for named targets that need no parameter, such as SELF (1), ACTION_INVOKER
      // (7) and POSITION (8).
      return {};
  }
}

}  // namespace zelk
