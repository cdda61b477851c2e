// Records of gameobject_template: the full row (36 columns), the list and picker row with the zhCN name
// joined in, and the list filter. Plain values built from result rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// VerifiedBuild is a nullable column: a NULL is read and written back as NULL.
#define ZELK_GAME_OBJECT_TEMPLATE_FIELDS(F)          \
  F(entry, "entry", Int, 0)                          \
  F(type, "type", Int, 0)                            \
  F(displayId, "displayId", Int, 0)                  \
  F(name, "name", Text, "")                          \
  F(iconName, "IconName", Text, "")                  \
  F(castBarCaption, "castBarCaption", Text, "")      \
  F(unk1, "unk1", Text, "")                          \
  F(size, "size", Float, 1.0)                        \
  ZELK_NUMBERED_FIELDS_FROM(F, 0, 23, data, "Data", Int, 0) \
  F(aiName, "AIName", Text, "")                      \
  F(scriptName, "ScriptName", Text, "")              \
  F(verifiedBuild, "VerifiedBuild", NullableInt, 0)

#define ZELK_BRIEF_GAME_OBJECT_TEMPLATE_FIELDS(F) \
  F(entry, "entry", Int, 0)                       \
  F(type, "type", Int, 0)                         \
  F(name, "name", Text, "")                       \
  F(size, "size", Float, 1.0)                     \
  F(localeName, "localeName", Text, "")

#define ZELK_GAME_OBJECT_TEMPLATE_FILTER_FIELDS(F) F(entry, Text) F(name, Text)

namespace zelk {

struct GameObjectTemplateEntity {
  ZELK_RECORD_FIELDS(GameObjectTemplateEntity, ZELK_GAME_OBJECT_TEMPLATE_FIELDS)
};

// The Chinese names of the game object types 0 to 35.
inline constexpr std::array<const char*, 36> kGameObjectTypeNames = {
    "门",     "按钮",     "任务发放者", "宝箱",     "绑定者",   "通用",       "陷阱",     "椅子",     "法术焦点",
    "文本",   "Goober",   "运输装置",   "区域伤害", "相机",     "地图对象",   "地图运输", "决斗旗",   "钓鱼浮标",
    "仪式",   "邮箱",     "保留类型",   "守卫岗哨", "法术施放器", "集合石",   "旗帜底座", "钓鱼水域", "掉落旗帜",
    "小游戏", "保留类型 2", "占领点",   "光环生成器", "副本难度", "理发椅",   "可破坏建筑", "公会银行", "活板门"};

// The type's Chinese name, or the number as decimal text outside the table.
std::string gameObjectTypeLabel(std::int64_t type);

struct BriefGameObjectTemplateEntity {
  ZELK_LIST_ROW_FIELDS(BriefGameObjectTemplateEntity, ZELK_BRIEF_GAME_OBJECT_TEMPLATE_FIELDS)

  const std::string& displayName() const { return localeName.empty() ? name : localeName; }
  std::string typeLabel() const { return gameObjectTypeLabel(type); }
};

struct GameObjectTemplateFilter {
  ZELK_FILTER_FIELDS(GameObjectTemplateFilter, ZELK_GAME_OBJECT_TEMPLATE_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_GAME_OBJECT_TEMPLATE_FIELDS
#undef ZELK_BRIEF_GAME_OBJECT_TEMPLATE_FIELDS
#undef ZELK_GAME_OBJECT_TEMPLATE_FILTER_FIELDS
