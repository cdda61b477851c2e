// The description of zelk.dbc_map that the generic lookup queries are built from.
#include "repository/reference_world/map_info_repository.hpp"

namespace zelk {

const LookupSpec<MapInfoFilter>& MapInfoRepository::spec() {
  static const LookupSpec<MapInfoFilter> kSpec{
      .table = "zelk.dbc_map",
      .briefColumns = {"ID", "MapName_lang_zhCN", "InstanceType", "PVP"},
      .conditions = {idCondition(&MapInfoFilter::id, "ID"), likeCondition(&MapInfoFilter::name, "MapName_lang_zhCN")},
  };
  return kSpec;
}

MapInfoRepository::MapInfoRepository() : LookupRepository(spec()) {}

namespace {

// The instanced map kinds: dungeon, raid, battleground and arena.
void excludeInstances(quib::QueryBuilder& query) {
  // Kinds are excluded rather than 0 being selected, so a map with an InstanceType outside the
  // list, such as 0 or 5, stays in.
  query.whereNotIn("InstanceType", std::vector<std::int64_t>{1, 2, 3, 4});
}

}  // namespace

// The restriction is a flag of the call and not a field of the filter, so it travels as an Extra
// beside it; an empty Extra stands for no restriction.
std::int64_t MapInfoRepository::countMapInfos(const std::optional<MapInfoFilter>& filter,
                                              bool nonInstanceableOnly, AbsentClientTables* noted) const {
  return countRows(filter, nonInstanceableOnly ? Extra(excludeInstances) : Extra(), noted);
}

// Picks its Extra by the same test as countMapInfos; change both together, or the total will no
// longer match the rows that can be paged through.
std::vector<BriefMapInfoEntity> MapInfoRepository::getBriefMapInfos(const std::optional<MapInfoFilter>& filter,
                                                                    std::int64_t page, bool nonInstanceableOnly, AbsentClientTables* noted) const {
  return pageRows(filter, page, nonInstanceableOnly ? Extra(excludeInstances) : Extra(), noted);
}

}  // namespace zelk
