// The description of zelk.dbc_spell_duration: filtered by ID only.
#include "repository/spell/spell_duration_repository.hpp"

namespace zelk {

// The local static is built on the first call and shared afterwards. The constructor passes it to
// the base class, so it must not depend on any member of the object.
const LookupSpec<SpellDurationFilter>& SpellDurationRepository::spec() {
  static const LookupSpec<SpellDurationFilter> kSpec{
      .table = "zelk.dbc_spell_duration",
      .briefColumns = {"ID", "Duration", "DurationPerLevel", "MaxDuration"},
      .conditions = {idCondition(&SpellDurationFilter::id, "ID")},
  };
  return kSpec;
}

SpellDurationRepository::SpellDurationRepository() : LookupRepository(spec()) {}

}  // namespace zelk
