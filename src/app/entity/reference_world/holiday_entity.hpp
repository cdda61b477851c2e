// Records of zelk.dbc_holidays, the client's holidays:
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Builds the holiday structs from field lists that the record and list-row macros expand. The
// repeated columns are flat numbered members with different counts: ten durations (0 to 9),
// twenty-six dates (0 to 25) and ten calendar flags (0 to 9). A date number therefore can't be
// used as a duration or calendar flag number, since date10 and above have no counterpart there.
// There is no filter list because the search type is an alias of a shared one.
#define ZELK_HOLIDAY_FIELDS(F) \
  F(id, "ID", Int, 0)                                     \
  F(duration0, "Duration0", Int, 0)                       \
  F(duration1, "Duration1", Int, 0)                       \
  F(duration2, "Duration2", Int, 0)                       \
  F(duration3, "Duration3", Int, 0)                       \
  F(duration4, "Duration4", Int, 0)                       \
  F(duration5, "Duration5", Int, 0)                       \
  F(duration6, "Duration6", Int, 0)                       \
  F(duration7, "Duration7", Int, 0)                       \
  F(duration8, "Duration8", Int, 0)                       \
  F(duration9, "Duration9", Int, 0)                       \
  F(date0, "Date0", Int, 0)                               \
  F(date1, "Date1", Int, 0)                               \
  F(date2, "Date2", Int, 0)                               \
  F(date3, "Date3", Int, 0)                               \
  F(date4, "Date4", Int, 0)                               \
  F(date5, "Date5", Int, 0)                               \
  F(date6, "Date6", Int, 0)                               \
  F(date7, "Date7", Int, 0)                               \
  F(date8, "Date8", Int, 0)                               \
  F(date9, "Date9", Int, 0)                               \
  F(date10, "Date10", Int, 0)                             \
  F(date11, "Date11", Int, 0)                             \
  F(date12, "Date12", Int, 0)                             \
  F(date13, "Date13", Int, 0)                             \
  F(date14, "Date14", Int, 0)                             \
  F(date15, "Date15", Int, 0)                             \
  F(date16, "Date16", Int, 0)                             \
  F(date17, "Date17", Int, 0)                             \
  F(date18, "Date18", Int, 0)                             \
  F(date19, "Date19", Int, 0)                             \
  F(date20, "Date20", Int, 0)                             \
  F(date21, "Date21", Int, 0)                             \
  F(date22, "Date22", Int, 0)                             \
  F(date23, "Date23", Int, 0)                             \
  F(date24, "Date24", Int, 0)                             \
  F(date25, "Date25", Int, 0)                             \
  F(region, "Region", Int, 0)                             \
  F(looping, "Looping", Int, 0)                           \
  F(calendarFlags0, "CalendarFlags0", Int, 0)             \
  F(calendarFlags1, "CalendarFlags1", Int, 0)             \
  F(calendarFlags2, "CalendarFlags2", Int, 0)             \
  F(calendarFlags3, "CalendarFlags3", Int, 0)             \
  F(calendarFlags4, "CalendarFlags4", Int, 0)             \
  F(calendarFlags5, "CalendarFlags5", Int, 0)             \
  F(calendarFlags6, "CalendarFlags6", Int, 0)             \
  F(calendarFlags7, "CalendarFlags7", Int, 0)             \
  F(calendarFlags8, "CalendarFlags8", Int, 0)             \
  F(calendarFlags9, "CalendarFlags9", Int, 0)             \
  F(holidayNameId, "HolidayNameID", Int, 0)               \
  F(holidayDescriptionId, "HolidayDescriptionID", Int, 0) \
  F(textureFileName, "TextureFileName", Text, "")         \
  F(priority, "Priority", Int, 0)                         \
  F(calendarFilterType, "CalendarFilterType", Int, 0)     \
  F(flags, "Flags", Int, 0)

// holidayNameId is a number, not a text, so the holiday's name has to be looked up elsewhere
// before it can be shown. The texture file name is the one text in the row, and it may be empty.
#define ZELK_BRIEF_HOLIDAY_FIELDS(F) \
  F(id, "ID", Int, 0)                             \
  F(holidayNameId, "HolidayNameID", Int, 0)       \
  F(textureFileName, "TextureFileName", Text, "")

namespace zelk {

// calendarFlags0 to calendarFlags9 and flags are separate columns, so testing a bit in one says
// nothing about the other. The dates are plain Int values as stored, and nothing here unpacks them
// into day, month or year. Name and description are both held as ids.
struct HolidayEntity {
  ZELK_RECORD_FIELDS(HolidayEntity, ZELK_HOLIDAY_FIELDS)
};

// Has no dates, durations or region, so code that works out when a holiday runs needs the full
// row. A column added to the full list doesn't show up here until it is added to the brief list
// too.
struct BriefHolidayEntity {
  ZELK_LIST_ROW_FIELDS(BriefHolidayEntity, ZELK_BRIEF_HOLIDAY_FIELDS)
};

// Searched by id alone.
using HolidayFilter = IdOnlyFilter;

}  // namespace zelk

#undef ZELK_HOLIDAY_FIELDS
#undef ZELK_BRIEF_HOLIDAY_FIELDS
