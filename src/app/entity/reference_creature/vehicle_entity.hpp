// Records of zelk.dbc_vehicle, the client's vehicle kinds (seats, camera and missile targeting):
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Numbered members count from 0: seats run from seatID0 to seatID7, power displays from 0 to 2,
// and impact radii and models from 0 to 1. Each is a separate member, not an array element, so
// code that walks the seats has to name all eight. Related entries are not always neighbours:
// cameraYawOffset stands apart from cameraPitchOffset, and msslTrgtImpactTexRadius from the other
// impact entries, so search by name before adding one.
#define ZELK_VEHICLE_FIELDS(F) \
  F(id, "ID", Int, 0)                                                \
  F(flags, "Flags", Int, 0)                                          \
  F(turnSpeed, "TurnSpeed", Float, 0.0)                              \
  F(pitchSpeed, "PitchSpeed", Float, 0.0)                            \
  F(pitchMin, "PitchMin", Float, 0.0)                                \
  F(pitchMax, "PitchMax", Float, 0.0)                                \
  F(seatID0, "SeatID0", Int, 0)                                      \
  F(seatID1, "SeatID1", Int, 0)                                      \
  F(seatID2, "SeatID2", Int, 0)                                      \
  F(seatID3, "SeatID3", Int, 0)                                      \
  F(seatID4, "SeatID4", Int, 0)                                      \
  F(seatID5, "SeatID5", Int, 0)                                      \
  F(seatID6, "SeatID6", Int, 0)                                      \
  F(seatID7, "SeatID7", Int, 0)                                      \
  F(mouseLookOffsetPitch, "MouseLookOffsetPitch", Float, 0.0)        \
  F(cameraFadeDistScalarMin, "CameraFadeDistScalarMin", Float, 0.0)  \
  F(cameraFadeDistScalarMax, "CameraFadeDistScalarMax", Float, 0.0)  \
  F(cameraPitchOffset, "CameraPitchOffset", Float, 0.0)              \
  F(facingLimitRight, "FacingLimitRight", Float, 0.0)                \
  F(facingLimitLeft, "FacingLimitLeft", Float, 0.0)                  \
  F(msslTrgtTurnLingering, "MsslTrgtTurnLingering", Float, 0.0)      \
  F(msslTrgtPitchLingering, "MsslTrgtPitchLingering", Float, 0.0)    \
  F(msslTrgtMouseLingering, "MsslTrgtMouseLingering", Float, 0.0)    \
  F(msslTrgtEndOpacity, "MsslTrgtEndOpacity", Float, 0.0)            \
  F(msslTrgtArcSpeed, "MsslTrgtArcSpeed", Float, 0.0)                \
  F(msslTrgtArcRepeat, "MsslTrgtArcRepeat", Float, 0.0)              \
  F(msslTrgtArcWidth, "MsslTrgtArcWidth", Float, 0.0)                \
  F(msslTrgtImpactRadius0, "MsslTrgtImpactRadius0", Float, 0.0)      \
  F(msslTrgtImpactRadius1, "MsslTrgtImpactRadius1", Float, 0.0)      \
  F(msslTrgtArcTexture, "MsslTrgtArcTexture", Text, "")              \
  F(msslTrgtImpactTexture, "MsslTrgtImpactTexture", Text, "")        \
  F(msslTrgtImpactModel0, "MsslTrgtImpactModel0", Text, "")          \
  F(msslTrgtImpactModel1, "MsslTrgtImpactModel1", Text, "")          \
  F(cameraYawOffset, "CameraYawOffset", Float, 0.0)                  \
  F(uiLocomotionType, "UiLocomotionType", Int, 0)                    \
  F(msslTrgtImpactTexRadius, "MsslTrgtImpactTexRadius", Float, 0.0)  \
  F(vehicleUIIndicatorID, "VehicleUIIndicatorID", Int, 0)            \
  F(powerDisplayID0, "PowerDisplayID0", Int, 0)                      \
  F(powerDisplayID1, "PowerDisplayID1", Int, 0)                      \
  F(powerDisplayID2, "PowerDisplayID2", Int, 0)

// These three entries repeat column, kind and default from the full list, so a change there has to
// be copied here. No name is joined in, which leaves the id as the only thing that tells two rows
// apart for certain.
#define ZELK_BRIEF_VEHICLE_FIELDS(F) \
  F(id, "ID", Int, 0)                    \
  F(flags, "Flags", Int, 0)              \
  F(turnSpeed, "TurnSpeed", Float, 0.0)

namespace zelk {

// Each default is zero or empty and no kind is nullable, so a seat id of 0 in a fresh record looks
// the same as a 0 that was read from the table.
struct VehicleEntity {
  ZELK_RECORD_FIELDS(VehicleEntity, ZELK_VEHICLE_FIELDS)
};

// Flags and TurnSpeed are there to be shown, not searched, because the filter below takes an id
// alone. Searching by either would need a filter struct with its own field list.
struct BriefVehicleEntity {
  ZELK_LIST_ROW_FIELDS(BriefVehicleEntity, ZELK_BRIEF_VEHICLE_FIELDS)
};

// Searched by id alone.
using VehicleFilter = IdOnlyFilter;

}  // namespace zelk

#undef ZELK_VEHICLE_FIELDS
#undef ZELK_BRIEF_VEHICLE_FIELDS
