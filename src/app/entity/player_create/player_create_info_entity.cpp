/*
 * Turns the numbers and masks of the player creation data into display names. Fixed option tables
 * pair numbers with names, and the mask flags are derived from the race and class tables through
 * playerMaskBit, so a name is written in one place. Single values are looked up in the tables,
 * while masks go to flagMaskLabel with the derived flags. Each table is built on first use and
 * then shared by reference.
 */
#include "entity/player_create/player_create_info_entity.hpp"

#include <stdexcept>

namespace zelk {

namespace {

// Scans linearly, as the tables are short and their numbers have gaps, so a number cannot serve as
// an index.
QString nameOr(const PlayerNameOptions& options, std::int64_t value) {
  for (const auto& [number, name] : options) {
    if (number == value) return name;
  }
  return QString::number(value);
}

}  // namespace

const PlayerNameOptions& kPlayerRaceOptions() {
  static const PlayerNameOptions options{
      {1, QStringLiteral("人类")},   {2, QStringLiteral("兽人")}, {3, QStringLiteral("矮人")},
      {4, QStringLiteral("暗夜精灵")}, {5, QStringLiteral("亡灵")}, {6, QStringLiteral("牛头人")},
      {7, QStringLiteral("侏儒")},   {8, QStringLiteral("巨魔")}, {10, QStringLiteral("血精灵")},
      {11, QStringLiteral("德莱尼")},
  };
  return options;
}

const PlayerNameOptions& kPlayerClassOptions() {
  static const PlayerNameOptions options{
      {1, QStringLiteral("战士")}, {2, QStringLiteral("圣骑士")},  {3, QStringLiteral("猎人")},
      {4, QStringLiteral("盗贼")}, {5, QStringLiteral("牧师")},    {6, QStringLiteral("死亡骑士")},
      {7, QStringLiteral("萨满")}, {8, QStringLiteral("法师")},    {9, QStringLiteral("术士")},
      {11, QStringLiteral("德鲁伊")},
  };
  return options;
}

namespace {

// The flag of each named number: bit n - 1.
std::vector<FlagItem> maskFlagsOf(const PlayerNameOptions& options) {
  // Keeps the order of the options. Number 11 becomes flag 1024; a number below 1 would make
  // playerMaskBit throw here.
  std::vector<FlagItem> flags;
  for (const auto& [number, name] : options) flags.push_back({static_cast<qint64>(playerMaskBit(number)), name, {}});
  return flags;
}

}  // namespace

const std::vector<FlagItem>& kPlayerRaceMaskFlags() {
  // Calling the options function during this first use guarantees that the names exist before the
  // flags are built.
  static const std::vector<FlagItem> flags = maskFlagsOf(kPlayerRaceOptions());
  return flags;
}

const std::vector<FlagItem>& kPlayerClassMaskFlags() {
  static const std::vector<FlagItem> flags = maskFlagsOf(kPlayerClassOptions());
  return flags;
}

QString playerRaceLabel(std::int64_t race) { return nameOr(kPlayerRaceOptions(), race); }
QString playerClassLabel(std::int64_t class_) { return nameOr(kPlayerClassOptions(), class_); }
QString playerRaceMaskLabel(std::int64_t mask) { return flagMaskLabel(mask, kPlayerRaceMaskFlags()); }
QString playerClassMaskLabel(std::int64_t mask) { return flagMaskLabel(mask, kPlayerClassMaskFlags()); }

// Types are matched as whole values, not as bits: 65 has its own name and is not split into 64 and
// 1.
const PlayerNameOptions& kActionButtonTypeOptions() {
  static const PlayerNameOptions options{
      {0, QStringLiteral("法术")}, {1, QStringLiteral("点击动作")}, {32, QStringLiteral("装备方案")},
      {64, QStringLiteral("宏")},  {65, QStringLiteral("角色宏")},  {128, QStringLiteral("物品")},
  };
  return options;
}

QString actionButtonTypeLabel(std::int64_t type) { return nameOr(kActionButtonTypeOptions(), type); }

std::uint64_t playerMaskBit(std::int64_t n) {
  // Must precede the shift: n - 1 would be negative and turn into a huge unsigned count.
  if (n < 1) throw std::invalid_argument("race or class number below 1 has no mask bit");
  // Shifting a 64-bit value by 64 or more is undefined in C++.
  if (n > 64) return 0;
  return std::uint64_t{1} << static_cast<unsigned>(n - 1);
}

}  // namespace zelk
