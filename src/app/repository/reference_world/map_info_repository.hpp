// Reads of zelk.dbc_map: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "entity/reference_world/map_info_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class MapInfoRepository : public LookupRepository<MapInfoEntity, BriefMapInfoEntity, MapInfoFilter> {
 public:
  MapInfoRepository();

  // nonInstanceableOnly leaves out the maps whose InstanceType is 1, 2, 3 or 4;
  // pass the same to the count and the page so that they agree.
  std::int64_t countMapInfos(const std::optional<MapInfoFilter>& filter = std::nullopt,
                             bool nonInstanceableOnly = false, AbsentClientTables* noted = nullptr) const;
  std::vector<BriefMapInfoEntity> getBriefMapInfos(const std::optional<MapInfoFilter>& filter, std::int64_t page,
                                                   bool nonInstanceableOnly = false, AbsentClientTables* noted = nullptr) const;
  ZELK_LOOKUP_ALL(getMapInfos)

  static const LookupSpec<MapInfoFilter>& spec();
};

}  // namespace zelk
