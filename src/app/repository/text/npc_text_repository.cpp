/*
 * Reads and lists NPC texts and prepares new ones under an unused ID. createNpcText takes a given
 * ID or the one after the highest, while createMenuNpcText looks for the lowest gap up to a limit.
 * Both only return a record; the caller has to store it.
 */
#include "repository/text/npc_text_repository.hpp"

namespace zelk {

const TableSpec& NpcTextRepository::tableSpecOf() {
  // With requirePositiveKey, storeRecord refuses an ID of 0 or less before it sends the INSERT.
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
  // Tests whether an ID was given, not its value: a given 0 is kept.
  record.id = id ? *id : nextMaxPlusOne("npc_text", "ID");
  return record;
}

NpcTextEntity NpcTextRepository::createMenuNpcText(std::int64_t last) const {
  // Every ID in use, ascending and once each; the first gap from 1 is free.
  const auto used = quib().select(
      "select ID as id from npc_text where ID between 1 and ? "
      "union select TextID from gossip_menu where TextID between 1 and ? order by id",
      {quib::Value{last}, quib::Value{last}});
  // IDs 1, 2 and 4 leave free at 3. A repeated ID would end the loop early on a used number, hence
  // the union. With last at 2 and both used, free reaches 3 and the call is refused, as it is for
  // any last below 1.
  std::int64_t free = 1;
  for (const auto& row : used) {
    const quib::Value* id = row.find("id");
    if (!id || coerceInt(*id, "id") != free) break;
    ++free;
  }
  if (free > last) {
    throw RefusedInputException("no NPC text ID left for a new gossip menu up to " + std::to_string(last),
                                "NPC 文本编号 1 至 " + std::to_string(last) + " 已全部占用，无法为新对话新建文本");
  }
  return createNpcText(free);
}

}  // namespace zelk
