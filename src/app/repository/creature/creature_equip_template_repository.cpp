#include "repository/creature/creature_equip_template_repository.hpp"

#include <string>

#include "entity/zelk_record.hpp"
#include "repository/lookup_spec.hpp"

namespace zelk {

namespace {

// The count's: the bare table by CreatureID.
LinkedListSpec equipmentList() {
  LinkedListSpec spec;
  spec.list.table = "creature_equip_template";
  spec.list.alias = "cet";
  spec.linkColumn = "CreatureID";
  spec.pageLinkColumn = "cet.CreatureID";
  return spec;
}

}  // namespace

CreatureEquipTemplateRepository::CreatureEquipTemplateRepository()
    : LinkedTableRepository({.table = "creature_equip_template", .storePolicy = StorePolicy::RetryNextWithinParent},
                            equipmentList()) {}

// Each slot's item, zhCN row and display joined under the slot's own aliases
// (it1, itl1, didi1 ...).
std::vector<BriefCreatureEquipTemplateEntity> CreatureEquipTemplateRepository::pageOfLink(std::int64_t creatureID,
                                                                                          std::int64_t page) const {
  const bool locale = localeEnabled();
  std::vector<std::string> columns{"cet.CreatureID", "cet.ID",      "cet.ItemID1",
                                   "cet.ItemID2",    "cet.ItemID3", "cet.VerifiedBuild"};
  for (const char* n : {"1", "2", "3"}) {
    const std::string s(n);
    columns.push_back("it" + s + ".name as name" + s);
    if (locale) columns.push_back("itl" + s + ".Name as localeName" + s);
    columns.push_back("it" + s + ".Quality as quality" + s);
    columns.push_back("didi" + s + ".InventoryIcon0 as icon" + s);
  }
  auto query = quib().table("creature_equip_template as cet");
  query.select(std::move(columns));
  for (const char* n : {"1", "2", "3"}) {
    const std::string s(n);
    const std::string item = "cet.ItemID" + s;
    query.leftJoin("item_template as it" + s, [&](quib::JoinClause& on) { on.on(item, "it" + s + ".entry"); });
    if (locale) {
      query.leftJoin("item_template_locale as itl" + s, [&](quib::JoinClause& on) {
        on.on(item, "itl" + s + ".ID");
        on.where("itl" + s + ".locale", std::string(kListLocale));
      });
    }
    query.leftJoin("zelk.dbc_item_display_info as didi" + s,
                   [&](quib::JoinClause& on) { on.on("it" + s + ".displayid", "didi" + s + ".ID"); });
  }
  query.where("cet.CreatureID", creatureID);
  query.orderBy("cet.CreatureID");
  query.orderBy("cet.ID");
  query.limit(pageSize);
  query.offset(pageOffset(page));
  return recordsFromRows<BriefCreatureEquipTemplateEntity>(query.get());
}

CreatureEquipTemplateKey CreatureEquipTemplateRepository::copyCreatureEquipTemplate(
    const CreatureEquipTemplateKey& key) const {
  return copyUnderDefaultKey(key, [this](std::int64_t link) { return createCreatureEquipTemplate(link); });
}

}  // namespace zelk
