// Reads of zelk.dbc_cinematic_sequences: the picker's count and page of 50 list rows and the DBC export's load-all.
// Stateless; runs on the caller's (worker) thread.
#pragma once

#include "entity/reference_world/cinematic_sequence_entity.hpp"
#include "repository/lookup_repository.hpp"

namespace zelk {

class CinematicSequenceRepository
    : public LookupRepository<CinematicSequenceEntity, BriefCinematicSequenceEntity, CinematicSequenceFilter> {
 public:
  CinematicSequenceRepository();

  ZELK_LOOKUP_READS(countCinematicSequences, getBriefCinematicSequences, getCinematicSequences)

  static const LookupSpec<CinematicSequenceFilter>& spec();
};

}  // namespace zelk
