// Records of zelk.dbc_taxi_path, the client's taxi paths:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

#define ZELK_TAXI_PATH_FIELDS(F) \
  F(id, "ID", Int, 0)                     \
  F(fromTaxiNode, "FromTaxiNode", Int, 0) \
  F(toTaxiNode, "ToTaxiNode", Int, 0)     \
  F(cost, "Cost", Int, 0)

#define ZELK_BRIEF_TAXI_PATH_FIELDS(F) \
  F(id, "ID", Int, 0)                     \
  F(fromTaxiNode, "FromTaxiNode", Int, 0) \
  F(toTaxiNode, "ToTaxiNode", Int, 0)     \
  F(cost, "Cost", Int, 0)

namespace zelk {

struct TaxiPathEntity {
  ZELK_RECORD_FIELDS(TaxiPathEntity, ZELK_TAXI_PATH_FIELDS)
};

struct BriefTaxiPathEntity {
  ZELK_LIST_ROW_FIELDS(BriefTaxiPathEntity, ZELK_BRIEF_TAXI_PATH_FIELDS)
};

// Searched by id alone.
using TaxiPathFilter = IdOnlyFilter;

}  // namespace zelk

#undef ZELK_TAXI_PATH_FIELDS
#undef ZELK_BRIEF_TAXI_PATH_FIELDS
