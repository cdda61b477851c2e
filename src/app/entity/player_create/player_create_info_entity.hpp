// Records of playercreateinfo (where a new character of one race and class
// starts), keyed by race and class, with the race and class names and the
// race and class mask flags that every page of the player creation data uses.
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "constant/flag_item.hpp"
#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_PLAYER_CREATE_INFO_FIELDS(F)    \
  F(race, "race", Int, 0)                    \
  F(class_, "class", Int, 0)                 \
  F(map, "map", Int, 0)                      \
  F(zone, "zone", Int, 0)                    \
  F(positionX, "position_x", Float, 0.0)     \
  F(positionY, "position_y", Float, 0.0)     \
  F(positionZ, "position_z", Float, 0.0)     \
  F(orientation, "orientation", Float, 0.0)

#define ZELK_PLAYER_CREATE_INFO_KEY_FIELDS(F) \
  F(race, "race", Int, 0)                     \
  F(class_, "class", Int, 0)

#define ZELK_PLAYER_CREATE_INFO_FILTER_FIELDS(F) F(race, Text) F(class_, Text)

namespace zelk {

struct PlayerCreateInfoKey {
  ZELK_RECORD_FIELDS(PlayerCreateInfoKey, ZELK_PLAYER_CREATE_INFO_KEY_FIELDS)
  template <class Row>
  static PlayerCreateInfoKey fromEntity(const Row& row) {
    return {row.race, row.class_};
  }
};

struct PlayerCreateInfoEntity {
  ZELK_RECORD_FIELDS(PlayerCreateInfoEntity, ZELK_PLAYER_CREATE_INFO_FIELDS)
};

struct BriefPlayerCreateInfoEntity {
  ZELK_LIST_ROW_FIELDS(BriefPlayerCreateInfoEntity, ZELK_PLAYER_CREATE_INFO_FIELDS)
  PlayerCreateInfoKey key() const { return PlayerCreateInfoKey::fromEntity(*this); }
};

// The race and class texts of the list's filter, as typed.
struct PlayerCreateInfoFilter {
  ZELK_FILTER_FIELDS(PlayerCreateInfoFilter, ZELK_PLAYER_CREATE_INFO_FILTER_FIELDS)
};

using PlayerNameOptions = std::vector<std::pair<qint64, QString>>;

// The playable races and classes by number, in menu order (no race 9, no class 10).
const PlayerNameOptions& kPlayerRaceOptions();
const PlayerNameOptions& kPlayerClassOptions();
// One bit per race or class (no item for race bit 256 or class bit 512).
const std::vector<FlagItem>& kPlayerRaceMaskFlags();
const std::vector<FlagItem>& kPlayerClassMaskFlags();

// The name of a race or class, or the number in decimal when it has none.
QString playerRaceLabel(std::int64_t race);
QString playerClassLabel(std::int64_t class_);
// The names of a mask's listed bits joined by ", ", or the mask in decimal.
QString playerRaceMaskLabel(std::int64_t mask);
QString playerClassMaskLabel(std::int64_t mask);

// The kinds of an action button (0 spell, 128 item, ...) and a type's name, or
// the number in decimal.
const PlayerNameOptions& kActionButtonTypeOptions();
QString actionButtonTypeLabel(std::int64_t type);

// The mask bit of race or class n: bit n - 1 for n from 1 to 64 (64 gives the
// top bit), 0 above 64; std::invalid_argument below 1. Unsigned, so bit 64 is
// well defined.
std::uint64_t playerMaskBit(std::int64_t n);

}  // namespace zelk

#undef ZELK_PLAYER_CREATE_INFO_FILTER_FIELDS
#undef ZELK_PLAYER_CREATE_INFO_KEY_FIELDS
#undef ZELK_PLAYER_CREATE_INFO_FIELDS
