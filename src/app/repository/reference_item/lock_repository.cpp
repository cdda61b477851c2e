// The description of zelk.dbc_lock that the generic lookup queries are built from.
#include "repository/reference_item/lock_repository.hpp"

namespace zelk {

const LookupSpec<LockFilter>& LockRepository::spec() {
  static const LookupSpec<LockFilter> kSpec{
      .table = "zelk.dbc_lock",
      .briefColumns = {"ID", "Type0", "Index0", "Skill0"},
      .conditions = {idCondition(&LockFilter::id, "ID")},
  };
  return kSpec;
}

LockRepository::LockRepository() : LookupRepository(spec()) {}

}  // namespace zelk
