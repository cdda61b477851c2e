// The description of zelk.dbc_talent. Its spell search compares every rank
// column with the same number; a spell text that is no number matches no
// talent, rather than every talent with an empty rank.
#include "repository/dbc_achievement/talent_repository.hpp"

#include <optional>
#include <string>

#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/util/field_value_util.hpp"

namespace zelk {

namespace {

std::optional<std::int64_t> spellNumber(std::string_view text) {
  if (trimText(text).empty()) return std::nullopt;
  try {
    return parseIntField(text);
  } catch (const FormatException&) {
    return std::nullopt;
  }
}

void whereSpellRank(quib::QueryBuilder& query, const TalentFilter& filter) {
  if (filter.spell.empty()) return;
  const auto number = spellNumber(filter.spell);
  if (!number) {
    query.whereRaw("0 = 1");
    return;
  }
  query.whereNested([&](quib::QueryBuilder& group) {
    group.where("SpellRank0", *number);
    for (int rank = 1; rank <= 8; ++rank) group.orWhere("SpellRank" + std::to_string(rank), *number);
  });
}

}  // namespace

DbcTableSpec<TalentFilter> TalentRepository::spec() {
  return {
      .table = "zelk.dbc_talent",
      .list =
          {
              .table = "zelk.dbc_talent",
              .briefColumns = {"ID", "TabID", "TierID", "ColumnIndex", "SpellRank0"},
              .conditions = {idCondition(&TalentFilter::id, "ID")},
              .pageOrder = "ID",
              .loadAllOrder = "ID",
          },
      .extraFilter = whereSpellRank,
  };
}

TalentRepository::TalentRepository() : DbcTableRepository(spec()) {}

}  // namespace zelk
