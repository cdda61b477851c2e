// Every fixture row of the four satellite tables, loaded into its tab's form
// and saved unchanged, leaves the table as it was (NULL auras and
// VerifiedBuild, FLOAT reputation values, unsigned and TINYINT columns).
#include <gtest/gtest.h>

#include <string>

#include "app_creature_satellite/satellite_db.hpp"
#include "view_model/creature/creature_equip_template_linked_list_view_model.hpp"
#include "view_model/creature/creature_on_kill_reputation_linked_detail_view_model.hpp"
#include "view_model/creature/creature_quest_item_linked_list_view_model.hpp"
#include "view_model/creature/creature_template_addon_linked_detail_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

// Loads rows into the tabs' view models and persists them untouched, comparing the table checksum
// before and after. Two templates cover the two kinds of tab: one row per creature, and a list of
// rows per creature. Both read the keys through the admin connection, so the set of rows tested
// does not depend on the view models.
class SatelliteNothingLostDbTest : public test::SatelliteDbTest {
 protected:
  // Returns the column as integers in ascending order; a NULL would be read as 0.
  std::vector<std::int64_t> column(const std::string& name, const std::string& sql) {
    std::vector<std::int64_t> out;
    for (const auto& row : scratch_->admin().query("SELECT " + sql + " FROM " + table(name) + " ORDER BY 1")) {
      out.push_back(std::stoll(row.at(0).value_or("0")));
    }
    return out;
  }

  // Uses a new view model per row, so nothing from the previous form can carry over. A failed
  // ASSERT leaves only this helper, and the later tables are still tried.
  template <class ViewModel>
  void saveEveryOneRow(const std::string& name, const std::string& key) {
    const std::string before = checksum(name);
    for (const auto entry : column(name, key)) {
      ViewModel vm(std::make_shared<typename ViewModel::Repository>(), bus);
      ASSERT_EQ(settle(vm.setLinkKey(entry)), "");
      // Proves that a stored row was found. Otherwise the form would hold defaults for a new
      // record, and persist would add a row.
      ASSERT_TRUE(vm.storedKey.value().has_value()) << entry;
      ASSERT_EQ(settle(vm.persist()), "") << name << " " << entry;
    }
    EXPECT_EQ(checksum(name), before) << name;
  }

  // One view model serves the whole table, so values left in the form by one row would be written
  // into the next and change the checksum.
  template <class ViewModel, class Key>
  void saveEveryListRow(const std::string& name, const std::string& parent, const std::string& number) {
    const std::string before = checksum(name);
    int saved = 0;
    ViewModel vm(std::make_shared<typename ViewModel::Repository>(), bus);
    for (const auto& row : scratch_->admin().query("SELECT " + parent + ", " + number + " FROM " + table(name))) {
      const std::int64_t link = std::stoll(row.at(0).value_or("0"));
      // The column names double as the map keys, so they must be spelled the way fromJson expects
      // them.
      const Key key = Key::fromJson(RowMap{{parent, quib::Value{link}},
                                 {number, quib::Value{std::stoll(row.at(1).value_or("0"))}}});
      ASSERT_EQ(settle(vm.setLinkKey(link)), "");
      ASSERT_EQ(settle(vm.edit(key)), "") << key.toString();
      ASSERT_EQ(settle(vm.persist()), "") << key.toString();
      ++saved;
    }
    // An empty table would keep its checksum without a single save.
    EXPECT_GT(saved, 0);
    EXPECT_EQ(checksum(name), before) << name;
  }
};

TEST_F(SatelliteNothingLostDbTest, UnchangedSavesThroughEveryTabKeepEveryFixtureRow) {
  // The fixture holds no NULL VerifiedBuild and no odd award flag: add some.
  exec("UPDATE " + table("creature_equip_template") + " SET VerifiedBuild = NULL WHERE CreatureID = 38");
  exec("UPDATE " + table("creature_questitem") + " SET VerifiedBuild = NULL WHERE CreatureEntry = 40");
  exec("UPDATE " + table("creature_onkill_reputation") + " SET IsTeamAward2 = 3 WHERE creature_id = 1561");
  // The checksums are taken inside the helpers, after the changes above, so those added values are
  // part of what must survive.
  saveEveryOneRow<CreatureTemplateAddonLinkedDetailViewModel>("creature_template_addon", "entry");
  saveEveryOneRow<CreatureOnKillReputationLinkedDetailViewModel>("creature_onkill_reputation", "creature_id");
  saveEveryListRow<CreatureEquipTemplateLinkedListViewModel, CreatureEquipTemplateKey>("creature_equip_template",
                                                                                       "CreatureID", "ID");
  saveEveryListRow<CreatureQuestItemLinkedListViewModel, CreatureQuestItemKey>("creature_questitem",
                                                                               "CreatureEntry", "Idx");
}

}  // namespace
