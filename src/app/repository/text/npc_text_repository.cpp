#include "repository/text/npc_text_repository.hpp"

namespace zelk {

const TableSpec& NpcTextRepository::tableSpecOf() {
  static const TableSpec kSpec{.table = "npc_text", .keyColumn = "ID", .requirePositiveKey = true};
  return kSpec;
}

NpcTextRepository::NpcTextRepository() : TableRepository(tableSpecOf()) {}

NpcTextEntity NpcTextRepository::createNpcText(std::optional<std::int64_t> id) const {
  NpcTextEntity record;
  record.id = id ? *id : nextMaxPlusOne("npc_text", "ID");
  return record;
}

}  // namespace zelk
