// The description of creature_immunities that the generic lookup queries are built from.
#include "repository/reference_creature/creature_immunity_repository.hpp"

namespace zelk {

const LookupSpec<CreatureImmunityFilter>& CreatureImmunityRepository::spec() {
  static const LookupSpec<CreatureImmunityFilter> kSpec{
      .table = "creature_immunities",
      .briefColumns = {"ID", "SchoolMask", "MechanicsMask", "ImmuneAoE", "ImmuneChain", "Comment"},
      .conditions = {idCondition(&CreatureImmunityFilter::id, "ID"),
                     likeCondition(&CreatureImmunityFilter::comment, "Comment")},
  };
  return kSpec;
}

CreatureImmunityRepository::CreatureImmunityRepository() : LookupRepository(spec()) {}

}  // namespace zelk
