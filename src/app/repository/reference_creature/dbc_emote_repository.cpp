// The description of zelk.dbc_emotes that the generic lookup queries are built from.
#include "repository/reference_creature/dbc_emote_repository.hpp"

namespace zelk {

const LookupSpec<DbcEmoteFilter>& DbcEmoteRepository::spec() {
  static const LookupSpec<DbcEmoteFilter> kSpec{
      .table = "zelk.dbc_emotes",
      .briefColumns = {"ID", "EmoteSlashCommand", "AnimID"},
      .conditions = {idCondition(&DbcEmoteFilter::id, "ID"),
                     likeCondition(&DbcEmoteFilter::command, "EmoteSlashCommand")},
  };
  return kSpec;
}

DbcEmoteRepository::DbcEmoteRepository() : LookupRepository(spec()) {}

}  // namespace zelk
