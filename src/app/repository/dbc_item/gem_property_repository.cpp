// The description of zelk.dbc_gem_properties; the ID box is compared as typed.
#include "repository/dbc_item/gem_property_repository.hpp"

namespace zelk {

DbcTableSpec<GemPropertyFilter> GemPropertyRepository::spec() {
  return {
      .table = "zelk.dbc_gem_properties",
      .list =
          {
              .table = "zelk.dbc_gem_properties",
              .briefColumns = {"`ID`", "`Enchant_ID`", "`Maxcount_inv`", "`Maxcount_item`", "`Type`"},
              .conditions = {asTypedCondition(&GemPropertyFilter::id, "`ID`")},
              .pageOrder = "`ID`",
              .loadAllOrder = "`ID`",
          },
  };
}

GemPropertyRepository::GemPropertyRepository() : DbcTableRepository(spec()) {}

}  // namespace zelk
