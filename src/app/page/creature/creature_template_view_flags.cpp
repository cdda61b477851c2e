// The flag lists of the creature form's six masks, in display order. Bits a
// list leaves out stay set through the flag dialog.
#include "page/creature/creature_template_view.hpp"

namespace zelk {

// Bits 0 to 26 are listed without a gap. The third item of an entry is its group, left empty for
// UNK1 and UNK2. A mask is the sum of its flags: 4224 is 4096 + 128, a 商人 that also offers 修理. 邮箱
// belongs to 服务 but follows the two 特殊 entries, so members of a group are not necessarily
// neighbours.
const std::vector<FlagItem>& creatureNpcFlags() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference. The other five lists work the same way.
  static const std::vector<FlagItem> items = {
      {1LL, QStringLiteral("对话"), QStringLiteral("基础功能")},
      {2LL, QStringLiteral("任务"), QStringLiteral("基础功能")},
      {4LL, QStringLiteral("UNK1"), {}},
      {8LL, QStringLiteral("UNK2"), {}},
      {16LL, QStringLiteral("训练师"), QStringLiteral("训练师")},
      {32LL, QStringLiteral("职业训练师"), QStringLiteral("训练师")},
      {64LL, QStringLiteral("专业训练师"), QStringLiteral("训练师")},
      {128LL, QStringLiteral("商人"), QStringLiteral("商人")},
      {256LL, QStringLiteral("弹药商人"), QStringLiteral("商人")},
      {512LL, QStringLiteral("食物商人"), QStringLiteral("商人")},
      {1024LL, QStringLiteral("毒药商人"), QStringLiteral("商人")},
      {2048LL, QStringLiteral("材料商人"), QStringLiteral("商人")},
      {4096LL, QStringLiteral("修理"), QStringLiteral("服务")},
      {8192LL, QStringLiteral("飞行管理员"), QStringLiteral("服务")},
      {16384LL, QStringLiteral("灵魂医者"), QStringLiteral("服务")},
      {32768LL, QStringLiteral("灵魂向导"), QStringLiteral("服务")},
      {65536LL, QStringLiteral("旅店老板"), QStringLiteral("服务")},
      {131072LL, QStringLiteral("银行"), QStringLiteral("服务")},
      {262144LL, QStringLiteral("公会请愿人"), QStringLiteral("服务")},
      {524288LL, QStringLiteral("公会徽章设计师"), QStringLiteral("服务")},
      {1048576LL, QStringLiteral("战场军需官"), QStringLiteral("服务")},
      {2097152LL, QStringLiteral("拍卖师"), QStringLiteral("服务")},
      {4194304LL, QStringLiteral("兽栏管理员"), QStringLiteral("服务")},
      {8388608LL, QStringLiteral("公会银行"), QStringLiteral("服务")},
      {16777216LL, QStringLiteral("法术点击"), QStringLiteral("特殊")},
      {33554432LL, QStringLiteral("玩家载具"), QStringLiteral("特殊")},
      {67108864LL, QStringLiteral("邮箱"), QStringLiteral("服务")},
  };
  return items;
}

// All 32 bits are listed, none with a group. Similar labels are separate bits: 不可攻击 is 2, 不可攻击1 is
// 128 and 不可攻击2 is 65536, so a mask with all three is 65666. Clearing one of them leaves the other
// two set.
const std::vector<FlagItem>& creatureUnitFlags() {
  // The last flag, 2147483648, is one above the largest signed 32-bit number. The values are
  // therefore written as 64-bit literals, and a mask holding that bit must not be narrowed to a
  // signed 32-bit type, where it would turn negative.
  static const std::vector<FlagItem> items = {
      {1LL, QStringLiteral("服务器控制"), {}},
      {2LL, QStringLiteral("不可攻击"), {}},
      {4LL, QStringLiteral("禁止移动"), {}},
      {8LL, QStringLiteral("玩家控制"), {}},
      {16LL, QStringLiteral("可重命名"), {}},
      {32LL, QStringLiteral("准备状态"), {}},
      {64LL, QStringLiteral("UNK_6"), {}},
      {128LL, QStringLiteral("不可攻击1"), {}},
      {256LL, QStringLiteral("对玩家免疫"), {}},
      {512LL, QStringLiteral("对NPC免疫"), {}},
      {1024LL, QStringLiteral("拾取中"), {}},
      {2048LL, QStringLiteral("宠物战斗中"), {}},
      {4096LL, QStringLiteral("PVP"), {}},
      {8192LL, QStringLiteral("沉默"), {}},
      {16384LL, QStringLiteral("不能游泳"), {}},
      {32768LL, QStringLiteral("游泳中"), {}},
      {65536LL, QStringLiteral("不可攻击2"), {}},
      {131072LL, QStringLiteral("无法攻击"), {}},
      {262144LL, QStringLiteral("昏迷"), {}},
      {524288LL, QStringLiteral("战斗中"), {}},
      {1048576LL, QStringLiteral("飞行中"), {}},
      {2097152LL, QStringLiteral("缴械"), {}},
      {4194304LL, QStringLiteral("混乱"), {}},
      {8388608LL, QStringLiteral("恐惧"), {}},
      {16777216LL, QStringLiteral("玩家控制中"), {}},
      {33554432LL, QStringLiteral("不可选择"), {}},
      {67108864LL, QStringLiteral("可剥皮"), {}},
      {134217728LL, QStringLiteral("坐骑"), {}},
      {268435456LL, QStringLiteral("UNK_28"), {}},
      {536870912LL, QStringLiteral("阻止聊天文本触发表情"), {}},
      {1073741824LL, QStringLiteral("收起武器"), {}},
      {2147483648LL, QStringLiteral("免疫伤害"), {}},
  };
  return items;
}

