/*
 * Reads, pages and copies gossip menu rows, each a pair of menu and text number. The constructor
 * hands two static specs, built on first use, to the base class, which keeps its own copies and
 * runs the reads and writes from them. The list takes its texts from the joined npc_text row.
 */
#include "repository/text/gossip_menu_repository.hpp"

namespace zelk {

const TableSpec& GossipMenuRepository::tableSpecOf() {
  // No keyColumn is needed, as the key is a record. The default policy applies: a duplicate fails
  // and is never renumbered.
  static const TableSpec kSpec{.table = "gossip_menu"};
  return kSpec;
}

const LookupSpec<GossipMenuFilter>& GossipMenuRepository::listSpecOf() {
  // The prefixes gm, nt and ntl in the columns and conditions must match the aliases declared in
  // this spec.
  static const LookupSpec<GossipMenuFilter> kSpec{
      .table = "gossip_menu",
      .alias = "gm",
      .briefColumns = {"gm.MenuID", "gm.TextID", "nt.text0_0 as text00", "nt.text0_1 as text01"},
      .joins = {{"npc_text as nt", "gm.TextID", "nt.ID"}},
      .conditions = {idCondition(&GossipMenuFilter::menuId, "gm.MenuID", "MenuID"),
                     likeAnyCondition(&GossipMenuFilter::text, {"nt.text0_0", "nt.text0_1"}, true,
                                      {"ntl.Text0_0", "ntl.Text0_1"})},
      .pageOrder = "gm.MenuID",
      .thenOrderBy = {"gm.TextID"},
      .localeJoin =
          LocaleJoin{.table = "npc_text_locale as ntl", .on = {{"gm.TextID", "ntl.ID"}}, .localeColumn = "ntl.Locale"},
      .localeColumns = {"ntl.Text0_0 as textLocale00", "ntl.Text0_1 as textLocale01"},
  };
  return kSpec;
}

GossipMenuRepository::GossipMenuRepository() : TableListRepository(tableSpecOf(), listSpecOf()) {}

std::int64_t GossipMenuRepository::countGossipMenus(const GossipMenuFilter& filter, AbsentClientTables* noted) const {
  return countRows(filter, nullptr, noted);
}

std::vector<BriefGossipMenuEntity> GossipMenuRepository::getBriefGossipMenus(const GossipMenuFilter& filter,
                                                                             std::int64_t page, AbsentClientTables* noted) const {
  return pageRows(filter, page, nullptr, noted);
}

GossipMenuKey GossipMenuRepository::copyGossipMenu(const GossipMenuKey& key, WriteContext& write) const {
  auto record = getGossipMenu(key);
  if (!record) throw RecordNotFoundException();
  const CopyContext<GossipMenuEntity> copying(write, *record);
  record->menuId = getNextMenuId();
  storeGossipMenu(*record, copying.write());
  // The store either kept this key or threw, so the record's own key is the one stored.
  return GossipMenuKey::fromEntity(*record);
}

}  // namespace zelk
