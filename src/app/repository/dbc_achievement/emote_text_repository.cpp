// The description of zelk.dbc_emotes_text; a copy of a missing row names the table.
#include "repository/dbc_achievement/emote_text_repository.hpp"

namespace zelk {

DbcTableSpec<EmoteTextFilter> EmoteTextRepository::spec() {
  return {
      .table = "zelk.dbc_emotes_text",
      .list =
          {
              .table = "zelk.dbc_emotes_text",
              .briefColumns = {"ID", "Name", "EmoteID"},
              .conditions = {idCondition(&EmoteTextFilter::id, "ID"), likeCondition(&EmoteTextFilter::name, "Name")},
              .pageOrder = "ID",
              .loadAllOrder = "ID",
          },
      .copyMissingNamesTable = true,
  };
}

EmoteTextRepository::EmoteTextRepository() : DbcTableRepository(spec()) {}

}  // namespace zelk
