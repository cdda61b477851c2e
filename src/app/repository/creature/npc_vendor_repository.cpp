#include "repository/creature/npc_vendor_repository.hpp"

namespace zelk {

namespace {

LinkedListSpec vendorList() {
  LinkedListSpec spec;
  spec.list.table = "npc_vendor";
  spec.list.alias = "nv";
  spec.list.briefColumns = {"nv.entry",    "nv.slot",         "nv.item",
                            "nv.maxcount", "nv.incrtime",     "nv.ExtendedCost",
                            "it.name as itemName", "it.Quality as itemQuality"};
  spec.list.joins = {{.table = "item_template as it", .left = "nv.item", .right = "it.entry", .listOnly = true}};
  spec.list.localeJoin =
      LocaleJoin{.table = "item_template_locale as itl", .on = {{"it.entry", "itl.ID"}}, .localeColumn = "itl.locale"};
  spec.list.localeJoinAfter = 1;
  spec.list.localeColumns = {"itl.Name as itemLocaleName"};
  spec.list.localeColumnsAt = 7;
  spec.list.pageOrder = "nv.slot";
  spec.list.thenOrderBy = {"nv.item"};
  spec.linkColumn = "entry";
  spec.pageLinkColumn = "nv.entry";
  return spec;
}

}  // namespace

NpcVendorRepository::NpcVendorRepository() : LinkedTableRepository({.table = "npc_vendor"}, vendorList()) {}

NpcVendorEntity NpcVendorRepository::createNpcVendor(std::int64_t entry) const {
  NpcVendorEntity row;
  row.entry = entry;
  row.slot = nextNumberOfLink("slot", entry, 0);
  return row;
}

}  // namespace zelk
