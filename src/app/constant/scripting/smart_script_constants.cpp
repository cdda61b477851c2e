/*
 * Builds the tables that give smart-script numbers their display text, and looks values up in
 * them. Each table is a function-local static: the first call builds it, later calls return a
 * reference to the same object, and the language makes that first build safe between threads. The
 * type tables hold value and text pairs, which optionText scans and smartEventTypesForSource
 * filters by source type. The flag tables hold one entry for each named bit of a mask. Numbers are
 * keys, not positions, because several tables have gaps.
 */
#include "constant/scripting/smart_script_constants.hpp"

#include <algorithm>

#include "constant/unknown_value_text.hpp"

namespace zelk {

// Scans from the front and stops at the first matching key, so the list needs no sorting, and with
// duplicate keys the earlier entry wins. The result is a new QString, not a reference into the
// list. With kSmartActionTypeNames, 11 gives CAST, while 16 lies in the gap between 15 and 17 and
// comes back as 未知 (16). An empty list takes the unknown path for any value.
QString optionText(const OptionList& options, qint64 value) {
  for (const auto& [key, text] : options) {
    if (key == value) return text;
  }
  return unknownValueText(value);
}

// smartEventTypesForSource has a case for each of these four numbers. A source type named here
// without a case there would be offered no events.
const OptionList& kSmartSourceTypeNames() {
  static const OptionList o = {
      {0, "CREATURE"},
      {1, "GAMEOBJECT"},
      {2, "AREATRIGGER"},
      {9, "TIMED_ACTIONLIST"},
  };
  return o;
}
// Also the master list that smartEventTypesForSource filters, so the order here is the order of
// its results. An event added here is offered at once for source 9 and, unless its number is one
// of those excluded there, for source 0; sources 1 and 2 name their events explicitly and need
// their own change. Numbers 78 to 81 and 83 to 100 have no name.
const OptionList& kSmartEventTypeNames() {
  static const OptionList o = {
      {0, "UPDATE_IC"},
      {1, "UPDATE_OOC"},
      {2, "HEALTH_PCT"},
      {3, "MANA_PCT"},
      {4, "AGGRO"},
      {5, "KILL"},
      {6, "DEATH"},
      {7, "EVADE"},
      {8, "SPELLHIT"},
      {9, "RANGE"},
      {10, "OOC_LOS"},
      {11, "RESPAWN"},
      {12, "TARGET_HEALTH_PCT"},
      {13, "VICTIM_CASTING"},
      {14, "FRIENDLY_HEALTH"},
      {15, "FRIENDLY_IS_CC"},
      {16, "FRIENDLY_MISSING_BUFF"},
      {17, "SUMMONED_UNIT"},
      {18, "TARGET_MANA_PCT"},
      {19, "ACCEPTED_QUEST"},
      {20, "REWARD_QUEST"},
      {21, "REACHED_HOME"},
      {22, "RECEIVE_EMOTE"},
      {23, "HAS_AURA"},
      {24, "TARGET_BUFFED"},
      {25, "RESET"},
      {26, "IC_LOS"},
      {27, "PASSENGER_BOARDED"},
      {28, "PASSENGER_REMOVED"},
      {29, "CHARMED"},
      {30, "CHARMED_TARGET"},
      {31, "SPELLHIT_TARGET"},
      {32, "DAMAGED"},
      {33, "DAMAGED_TARGET"},
      {34, "MOVEMENTINFORM"},
      {35, "SUMMON_DESPAWNED"},
      {36, "CORPSE_REMOVED"},
      {37, "AI_INIT"},
      {38, "DATA_SET"},
      {39, "ESCORT_START"},
      {40, "ESCORT_REACHED"},
      {41, "TRANSPORT_ADDPLAYER"},
      {42, "TRANSPORT_ADDCREATURE"},
      {43, "TRANSPORT_REMOVE_PLAYER"},
      {44, "TRANSPORT_RELOCATE"},
      {45, "INSTANCE_PLAYER_ENTER"},
      {46, "AREATRIGGER_ONTRIGGER"},
      {47, "QUEST_ACCEPTED"},
      {48, "QUEST_OBJ_COMPLETION"},
      {49, "QUEST_COMPLETION"},
      {50, "QUEST_REWARDED"},
      {51, "QUEST_FAIL"},
      {52, "TEXT_OVER"},
      {53, "RECEIVE_HEAL"},
      {54, "JUST_SUMMONED"},
      {55, "ESCORT_PAUSED"},
      {56, "ESCORT_RESUMED"},
      {57, "ESCORT_STOPPED"},
      {58, "ESCORT_ENDED"},
      {59, "TIMED_EVENT_TRIGGERED"},
      {60, "UPDATE"},
      {61, "LINK"},
      {62, "GOSSIP_SELECT"},
      {63, "JUST_CREATED"},
      {64, "GOSSIP_HELLO"},
      {65, "FOLLOW_COMPLETED"},
      {66, "EVENT_PHASE_CHANGE"},
      {67, "IS_BEHIND_TARGET"},
      {68, "GAME_EVENT_START"},
      {69, "GAME_EVENT_END"},
      {70, "GO_STATE_CHANGED"},
      {71, "GO_EVENT_INFORM"},
      {72, "ACTION_DONE"},
      {73, "ON_SPELLCLICK"},
      {74, "FRIENDLY_HEALTH_PCT"},
      {75, "DISTANCE_CREATURE"},
      {76, "DISTANCE_GAMEOBJECT"},
      {77, "COUNTER_SET"},
      {82, "SUMMONED_UNIT_DIES"},
      {101, "NEAR_PLAYERS"},
      {102, "NEAR_PLAYERS_NEGATION"},
      {103, "NEAR_UNIT"},
      {104, "NEAR_UNIT_NEGATION"},
      {105, "AREA_CASTING"},
      {106, "AREA_RANGE"},
      {107, "SUMMONED_UNIT_EVADE"},
      {108, "WAYPOINT_REACHED"},
      {109, "WAYPOINT_ENDED"},
      {110, "IS_IN_MELEE_RANGE"},
  };
  return o;
}
// 0, NONE, is a new line's action: named, not shown as an unknown number.
const OptionList& kSmartActionTypeNames() {
  // The numbers have gaps (16, 119, 120, 127 to 130 and more), so an action number must not be
  // used as an index: 17 already sits at index 16.
  static const OptionList o = {
      {0, "NONE"},
      {1, "TALK"},
      {2, "SET_FACTION"},
      {3, "MORPH_TO_ENTRY_OR_MODEL"},
      {4, "SOUND"},
      {5, "PLAY_EMOTE"},
      {6, "FAIL_QUEST"},
      {7, "OFFER_QUEST"},
      {8, "SET_REACT_STATE"},
      {9, "ACTIVATE_GOBJECT"},
      {10, "RANDOM_EMOTE"},
      {11, "CAST"},
      {12, "SUMMON_CREATURE"},
      {13, "THREAT_SINGLE_PCT"},
      {14, "THREAT_ALL_PCT"},
      {15, "CALL_AREAEXPLOREDOREVENTHAPPENS"},
      {17, "SET_EMOTE_STATE"},
      {18, "SET_UNIT_FLAG"},
      {19, "REMOVE_UNIT_FLAG"},
      {20, "AUTO_ATTACK"},
      {21, "ALLOW_COMBAT_MOVEMENT"},
      {22, "SET_EVENT_PHASE"},
      {23, "INC_EVENT_PHASE"},
      {24, "EVADE"},
      {25, "FLEE_FOR_ASSIST"},
      {26, "CALL_GROUPEVENTHAPPENS"},
      {27, "COMBAT_STOP"},
      {28, "REMOVEAURASFROMSPELL"},
      {29, "FOLLOW"},
      {30, "RANDOM_PHASE"},
      {31, "RANDOM_PHASE_RANGE"},
      {32, "RESET_GOBJECT"},
      {33, "CALL_KILLEDMONSTER"},
      {34, "SET_INST_DATA"},
      {35, "SET_INST_DATA64"},
      {36, "UPDATE_TEMPLATE"},
      {37, "DIE"},
      {38, "SET_IN_COMBAT_WITH_ZONE"},
      {39, "CALL_FOR_HELP"},
      {40, "SET_SHEATH"},
      {41, "FORCE_DESPAWN"},
      {42, "SET_INVINCIBILITY_HP_LEVEL"},
      {43, "MOUNT_TO_ENTRY_OR_MODEL"},
      {44, "SET_INGAME_PHASE_MASK"},
      {45, "SET_DATA"},
      {46, "MOVE_FORWARD"},
      {47, "SET_VISIBILITY"},
      {48, "SET_ACTIVE"},
      {49, "ATTACK_START"},
      {50, "SUMMON_GO"},
      {51, "KILL_UNIT"},
      {52, "ACTIVATE_TAXI"},
      {53, "ESCORT_START"},
      {54, "ESCORT_PAUSE"},
      {55, "ESCORT_STOP"},
      {56, "ADD_ITEM"},
      {57, "REMOVE_ITEM"},
      {58, "INSTALL_AI_TEMPLATE"},
      {59, "SET_RUN"},
      {60, "SET_FLY"},
      {61, "SET_SWIM"},
      {62, "TELEPORT"},
      {63, "SET_COUNTER"},
      {64, "STORE_TARGET_LIST"},
      {65, "ESCORT_RESUME"},
      {66, "SET_ORIENTATION"},
      {67, "CREATE_TIMED_EVENT"},
      {68, "PLAYMOVIE"},
      {69, "MOVE_TO_POS"},
      {70, "RESPAWN_TARGET"},
      {71, "EQUIP"},
      {72, "CLOSE_GOSSIP"},
      {73, "TRIGGER_TIMED_EVENT"},
      {74, "REMOVE_TIMED_EVENT"},
      {75, "ADD_AURA"},
      {76, "OVERRIDE_SCRIPT_BASE_OBJECT"},
      {77, "RESET_SCRIPT_BASE_OBJECT"},
      {78, "CALL_SCRIPT_RESET"},
      {79, "SET_RANGED_MOVEMENT"},
      {80, "CALL_TIMED_ACTIONLIST"},
      {81, "SET_NPC_FLAG"},
      {82, "ADD_NPC_FLAG"},
      {83, "REMOVE_NPC_FLAG"},
      {84, "SIMPLE_TALK"},
      {85, "SELF_CAST"},
      {86, "CROSS_CAST"},
      {87, "CALL_RANDOM_TIMED_ACTIONLIST"},
      {88, "CALL_RANDOM_RANGE_TIMED_ACTIONLIST"},
      {89, "RANDOM_MOVE"},
      {90, "SET_UNIT_FIELD_BYTES_1"},
      {91, "REMOVE_UNIT_FIELD_BYTES_1"},
      {92, "INTERRUPT_SPELL"},
      {93, "SEND_GO_CUSTOM_ANIM"},
      {94, "SET_DYNAMIC_FLAG"},
      {95, "ADD_DYNAMIC_FLAG"},
      {96, "REMOVE_DYNAMIC_FLAG"},
      {97, "JUMP_TO_POS"},
      {98, "SEND_GOSSIP_MENU"},
      {99, "GO_SET_LOOT_STATE"},
      {100, "SEND_TARGET_TO_TARGET"},
      {101, "SET_HOME_POS"},
      {102, "SET_HEALTH_REGEN"},
      {103, "SET_ROOT"},
      {104, "SET_GO_FLAG"},
      {105, "ADD_GO_FLAG"},
      {106, "REMOVE_GO_FLAG"},
      {107, "SUMMON_CREATURE_GROUP"},
      {108, "SET_POWER"},
      {109, "ADD_POWER"},
      {110, "REMOVE_POWER"},
      {111, "GAME_EVENT_STOP"},
      {112, "GAME_EVENT_START"},
      {113, "START_CLOSEST_WAYPOINT"},
      {114, "RISE_UP"},
      {115, "RANDOM_SOUND"},
      {116, "SET_CORPSE_DELAY"},
      {117, "DISABLE_EVADE"},
      {118, "GO_SET_GO_STATE"},
      {121, "SET_SIGHT_DIST"},
      {122, "FLEE"},
      {123, "ADD_THREAT"},
      {124, "LOAD_EQUIPMENT"},
      {125, "TRIGGER_RANDOM_TIMED_EVENT"},
      {126, "REMOVE_ALL_GAMEOBJECTS"},
      {131, "SPAWN_SPAWNGROUP"},
      {132, "DESPAWN_SPAWNGROUP"},
      {134, "INVOKER_CAST"},
      {135, "PLAY_CINEMATIC"},
      {136, "SET_MOVEMENT_SPEED"},
      {142, "SET_HEALTH_PCT"},
      {201, "MOVE_TO_POS_TARGET"},
      {203, "EXIT_VEHICLE"},
      {204, "SET_UNIT_MOVEMENT_FLAGS"},
      {205, "SET_COMBAT_DISTANCE"},
      {206, "DISMOUNT"},
      {207, "SET_HOVER"},
      {208, "ADD_IMMUNITY"},
      {209, "REMOVE_IMMUNITY"},
      {210, "FALL"},
      {211, "SET_EVENT_FLAG_RESET"},
      {212, "STOP_MOTION"},
      {213, "NO_ENVIRONMENT_UPDATE"},
      {214, "ZONE_UNDER_ATTACK"},
      {215, "LOAD_GRID"},
      {216, "MUSIC"},
      {217, "RANDOM_MUSIC"},
      {218, "CUSTOM_CAST"},
      {219, "CONE_SUMMON"},
      {220, "PLAYER_TALK"},
      {221, "VORTEX_SUMMON"},
      {222, "CU_ENCOUNTER_START"},
      {223, "DO_ACTION"},
      {224, "ATTACK_STOP"},
      {225, "SET_GUID"},
      {226, "SCRIPTED_SPAWN"},
      {227, "SET_SCALE"},
      {228, "SUMMON_RADIAL"},
      {229, "PLAY_SPELL_VISUAL"},
      {230, "FOLLOW_GROUP"},
      {231, "SET_ORIENTATION_TARGET"},
      {232, "WAYPOINT_START"},
      {233, "WAYPOINT_DATA_RANDOM"},
      {234, "MOVEMENT_STOP"},
      {235, "MOVEMENT_PAUSE"},
      {236, "MOVEMENT_RESUME"},
      {237, "WORLD_SCRIPT"},
      {238, "DISABLE_REWARD"},
      {239, "SET_ANIM_TIER"},
      {240, "SET_GOSSIP_MENU"},
      {241, "SUMMON_GAMEOBJECT_GROUP"},
      {242, "INC_DATA"},
  };
  return o;
}
// A name here and a case in smartTargetParameterConfig are kept separately. SELF (1) and VICTIM
// (2) have a name but no case there, so they use no parameters. 27 is absent, and the numbers jump
// from 29 to 201.
const OptionList& kSmartTargetTypeNames() {
  static const OptionList o = {
      {0, "NONE"},
      {1, "SELF"},
      {2, "VICTIM"},
      {3, "HOSTILE_SECOND_AGGRO"},
      {4, "HOSTILE_LAST_AGGRO"},
      {5, "HOSTILE_RANDOM"},
      {6, "HOSTILE_RANDOM_NOT_TOP"},
      {7, "ACTION_INVOKER"},
      {8, "POSITION"},
      {9, "CREATURE_RANGE"},
      {10, "CREATURE_GUID"},
      {11, "CREATURE_DISTANCE"},
      {12, "STORED"},
      {13, "GAMEOBJECT_RANGE"},
      {14, "GAMEOBJECT_GUID"},
      {15, "GAMEOBJECT_DISTANCE"},
      {16, "INVOKER_PARTY"},
      {17, "PLAYER_RANGE"},
      {18, "PLAYER_DISTANCE"},
      {19, "CLOSEST_CREATURE"},
      {20, "CLOSEST_GAMEOBJECT"},
      {21, "CLOSEST_PLAYER"},
      {22, "ACTION_INVOKER_VEHICLE"},
      {23, "OWNER_OR_SUMMONER"},
      {24, "THREAT_LIST"},
      {25, "CLOSEST_ENEMY"},
      {26, "CLOSEST_FRIENDLY"},
      {28, "FARTHEST"},
      {29, "VEHICLE_PASSENGER"},
      {201, "PLAYER_WITH_AURA"},
      {202, "RANDOM_POINT"},
      {203, "ROLE_SELECTION"},
      {204, "SUMMONED_CREATURES"},
      {205, "INSTANCE_STORAGE"},
      {206, "FORMATION"},
  };
  return o;
}

// Returns a list of its own for each call. Of the 89 named events, source 9 gets all, source 0
// gets 76, source 1 gets 28 and source 2 gets 2.
OptionList smartEventTypesForSource(qint64 sourceType) {
  const OptionList& all = kSmartEventTypeNames();
  // The parameter is auto because each lambda passed in below has a type of its own. It receives
  // the event number and answers whether to keep that entry.
  const auto pick = [&all](auto offered) {
    OptionList out;
    for (const auto& entry : all) {
      // Only the number decides, but the whole pair is copied, so the text and order stay those of
      // the name table.
      if (offered(entry.first)) out.push_back(entry);
    }
    return out;
  };
  switch (sourceType) {
    case 9:
      // Returning by value copies the shared table, so a caller may change the result without
      // touching it.
      return all;
    case 0:
      // Drops 41 to 51 as well as 70 and 71, thirteen events in all: 40 and 52 stay, 46 goes.
      // Because this is an exclusion, a newly named event passes by default, unlike in the list
      // for source 1.
      return pick([](qint64 e) { return !(e >= 41 && e <= 51) && e != 70 && e != 71; });
    case 1: {
      // The size must match the number of values. With fewer values than 28 the rest would be
      // filled with 0, and event 0, UPDATE_IC, would then be offered too. Being static, the array
      // can be used in the lambda without a capture. Its order does not affect the result, since
      // pick walks the name table.
      static constexpr std::array<qint64, 28> kGameObject{1,  8,  11, 17, 19, 20, 35, 37,  38,  52,  59,  60,  61, 62,
                                                          63, 64, 66, 68, 69, 70, 71, 77, 82, 101, 102, 103, 104, 107};
      return pick([](qint64 e) { return std::find(kGameObject.begin(), kGameObject.end(), e) != kGameObject.end(); });
    }
    case 2:
      // Keeps just AREATRIGGER_ONTRIGGER (46) and LINK (61).
      return pick([](qint64 e) { return e == 46 || e == 61; });
    default:
      // Any other number, such as 3 or -1, gives an empty list and not the full one, so callers
      // must cope with having nothing to offer.
      return {};
  }
}

// Shared by the yes/no parameters of both events and targets. Only 0 and 1 have a text; optionText
// shows a held 2 as unknown.
const OptionList& kYesNoOptions() {
  static const OptionList o = {{0, "否"}, {1, "是"}};
  return o;
}

// Three states, so not interchangeable with kYesNoOptions: 1 means alive here, and 0 accepts
// either state.
const OptionList& kSmartAliveStateOptions() {
  static const OptionList o = {{0, "ANY"}, {1, "ALIVE"}, {2, "DEAD"}};
  return o;
}

// Phase n has the value 2 to the power n - 1, so phases combine by adding: 5 is 1 + 4, phases 1
// and 3, and all twelve together make 4095.
const std::vector<FlagItem>& kSmartEventPhaseFlags() {
  static const std::vector<FlagItem> f = {
      {1, "Phase 1", {}},
      {2, "Phase 2", {}},
      {4, "Phase 3", {}},
      {8, "Phase 4", {}},
      {16, "Phase 5", {}},
      {32, "Phase 6", {}},
      {64, "Phase 7", {}},
      {128, "Phase 8", {}},
      {256, "Phase 9", {}},
      {512, "Phase 10", {}},
      {1024, "Phase 11", {}},
      {2048, "Phase 12", {}},
  };
  return f;
}
// 4, 8 and 16 have no entry, so a mask may hold bits that this list cannot name: in 6, the 2 is
// TRIGGERED and the 4 has no text.
const std::vector<FlagItem>& kSmartCastFlags() {
  static const std::vector<FlagItem> f = {
      {1, "INTERRUPT_PREVIOUS", {}},
      {2, "TRIGGERED", {}},
      {32, "AURA_NOT_PRESENT", {}},
      {64, "COMBAT_MOVE", {}},
      {128, "THREATLIST_NOT_SINGLE", {}},
      {256, "TARGET_POWER_MANA", {}},
      {512, "ENABLE_COMBAT_MOVE_ON_LOS", {}},
      {1024, "MAIN_SPELL", {}},
  };
  return f;
}
// Names all 32 bits, each once. The last value, 2147483648, is one more than a signed 32-bit
// integer can hold, so a mask built from this list needs an unsigned or wider type. As an example,
// 768 is 256 + 512, immune to players and to NPCs.
const std::vector<FlagItem>& kSmartUnitFlags() {
  static const std::vector<FlagItem> f = {
      {1, "服务器控制", {}},
      {2, "不可攻击", {}},
      {4, "禁止移动", {}},
      {8, "玩家控制", {}},
      {16, "可重命名", {}},
      {32, "准备状态", {}},
      {64, "UNK_6", {}},
      {128, "不可攻击1", {}},
      {256, "对玩家免疫", {}},
      {512, "对NPC免疫", {}},
      {1024, "拾取中", {}},
      {2048, "宠物战斗中", {}},
      {4096, "PVP", {}},
      {8192, "沉默", {}},
      {16384, "不能游泳", {}},
      {32768, "游泳中", {}},
      {65536, "不可攻击2", {}},
      {131072, "无法攻击", {}},
      {262144, "昏迷", {}},
      {524288, "战斗中", {}},
      {1048576, "飞行中", {}},
      {2097152, "缴械", {}},
      {4194304, "混乱", {}},
      {8388608, "恐惧", {}},
      {16777216, "玩家控制中", {}},
      {33554432, "不可选择", {}},
      {67108864, "可剥皮", {}},
      {134217728, "坐骑", {}},
      {268435456, "UNK_28", {}},
      {536870912, "阻止聊天文本触发表情", {}},
      {1073741824, "收起武器", {}},
      {2147483648, "免疫伤害", {}},
  };
  return f;
}
// The third value puts a flag into a named group, such as trainers or merchants. Groups need not
// be contiguous: the mailbox, 67108864, belongs to the service group but follows the two special
// flags. A merchant who also repairs has 128 + 4096 = 4224.
const std::vector<FlagItem>& kSmartNpcFlags() {
  static const std::vector<FlagItem> f = {
      {1, "对话", "基础功能"},
      {2, "任务", "基础功能"},
      {4, "UNK1", {}},
      {8, "UNK2", {}},
      {16, "训练师", "训练师"},
      {32, "职业训练师", "训练师"},
      {64, "专业训练师", "训练师"},
      {128, "商人", "商人"},
      {256, "弹药商人", "商人"},
      {512, "食物商人", "商人"},
      {1024, "毒药商人", "商人"},
      {2048, "材料商人", "商人"},
      {4096, "修理", "服务"},
      {8192, "飞行管理员", "服务"},
      {16384, "灵魂医者", "服务"},
      {32768, "灵魂向导", "服务"},
      {65536, "旅店老板", "服务"},
      {131072, "银行", "服务"},
      {262144, "公会请愿人", "服务"},
      {524288, "公会徽章设计师", "服务"},
      {1048576, "战场军需官", "服务"},
      {2097152, "拍卖师", "服务"},
      {4194304, "兽栏管理员", "服务"},
      {8388608, "公会银行", "服务"},
      {16777216, "法术点击", "特殊"},
      {33554432, "玩家载具", "特殊"},
      {67108864, "邮箱", "服务"},
  };
  return f;
}
// Covers the eight lowest bits without a gap. 33 is 1 + 32, lootable and dead.
const std::vector<FlagItem>& kSmartDynamicFlags() {
  static const std::vector<FlagItem> f = {
      {1, "可拾取", {}},
      {2, "追踪单位", {}},
      {4, "已标记", {}},
      {8, "被当前玩家标记", {}},
      {16, "特殊信息", {}},
      {32, "死亡", {}},
      {64, "招募好友", {}},
      {128, "被全部仇恨列表标记", {}},
  };
  return f;
}
// The values jump from 64 to 512, so 128 and 256 have no entry. 514 is 2 + 512, locked and
// damaged.
const std::vector<FlagItem>& kSmartGameObjectFlags() {
  static const std::vector<FlagItem> f = {
      {1, "正在使用", {}},
      {2, "已锁定", {}},
      {4, "受交互条件限制", {}},
      {8, "运输对象", {}},
      {16, "不可选中", {}},
      {32, "不自动生成", {}},
      {64, "已触发", {}},
      {512, "已损坏", {}},
      {1024, "已摧毁", {}},
  };
  return f;
}
// The difficulty bits start at 2, not 1, because bit 0 is NOT_REPEATABLE: DIFFICULTY_n has the
// value 2 to the power n + 1. A mask of 6 therefore means difficulties 0 and 1, and 7 adds
// NOT_REPEATABLE.
const std::vector<FlagItem>& kSmartEventFlags() {
  static const std::vector<FlagItem> f = {
      {1, "NOT_REPEATABLE", {}},
      {2, "DIFFICULTY_0", {}},
      {4, "DIFFICULTY_1", {}},
      {8, "DIFFICULTY_2", {}},
      {16, "DIFFICULTY_3", {}},
      {32, "RESERVED_5", {}},
      {64, "RESERVED_6", {}},
      {128, "DEBUG_ONLY", {}},
      {256, "DONT_RESET", {}},
      {512, "WHILE_CHARMED", {}},
  };
  return f;
}

// The enumerator's value is the index into the names, so the array must keep the enum's order and
// length. spell is the thirteenth enumerator, value 12, and index 12 holds its name.
QString toString(SmartParameterReference reference) {
  static const std::array<const char*, 16> kNames{
      "area", "cinematicSequence", "creature", "creatureDisplay", "emote",    "factionTemplate",
      "gameObject", "gossipMenu",  "item",     "map",             "npcText",  "quest",
      "spell", "taxiPath",         "textEmote", "waypointPath"};
  // The index is not checked. An enumerator appended without a name here would read past the end,
  // and one inserted in the middle would shift the names of all that follow it.
  return QStringLiteral("SmartParameterReference.") + QString::fromLatin1(kNames[std::size_t(reference)]);
}

}  // namespace zelk
