// Client files number their runs of columns from 0 (Reagent0 .. Reagent7,
// Effect0 .. Effect2); a run is named by its last number:
//   ZELK_DBC_RUN(F, 7, reagent, "Reagent", Int, 0) gives reagent0 "Reagent0" .. reagent7 "Reagent7".
// LAST is a literal from 1 to 24; the members after the first come from ZELK_NUMBERED_FIELDS.
#pragma once

#include "entity/zelk_record.hpp"

#define ZELK_DBC_RUN(F, LAST, member, column, Kind, default_) \
  F(member##0, column "0", Kind, default_) ZELK_NUMBERED_FIELDS(F, LAST, member, column, Kind, default_)
