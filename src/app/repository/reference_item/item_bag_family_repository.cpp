// The description of zelk.dbc_item_bag_family that the generic lookup queries are built from.
#include "repository/reference_item/item_bag_family_repository.hpp"

namespace zelk {

const LookupSpec<NoFilter>& ItemBagFamilyRepository::spec() {
  static const LookupSpec<NoFilter> kSpec{
      .table = "zelk.dbc_item_bag_family",
  };
  return kSpec;
}

ItemBagFamilyRepository::ItemBagFamilyRepository() : LookupRepository(spec()) {}

}  // namespace zelk
