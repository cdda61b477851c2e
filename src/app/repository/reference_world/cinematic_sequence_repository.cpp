// The description of zelk.dbc_cinematic_sequences that the generic lookup queries are built from.
#include "repository/reference_world/cinematic_sequence_repository.hpp"

namespace zelk {

const LookupSpec<CinematicSequenceFilter>& CinematicSequenceRepository::spec() {
  static const LookupSpec<CinematicSequenceFilter> kSpec{
      .table = "zelk.dbc_cinematic_sequences",
      .briefColumns = {"ID", "SoundID", "Camera0"},
      .conditions = {idCondition(&CinematicSequenceFilter::id, "ID")},
  };
  return kSpec;
}

CinematicSequenceRepository::CinematicSequenceRepository() : LookupRepository(spec()) {}

}  // namespace zelk
