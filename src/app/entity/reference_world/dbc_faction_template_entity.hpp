// Records of zelk.dbc_faction_template, the client's faction templates:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include <string>

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Builds the faction template structs from field lists and adds one method, which picks the name
// to show for a list row. A template refers to its faction by number and has no name column of its
// own. The names therefore exist only in the list row, not in the full row.
#define ZELK_DBC_FACTION_TEMPLATE_FIELDS(F) \
  F(id, "ID", Int, 0)                     \
  F(faction, "Faction", Int, 0)           \
  F(flags, "Flags", Int, 0)               \
  F(factionGroup, "FactionGroup", Int, 0) \
  F(friendGroup, "FriendGroup", Int, 0)   \
  F(enemyGroup, "EnemyGroup", Int, 0)     \
  F(enemies0, "Enemies0", Int, 0)         \
  F(enemies1, "Enemies1", Int, 0)         \
  F(enemies2, "Enemies2", Int, 0)         \
  F(enemies3, "Enemies3", Int, 0)         \
  F(friend0, "Friend0", Int, 0)           \
  F(friend1, "Friend1", Int, 0)           \
  F(friend2, "Friend2", Int, 0)           \
  F(friend3, "Friend3", Int, 0)

// The last two entries aren't columns of the full list, so the query behind a list row has to
// supply them under exactly these names, for example as aliases on a joined faction row.
#define ZELK_BRIEF_DBC_FACTION_TEMPLATE_FIELDS(F) \
  F(id, "ID", Int, 0)                             \
  F(faction, "Faction", Int, 0)                   \
  F(flags, "Flags", Int, 0)                       \
  F(factionGroup, "FactionGroup", Int, 0)         \
  F(friendGroup, "FriendGroup", Int, 0)           \
  F(enemyGroup, "EnemyGroup", Int, 0)             \
  F(factionNameZhCN, "factionNameZhCN", Text, "") \
  F(factionNameEnUS, "factionNameEnUS", Text, "")

#define ZELK_DBC_FACTION_TEMPLATE_FILTER_FIELDS(F) F(id, Text) F(faction, Text) F(name, Text)

namespace zelk {

struct DbcFactionTemplateEntity {
  ZELK_RECORD_FIELDS(DbcFactionTemplateEntity, ZELK_DBC_FACTION_TEMPLATE_FIELDS)
};

// displayName() returns a reference to one of the row's own strings, so it must not be kept longer
// than the row. With zhCN empty and enUS "Horde" it gives "Horde"; with both empty it gives an
// empty string, so a caller may want to fall back on the id.
struct BriefDbcFactionTemplateEntity {
  ZELK_LIST_ROW_FIELDS(BriefDbcFactionTemplateEntity, ZELK_BRIEF_DBC_FACTION_TEMPLATE_FIELDS)
  // The faction's zhCN name, or its enUS name when the zhCN one is empty.
  const std::string& displayName() const { return factionNameZhCN.empty() ? factionNameEnUS : factionNameZhCN; }
};

struct DbcFactionTemplateFilter {
  ZELK_FILTER_FIELDS(DbcFactionTemplateFilter, ZELK_DBC_FACTION_TEMPLATE_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_DBC_FACTION_TEMPLATE_FIELDS
#undef ZELK_BRIEF_DBC_FACTION_TEMPLATE_FIELDS
#undef ZELK_DBC_FACTION_TEMPLATE_FILTER_FIELDS
