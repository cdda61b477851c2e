#include "repository/text/npc_text_repository.hpp"

namespace zelk {

const TableSpec& NpcTextRepository::tableSpecOf() {
  static const TableSpec kSpec{.table = "npc_text", .keyColumn = "ID", .requirePositiveKey = true};
  return kSpec;
}

// A text filter searches the two texts of entry 0 only.
const LookupSpec<NpcTextFilter>& NpcTextRepository::listSpecOf() {
  static const LookupSpec<NpcTextFilter> kSpec{
      .table = "npc_text",
      .briefColumns = {"ID", "text0_0 as text0", "text0_1 as text1"},
      .conditions = {idCondition(&NpcTextFilter::id, "ID"),
                     likeAnyCondition(&NpcTextFilter::text, {"text0_0", "text0_1"})},
  };
  return kSpec;
}

NpcTextRepository::NpcTextRepository() : TableListRepository(tableSpecOf(), listSpecOf()) {}

NpcTextEntity NpcTextRepository::createNpcText(std::optional<std::int64_t> id) const {
  NpcTextEntity record;
  record.id = id ? *id : nextMaxPlusOne("npc_text", "ID");
  return record;
}

}  // namespace zelk
