// The description of zelk.dbc_holidays that the generic lookup queries are built from.
#include "repository/reference_world/holiday_repository.hpp"

namespace zelk {

const LookupSpec<HolidayFilter>& HolidayRepository::spec() {
  static const LookupSpec<HolidayFilter> kSpec{
      .table = "zelk.dbc_holidays",
      .briefColumns = {"ID", "HolidayNameID", "TextureFileName"},
      .conditions = {idCondition(&HolidayFilter::id, "ID")},
  };
  return kSpec;
}

HolidayRepository::HolidayRepository() : LookupRepository(spec()) {}

}  // namespace zelk
