/*
 * Turns the ten (stat type, bonus) slots of a scaling row into one line of text. formatStats asks
 * statEntries which slots count, then statTypeLabel for the name of each, which comes from a fixed
 * table. Nothing here keeps state between calls.
 */
#include "entity/dbc_quest_stat/scaling_stat_distribution_entity.hpp"

#include <string_view>

namespace zelk {

namespace {

struct StatName {
  std::int64_t type;
  std::string_view label;
};

// The types have gaps (2 and 8 to 11), so a label is found by comparing the type, not by position;
// type 8 comes out as "8".
constexpr StatName kStatNames[] = {
    {-1, "空槽"},
    {0, "法力值"},
    {1, "生命值"},
    {3, "敏捷"},
    {4, "力量"},
    {5, "智力"},
    {6, "精神"},
    {7, "耐力"},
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
    {40, "野性攻击强度（客户端兼容）"},
    {41, "法术治疗加成（已弃用）"},
    {42, "法术伤害加成（已弃用）"},
    {43, "法力回复"},
    {44, "护甲穿透等级"},
    {45, "法术强度"},
    {46, "生命回复"},
    {47, "法术穿透"},
    {48, "格挡值"},
};

}  // namespace

std::string statTypeLabel(std::int64_t statType) {
  for (const auto& name : kStatNames) {
    if (name.type == statType) return std::string(name.label);
  }
  return std::to_string(statType);
}

std::vector<std::pair<std::int64_t, std::int64_t>> statEntries(const StatSlots& statIds, const StatSlots& bonuses) {
  std::vector<std::pair<std::int64_t, std::int64_t>> out;
  for (std::size_t i = 0; i < statIds.size(); ++i) {
    // A positive type stays even with bonus 0: (7, 0) is kept, while (0, 0) and (-1, 5) are
    // dropped.
    if (statIds[i] < 0 || (statIds[i] == 0 && bonuses[i] == 0)) continue;
    out.emplace_back(statIds[i], bonuses[i]);
  }
  return out;
}

// Types 7, 0, 0 with bonuses 10, 5, 0 and -1 in the other slots give "耐力(10), 法力值(5)".
std::string formatStats(const StatSlots& statIds, const StatSlots& bonuses) {
  std::string text;
  for (const auto& [type, bonus] : statEntries(statIds, bonuses)) {
    if (!text.empty()) text += ", ";
    text += statTypeLabel(type) + "(" + std::to_string(bonus) + ")";
  }
  return text.empty() ? "-" : text;
}

}  // namespace zelk