// This list has gaps: 512 is missing, and after 262144 it jumps to 16777216. A mask of 2560 is
// 2048 + 512, of which only 2048, 回复能量, has an entry. Position therefore says nothing about the
// bit, and a new entry needs its value written out.
const std::vector<FlagItem>& creatureUnitFlags2() {
  static const std::vector<FlagItem> items = {
      {1LL, QStringLiteral("假死"), {}},
      {2LL, QStringLiteral("隐藏身体"), {}},
      {4LL, QStringLiteral("忽略声望"), {}},
      {8LL, QStringLiteral("理解语言"), {}},
      {16LL, QStringLiteral("镜像"), {}},
      {32LL, QStringLiteral("不淡入"), {}},
      {64LL, QStringLiteral("强制移动"), {}},
      {128LL, QStringLiteral("缴械副手"), {}},
      {256LL, QStringLiteral("禁用预测状态"), {}},
      {1024LL, QStringLiteral("缴械远程"), {}},
      {2048LL, QStringLiteral("回复能量"), {}},
      {4096LL, QStringLiteral("限制队伍交互"), {}},
      {8192LL, QStringLiteral("阻止法术点击"), {}},
      {16384LL, QStringLiteral("允许敌对交互"), {}},
      {32768LL, QStringLiteral("不能转向"), {}},
      {65536LL, QStringLiteral("UNK2"), {}},
      {131072LL, QStringLiteral("播放死亡动画"), {}},
      {262144LL, QStringLiteral("允许作弊法术"), {}},
      {16777216LL, QStringLiteral("未使用 6"), {}},
  };
  return items;
}

// All 32 bits are listed, up to 2147483648, so a mask with every flag set is 4294967295 and needs
// an unsigned 32-bit or wider type. Related flags can lie apart: 草药剥皮 is 256 and 采矿剥皮 512, but
// 工程剥皮 is 32768, and the three together make 33536.
const std::vector<FlagItem>& creatureTypeFlags() {
  static const std::vector<FlagItem> items = {
      {1LL, QStringLiteral("可驯服"), {}},
      {2LL, QStringLiteral("死亡玩家可见"), {}},
      {4LL, QStringLiteral("首领（?? 等级）"), {}},
      {8LL, QStringLiteral("不播放受伤动画"), {}},
      {16LL, QStringLiteral("无阵营提示"), {}},
      {32LL, QStringLiteral("更易被听见"), {}},
      {64LL, QStringLiteral("可被法术攻击"), {}},
      {128LL, QStringLiteral("死亡可交互"), {}},
      {256LL, QStringLiteral("草药剥皮"), {}},
      {512LL, QStringLiteral("采矿剥皮"), {}},
      {1024LL, QStringLiteral("无死亡消息"), {}},
      {2048LL, QStringLiteral("允许骑乘战斗"), {}},
      {4096LL, QStringLiteral("可协助"), {}},
      {8192LL, QStringLiteral("不显示宠物动作条"), {}},
      {16384LL, QStringLiteral("隐藏唯一标识（Mask UID）"), {}},
      {32768LL, QStringLiteral("工程剥皮"), {}},
      {65536LL, QStringLiteral("可驯服（特殊宠物）"), {}},
      {131072LL, QStringLiteral("使用模型碰撞大小"), {}},
      {262144LL, QStringLiteral("战斗中可交互"), {}},
      {524288LL, QStringLiteral("可与投射物碰撞"), {}},
      {1048576LL, QStringLiteral("隐藏姓名板"), {}},
      {2097152LL, QStringLiteral("不播放骑乘动画"), {}},
      {4194304LL, QStringLiteral("关联全部"), {}},
      {8388608LL, QStringLiteral("仅创建者可交互"), {}},
      {16777216LL, QStringLiteral("不播放单位事件音效"), {}},
      {33554432LL, QStringLiteral("不显示阴影斑点"), {}},
      {67108864LL, QStringLiteral("视为团队成员"), {}},
      {134217728LL, QStringLiteral("强制显示对话"), {}},
      {268435456LL, QStringLiteral("不收起武器"), {}},
      {536870912LL, QStringLiteral("交互时不选中目标"), {}},
      {1073741824LL, QStringLiteral("不显示对象名称"), {}},
      {2147483648LL, QStringLiteral("任务首领"), {}},
  };
  return items;
}

