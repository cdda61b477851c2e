// Records of zelk.dbc_faction, the client's factions:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Builds the faction structs from field lists expanded inside them. The reputation columns are
// four parallel sets tied by their number: reputationRaceMask2 and reputationClassMask2 go with
// reputationBase2 and reputationFlags2. Mixing numbers would pair one slot's base value with
// another slot's races and classes. The parent faction columns come in twos in the same way, with
// Float modifiers and Int caps.
#define ZELK_DBC_FACTION_FIELDS(F) \
  F(id, "ID", Int, 0)                                        \
  F(reputationIndex, "ReputationIndex", Int, 0)              \
  F(reputationRaceMask0, "ReputationRaceMask0", Int, 0)      \
  F(reputationRaceMask1, "ReputationRaceMask1", Int, 0)      \
  F(reputationRaceMask2, "ReputationRaceMask2", Int, 0)      \
  F(reputationRaceMask3, "ReputationRaceMask3", Int, 0)      \
  F(reputationClassMask0, "ReputationClassMask0", Int, 0)    \
  F(reputationClassMask1, "ReputationClassMask1", Int, 0)    \
  F(reputationClassMask2, "ReputationClassMask2", Int, 0)    \
  F(reputationClassMask3, "ReputationClassMask3", Int, 0)    \
  F(reputationBase0, "ReputationBase0", Int, 0)              \
  F(reputationBase1, "ReputationBase1", Int, 0)              \
  F(reputationBase2, "ReputationBase2", Int, 0)              \
  F(reputationBase3, "ReputationBase3", Int, 0)              \
  F(reputationFlags0, "ReputationFlags0", Int, 0)            \
  F(reputationFlags1, "ReputationFlags1", Int, 0)            \
  F(reputationFlags2, "ReputationFlags2", Int, 0)            \
  F(reputationFlags3, "ReputationFlags3", Int, 0)            \
  F(parentFactionId, "ParentFactionID", Int, 0)              \
  F(parentFactionMod0, "ParentFactionMod0", Float, 0.0)      \
  F(parentFactionMod1, "ParentFactionMod1", Float, 0.0)      \
  F(parentFactionCap0, "ParentFactionCap0", Int, 0)          \
  F(parentFactionCap1, "ParentFactionCap1", Int, 0)          \
  ZELK_LOCALE_FIELDS(F, nameLang, "Name_lang")               \
  F(nameLangFlags, "Name_lang_Flags", Int, 0)                \
  ZELK_LOCALE_FIELDS(F, descriptionLang, "Description_lang") \
  F(descriptionLangFlags, "Description_lang_Flags", Int, 0)

// Takes the zhCN name and description by their full column names, where the full list gets its
// locale columns through ZELK_LOCALE_FIELDS. If the locale column naming changes, these two
// strings have to be changed by hand as well.
#define ZELK_BRIEF_DBC_FACTION_FIELDS(F) \
  F(id, "ID", Int, 0)                                       \
  F(nameLangZhCN, "Name_lang_zhCN", Text, "")               \
  F(descriptionLangZhCN, "Description_lang_zhCN", Text, "")

// name is a single search text, while the full row has a name column per locale; the filter itself
// doesn't say which of them is searched.
#define ZELK_DBC_FACTION_FILTER_FIELDS(F) F(id, Text) F(name, Text)

namespace zelk {

struct DbcFactionEntity {
  ZELK_RECORD_FIELDS(DbcFactionEntity, ZELK_DBC_FACTION_FIELDS)
};

struct BriefDbcFactionEntity {
  ZELK_LIST_ROW_FIELDS(BriefDbcFactionEntity, ZELK_BRIEF_DBC_FACTION_FIELDS)
};

struct DbcFactionFilter {
  ZELK_FILTER_FIELDS(DbcFactionFilter, ZELK_DBC_FACTION_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_DBC_FACTION_FIELDS
#undef ZELK_BRIEF_DBC_FACTION_FIELDS
#undef ZELK_DBC_FACTION_FILTER_FIELDS
