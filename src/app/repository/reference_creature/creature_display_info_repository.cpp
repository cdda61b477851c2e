// The description of zelk.dbc_creature_display_info that the generic lookup queries are built from.
#include "repository/reference_creature/creature_display_info_repository.hpp"

namespace zelk {

const LookupSpec<CreatureDisplayInfoFilter>& CreatureDisplayInfoRepository::spec() {
  // ModelName belongs to the joined model data, so both the modelName column and the name filter
  // depend on the cmd join. Both tables have an ID column, which is why the ID is qualified in the
  // columns, the filter and the page order.
  static const LookupSpec<CreatureDisplayInfoFilter> kSpec{
      .table = "zelk.dbc_creature_display_info",
      .alias = "cdi",
      .briefColumns = {"cdi.ID", "cdi.ModelID", "cdi.CreatureModelScale", "cdi.SizeClass", "cdi.BloodID",
                       "cmd.ModelName as modelName"},
      .joins = {{"zelk.dbc_creature_model_data as cmd", "cdi.ModelID", "cmd.ID"}},
      .conditions = {idCondition(&CreatureDisplayInfoFilter::id, "cdi.ID", "ID"),
                     likeCondition(&CreatureDisplayInfoFilter::modelName, "cmd.ModelName", true)},
      .pageOrder = "cdi.ID",
  };
  return kSpec;
}

CreatureDisplayInfoRepository::CreatureDisplayInfoRepository() : LookupRepository(spec()) {}

}  // namespace zelk