// Only the lowest eight bits have entries, so the listed flags add up to at most 255. A value of
// 33 is 32 + 1, 死亡 and 可拾取 together. Anything above 255 contains bits this list does not name.
const std::vector<FlagItem>& creatureDynamicFlags() {
  static const std::vector<FlagItem> items = {
      {1LL, QStringLiteral("可拾取"), {}},
      {2LL, QStringLiteral("追踪单位"), {}},
      {4LL, QStringLiteral("已标记"), {}},
      {8LL, QStringLiteral("被当前玩家标记"), {}},
      {16LL, QStringLiteral("特殊信息"), {}},
      {32LL, QStringLiteral("死亡"), {}},
      {64LL, QStringLiteral("招募好友"), {}},
      {128LL, QStringLiteral("被全部仇恨列表标记"), {}},
  };
  return items;
}

// Covers bits 0 to 27 and 29 to 31; 268435456, bit 28, has no entry, so 536870912 directly follows
// 134217728. Labels ending in 已弃用 still have entries, which lets a mask that carries those bits be
// read and edited. The three combat bans 禁止招架, 禁止格挡 and 禁止闪避 are 4, 16 and 8388608, and a mask
// with all of them is 8388628.
const std::vector<FlagItem>& creatureExtraFlags() {
  static const std::vector<FlagItem> items = {
      {1LL, QStringLiteral("副本绑定"), {}},
      {2LL, QStringLiteral("平民"), {}},
      {4LL, QStringLiteral("禁止招架"), {}},
      {8LL, QStringLiteral("招架不加速"), {}},
      {16LL, QStringLiteral("禁止格挡"), {}},
      {32LL, QStringLiteral("禁止碾压攻击"), {}},
      {64LL, QStringLiteral("击杀不提供经验"), {}},
      {128LL, QStringLiteral("触发器生物"), {}},
      {256LL, QStringLiteral("免疫嘲讽（已弃用）"), {}},
      {512LL, QStringLiteral("不更新移动标志"), {}},
      {1024LL, QStringLiteral("仅灵魂可见"), {}},
      {2048LL, QStringLiteral("使用副手攻击"), {}},
      {4096LL, QStringLiteral("禁止向商人出售"), {}},
      {8192LL, QStringLiteral("禁止进入战斗"), {}},
      {16384LL, QStringLiteral("世界事件"), {}},
      {32768LL, QStringLiteral("守卫"), {}},
      {65536LL, QStringLiteral("忽略假死"), {}},
      {131072LL, QStringLiteral("禁止暴击"), {}},
      {262144LL, QStringLiteral("不提升武器技能"), {}},
      {524288LL, QStringLiteral("嘲讽受递减规则影响"), {}},
      {1048576LL, QStringLiteral("所有控制受递减规则影响"), {}},
      {2097152LL, QStringLiteral("击杀归属无需玩家伤害"), {}},
      {4194304LL, QStringLiteral("不作为范围法术目标（已弃用）"), {}},
      {8388608LL, QStringLiteral("禁止闪避"), {}},
      {16777216LL, QStringLiteral("模块生物"), {}},
      {33554432LL, QStringLiteral("不呼叫援助"), {}},
      {67108864LL, QStringLiteral("忽略所有援助呼叫"), {}},
      {134217728LL, QStringLiteral("不覆盖 Entry SmartAI"), {}},
      {536870912LL, QStringLiteral("忽略寻路"), {}},
      {1073741824LL, QStringLiteral("免疫击退（已弃用）"), {}},
      {2147483648LL, QStringLiteral("强制完全重置"), {}},
  };
  return items;
}
}  // namespace zelk
