#include "repository/text/gossip_menu_repository.hpp"

#include "repository/lookup_query.hpp"

namespace zelk {

const TableSpec& GossipMenuRepository::tableSpecOf() {
  static const TableSpec kSpec{.table = "gossip_menu"};
  return kSpec;
}

namespace {

LookupSpec<GossipMenuFilter> gossipMenuList(bool locale) {
  auto text = locale ? likeAnyCondition(&GossipMenuFilter::text,
                                        {"nt.text0_0", "nt.text0_1", "ntl.Text0_0", "ntl.Text0_1"}, true)
                     : likeAnyCondition(&GossipMenuFilter::text, {"nt.text0_0", "nt.text0_1"}, true);
  // Marks the text filter as one that searches the locale table, so the count joins it.
  if (locale) text.localeColumn = "ntl.Text0_0";
  return LookupSpec<GossipMenuFilter>{
      .table = "gossip_menu",
      .alias = "gm",
      .briefColumns = {"gm.MenuID", "gm.TextID", "nt.text0_0 as text00", "nt.text0_1 as text01"},
      .joins = {{"npc_text as nt", "gm.TextID", "nt.ID"}},
      .conditions = {idCondition(&GossipMenuFilter::menuId, "gm.MenuID", "MenuID"), text},
      .pageOrder = "gm.MenuID",
      .localeJoin =
          LocaleJoin{.table = "npc_text_locale as ntl", .on = {{"gm.TextID", "ntl.ID"}}, .localeColumn = "ntl.Locale"},
      .localeColumns = {"ntl.Text0_0 as textLocale00", "ntl.Text0_1 as textLocale01"},
  };
}

}  // namespace

const LookupSpec<GossipMenuFilter>& GossipMenuRepository::listSpecOf(bool locale) {
  static const LookupSpec<GossipMenuFilter> kOn = gossipMenuList(true);
  static const LookupSpec<GossipMenuFilter> kOff = gossipMenuList(false);
  return locale ? kOn : kOff;
}

GossipMenuRepository::GossipMenuRepository() : TableRepository(tableSpecOf()) {
  checkLookupSpec(listSpecOf(true));
  checkLookupSpec(listSpecOf(false));
}

std::int64_t GossipMenuRepository::countGossipMenus(const GossipMenuFilter& filter) const {
  return countListRows(*this, listSpecOf(localeEnabled()), std::optional<GossipMenuFilter>(filter));
}

std::vector<BriefGossipMenuEntity> GossipMenuRepository::getBriefGossipMenus(const GossipMenuFilter& filter,
                                                                             std::int64_t page) const {
  return pageListRows<BriefGossipMenuEntity>(*this, listSpecOf(localeEnabled()),
                                             std::optional<GossipMenuFilter>(filter), page,
                                             [](quib::QueryBuilder& query) { query.orderBy("gm.TextID"); });
}

}  // namespace zelk
