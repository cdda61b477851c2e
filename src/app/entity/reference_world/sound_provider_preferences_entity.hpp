// Records of zelk.dbc_sound_provider_preferences, the client's sound provider preferences (EAX parameters):
// the full row, the picker's list row and its filter. Read-only values built from result rows.
#pragma once

#include "entity/zelk_filter.hpp"
#include "entity/zelk_record.hpp"

// Maps the sound provider table to a full record of 24 columns and a three-column list row, with
// two search texts beside them. Besides the id, description and flags, the columns are reverb
// settings grouped by the EAX generation in their names. The kinds are mixed within a generation:
// EAX2Room, EAX2Reflections and EAX2Reverb are Int, while the delays that go with the last two are
// Float. Changing a kind changes the member's type for the code that uses it.
#define ZELK_SOUND_PROVIDER_PREFERENCES_FIELDS(F) \
  F(id, "ID", Int, 0)                                                  \
  F(description, "Description", Text, "")                              \
  F(flags, "Flags", Int, 0)                                            \
  F(eaxEnvironmentSelection, "EAXEnvironmentSelection", Int, 0)        \
  F(eaxDecayTime, "EAXDecayTime", Float, 0.0)                          \
  F(eax2EnvironmentSize, "EAX2EnvironmentSize", Float, 0.0)            \
  F(eax2EnvironmentDiffusion, "EAX2EnvironmentDiffusion", Float, 0.0)  \
  F(eax2Room, "EAX2Room", Int, 0)                                      \
  F(eax2RoomHf, "EAX2RoomHF", Int, 0)                                  \
  F(eax2DecayHfRatio, "EAX2DecayHFRatio", Float, 0.0)                  \
  F(eax2Reflections, "EAX2Reflections", Int, 0)                        \
  F(eax2ReflectionsDelay, "EAX2ReflectionsDelay", Float, 0.0)          \
  F(eax2Reverb, "EAX2Reverb", Int, 0)                                  \
  F(eax2ReverbDelay, "EAX2ReverbDelay", Float, 0.0)                    \
  F(eax2RoomRolloff, "EAX2RoomRolloff", Float, 0.0)                    \
  F(eax2AirAbsorption, "EAX2AirAbsorption", Float, 0.0)                \
  F(eax3RoomLf, "EAX3RoomLF", Int, 0)                                  \
  F(eax3DecayLfRatio, "EAX3DecayLFRatio", Float, 0.0)                  \
  F(eax3EchoTime, "EAX3EchoTime", Float, 0.0)                          \
  F(eax3EchoDepth, "EAX3EchoDepth", Float, 0.0)                        \
  F(eax3ModulationTime, "EAX3ModulationTime", Float, 0.0)              \
  F(eax3ModulationDepth, "EAX3ModulationDepth", Float, 0.0)            \
  F(eax3HfReference, "EAX3HFReference", Float, 0.0)                    \
  F(eax3LfReference, "EAX3LFReference", Float, 0.0)

// Leaves out the EAX settings, so a list row can identify a preference set but not describe its
// sound; that needs the full record.
#define ZELK_BRIEF_SOUND_PROVIDER_PREFERENCES_FIELDS(F) \
  F(id, "ID", Int, 0)                     \
  F(description, "Description", Text, "") \
  F(flags, "Flags", Int, 0)

// description is the one text column of the table, which makes it the only thing besides the id
// that a user could recognise and type.
#define ZELK_SOUND_PROVIDER_PREFERENCES_FILTER_FIELDS(F) F(id, Text) F(description, Text)

namespace zelk {

// Member names soften the capitals of the columns: eax2RoomHf belongs to EAX2RoomHF and
// eax3LfReference to EAX3LFReference. Search for the quoted form when tracing a column.
struct SoundProviderPreferencesEntity {
  ZELK_RECORD_FIELDS(SoundProviderPreferencesEntity, ZELK_SOUND_PROVIDER_PREFERENCES_FIELDS)
};

// These rows stay small by design of the list, with one text and two numbers each.
struct BriefSoundProviderPreferencesEntity {
  ZELK_LIST_ROW_FIELDS(BriefSoundProviderPreferencesEntity, ZELK_BRIEF_SOUND_PROVIDER_PREFERENCES_FIELDS)
};

// Both texts are independent members; how they combine when both are filled in is up to the query
// code.
struct SoundProviderPreferencesFilter {
  ZELK_FILTER_FIELDS(SoundProviderPreferencesFilter, ZELK_SOUND_PROVIDER_PREFERENCES_FILTER_FIELDS)
};

}  // namespace zelk

#undef ZELK_SOUND_PROVIDER_PREFERENCES_FIELDS
#undef ZELK_BRIEF_SOUND_PROVIDER_PREFERENCES_FIELDS
#undef ZELK_SOUND_PROVIDER_PREFERENCES_FILTER_FIELDS
