// Reads of zelk.dbc_holidays: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_world/holiday_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class HolidayRepository : public LookupRepository<HolidayEntity, BriefHolidayEntity, HolidayFilter> {
 public:
  HolidayRepository();

  ZELK_LOOKUP_READS(countHolidays, getBriefHolidays, getHolidays)

  static const LookupSpec<HolidayFilter>& spec();
};

}  // namespace zelk
