#include "repository/creature/creature_equip_template_repository.hpp"

#include <string>

#include "entity/zelk_record.hpp"
#include "repository/lookup_spec.hpp"
#include "repository/missing_client_tables.hpp"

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
// (it1, itl1, didi1 ...); without the display table (a DBC import that left
// it out) the sets are listed without icons.
std::vector<BriefCreatureEquipTemplateEntity> CreatureEquipTemplateRepository::pageOfLink(std::int64_t creatureID,
                                                                                          std::int64_t page, AbsentClientTables* noted) const {
  static const std::string kDisplay = "zelk.dbc_item_display_info";
  const bool locale = localeEnabled();
  const auto read = [&](const AbsentClientTables& absent) {
    const bool display = absent.empty();
    std::vector<std::string> columns{"cet.CreatureID", "cet.ID",      "cet.ItemID1",
                                     "cet.ItemID2",    "cet.ItemID3", "cet.VerifiedBuild"};
    for (const char* n : {"1", "2", "3"}) {
      const std::string s(n);
      columns.push_back("it" + s + ".name as name" + s);
      if (locale) columns.push_back("itl" + s + ".Name as localeName" + s);
      columns.push_back("it" + s + ".Quality as quality" + s);
      columns.push_back(display ? "didi" + s + ".InventoryIcon0 as icon" + s : "NULL as icon" + s);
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
      if (display) {
        query.leftJoin(kDisplay + " as didi" + s,
                       [&](quib::JoinClause& on) { on.on("it" + s + ".displayid", "didi" + s + ".ID"); });
      }
    }
    query.where("cet.CreatureID", creatureID);
    query.orderBy("cet.CreatureID");
    query.orderBy("cet.ID");
    query.limit(pageSize);
    query.offset(pageOffset(page));
    return recordsFromRows<BriefCreatureEquipTemplateEntity>(query.get());
  };
  return readWithoutMissingClientTables(
      [](const AbsentClientTables& absent) { return absent == AbsentClientTables{kDisplay}; }, read, noted);
}

CreatureEquipTemplateKey CreatureEquipTemplateRepository::copyCreatureEquipTemplate(
    const CreatureEquipTemplateKey& key, WriteContext& write) const {
  return copyUnderDefaultKey(key, [this](std::int64_t link) { return createCreatureEquipTemplate(link); }, write);
}

}  // namespace zelk
