// The description of zelk.dbc_area_table and its second allocated column:
// a new or copied area takes the next ID and the next exploration bit.
#include "repository/dbc_achievement/area_table_repository.hpp"

namespace zelk {

DbcTableSpec<AreaTableFilter> AreaTableRepository::spec() {
  return {
      .table = "zelk.dbc_area_table",
      .list =
          {
              .table = "zelk.dbc_area_table",
              .briefColumns = {"ID", "ContinentID", "ZoneMusic", "ExplorationLevel", "AreaName_lang_zhCN",
                               "MinElevation"},
              .conditions = {idCondition(&AreaTableFilter::id, "ID"),
                             likeCondition(&AreaTableFilter::name, "AreaName_lang_zhCN")},
              .pageOrder = "ID",
              .loadAllOrder = "ID",
          },
  };
}

AreaTableRepository::AreaTableRepository() : DbcTableRepository(spec()) {}

bool AreaTableRepository::isAreaBitAvailable(std::int64_t areaBit, std::optional<std::int64_t> excludeId) const {
  auto query = quib().table("zelk.dbc_area_table");
  query.where("AreaBit", areaBit);
  if (excludeId) query.where("ID", *excludeId, "!=");
  return query.count() == 0;
}

AreaTableEntity AreaTableRepository::withNewKeys(AreaTableEntity record) const {
  record.id = nextId();
  record.areaBit = nextMaxPlusOne("zelk.dbc_area_table", "AreaBit");
  return record;
}

}  // namespace zelk
