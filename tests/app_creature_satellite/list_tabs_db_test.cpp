// The equipment and quest item tabs against the server and the fixture: the
// rows of a creature with their weapon or item names (locale switch on and
// off), the next free number, create / edit / save / copy / delete, the store
// retry that names the key actually stored, and the page after a delete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_creature_satellite/satellite_db.hpp"
#include "support/relayed_editor.hpp"
#include "view_model/creature/creature_equip_template_linked_list_view_model.hpp"
#include "view_model/creature/creature_quest_item_linked_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

// Drives the equipment and quest item tabs through their view models without any widgets. A test
// first links the tab to a creature, then opens the form by create or edit, changes values through
// the controllers and persists. Linking has to come first, because the form, the list and the
// proposed number all belong to the linked creature. Each operation is waited for with settle,
// whose result is the error text, or an empty string on success. Outcomes are then checked in
// three places: the view model's own values, the stored rows and the activity log.
class EquipTabDbTest : public test::SatelliteDbTest {
 protected:
  // The base goes first, so the view model is built on what it has prepared. Each test gets a new
  // one, with no link or form left from another test.
  void SetUp() override {
    SatelliteDbTest::SetUp();
    vm = std::make_unique<CreatureEquipTemplateLinkedListViewModel>(repository, bus);
  }
  // Gives each set as one pipe-joined text, for example "1|1|17|0|0|0" for creature 1, set 1,
  // first item 17. NULL builds are spelled out, so they cannot be taken for 0.
  std::vector<std::string> sets(const std::string& creature) {
    return rows("creature_equip_template", "CreatureID, ID, ItemID1, ItemID2, ItemID3, IFNULL(VerifiedBuild, 'NULL')",
                "CreatureID = " + creature);
  }
  std::shared_ptr<CreatureEquipTemplateRepository> repository = std::make_shared<CreatureEquipTemplateRepository>();
  std::unique_ptr<CreatureEquipTemplateLinkedListViewModel> vm;
};

TEST_F(EquipTabDbTest, ACreatureWithoutSetsIsEmptyAndProposesSetOne) {
  ASSERT_EQ(settle(vm->setLinkKey(1)), "");
  EXPECT_TRUE(vm->items.value().empty());
  EXPECT_EQ(vm->total.value(), 0);
  EXPECT_EQ(vm->page.value(), 1);
  EXPECT_TRUE(vm->canCreate.value());
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(vm->idController().collect(), 1);
  EXPECT_EQ(vm->creatureIDController().collect(), 1);
  // No key means the form holds a new record, so persist inserts; after edit the key is set and
  // persist updates that row instead.
  EXPECT_FALSE(vm->formKey().has_value());
  vm->itemID1Controller().init(17);
  ASSERT_EQ(settle(vm->persist()), "");
  // Only the first item was filled in. The other items and the build are stored as 0, not as NULL.
  EXPECT_EQ(sets("1"), std::vector<std::string>{"1|1|17|0|0|0"});
  EXPECT_EQ(vm->total.value(), 1);
  EXPECT_EQ(activity(),
            std::vector<std::string>{"creature_equip_template create 装备模板 1/1"});
}

TEST_F(EquipTabDbTest, SetNumbersFollowTheHighestWithoutReusingGaps) {
  // With the fixture's set 1 the creature now has sets 1, 2 and 5. The next number is 5 + 1 = 6,
  // although 3 and 4 are free.
  exec("INSERT INTO " + table("creature_equip_template") + " VALUES (6, 2, 0, 0, 0, NULL), (6, 5, 0, 0, 0, NULL)");
  ASSERT_EQ(settle(vm->setLinkKey(6)), "");
  EXPECT_EQ(vm->total.value(), 3);
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(vm->idController().collect(), 6);
}

TEST_F(EquipTabDbTest, WeaponNamesComeFromTheItemsAndTheirZhCnNamesWhileLocalesAreOn) {
  // Items 17 and 25 exist and 999999 does not, so one row shows both a resolved and an unresolved
  // item.
  exec("UPDATE " + table("creature_equip_template") +
       " SET ItemID1 = 17, ItemID2 = 25, ItemID3 = 999999 WHERE CreatureID = 68");
  // The same creature is linked twice. Setting an unchanged link must read the rows again, or the
  // second pass would still show the English names.
  for (const bool locale : {false, true}) {
    setLocale(locale);
    ASSERT_EQ(settle(vm->setLinkKey(68)), "");
    ASSERT_EQ(vm->items.value().size(), 1u);
    const auto& row = vm->items.value().front();
    EXPECT_EQ(row.key(), (CreatureEquipTemplateKey{.creatureID = 68, .id = 1}));
    EXPECT_EQ(row.displayName1(), locale ? "马丁之怒" : "Martin Fury");
    EXPECT_EQ(row.displayName2(), locale ? "破损的短剑" : "Worn Shortsword");
    // name1 keeps the item's own name in both passes; only displayName1 follows the switch.
    EXPECT_EQ(row.name1, "Martin Fury");
    EXPECT_EQ(row.quality1, 6);
    EXPECT_EQ(row.icon1, "INV_Sword_Martin");
    EXPECT_EQ(row.icon2, "");
    EXPECT_EQ(row.displayName3(), "");  // no such item
    EXPECT_EQ(row.quality3, 0);
    EXPECT_EQ(row.verifiedBuild, std::optional<std::int64_t>(18019));
  }
}

TEST_F(EquipTabDbTest, EditAndSaveUpdatesMovesOrRefusesATakenKey) {
  const std::string before = checksum("creature_equip_template");
  const CreatureEquipTemplateKey key{.creatureID = 61, .id = 1};
  ASSERT_EQ(settle(vm->setLinkKey(61)), "");
  ASSERT_EQ(settle(vm->edit(key)), "");
  // The form remembers the key the row was loaded under. That key, not the one typed into the
  // controllers, tells persist which row to update.
  EXPECT_EQ(vm->formKey(), std::optional(key));
  ASSERT_EQ(settle(vm->persist()), "");  // unchanged
  EXPECT_EQ(checksum("creature_equip_template"), before);
  EXPECT_EQ(activity(), std::vector<std::string>{});  // nothing changed, nothing logged

  // Onto another set of the same creature: refused, nothing changes.
  exec("INSERT INTO " + table("creature_equip_template") + " VALUES (61, 2, 0, 0, 0, 1)");
  ASSERT_EQ(settle(vm->edit(key)), "");
  // Typing 2 turns the save into a move from 61/1 to 61/2, which the row inserted above already
  // occupies.
  vm->idController().init(2);
  // The task ends with the technical message, while the error value holds the text meant for the
  // user.
  EXPECT_EQ(settle(vm->persist()), "duplicate key in creature_equip_template");
  EXPECT_EQ(vm->error.value(), std::optional<QString>("相同主键的记录已存在"));
  EXPECT_EQ(sets("61"), (std::vector<std::string>{"61|1|1900|1900|0|18019", "61|2|0|0|0|1"}));

  // To another creature: the row leaves this tab.
  vm->idController().init(1);
  // The refused save left the form on 61/1, so no new edit is needed: the same form now moves that
  // row to 1/1.
  vm->creatureIDController().init(1);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(sets("1"), std::vector<std::string>{"1|1|1900|1900|0|18019"});
  // Only 61/2 is left for the linked creature, so the list has dropped the moved row and shows the
  // other one.
  EXPECT_EQ(vm->total.value(), 1);
  ASSERT_EQ(vm->items.value().size(), 1u);
  EXPECT_EQ(vm->items.value().front().id, 2);
}

TEST_F(EquipTabDbTest, ASetNumberTakenMeanwhileIsStoredUnderTheNextAndNamedSo) {
  ASSERT_EQ(settle(vm->setLinkKey(6)), "");
  ASSERT_EQ(settle(vm->create()), "");
  ASSERT_EQ(vm->idController().collect(), 2);
  exec("INSERT INTO " + table("creature_equip_template") + " VALUES (6, 2, 0, 0, 0, 0)");  // another client
  vm->itemID1Controller().init(25);
  ASSERT_EQ(settle(vm->persist()), "");
  // Number 2 was free when the form opened and taken at the save. The new row goes to 3, and the
  // other client's row stays as it was written.
  EXPECT_EQ(sets("6"), (std::vector<std::string>{"6|1|5276|0|0|18019", "6|2|0|0|0|0", "6|3|25|0|0|0"}));
  EXPECT_EQ(vm->formKey(), std::optional(CreatureEquipTemplateKey{.creatureID = 6, .id = 3}));
  EXPECT_EQ(vm->lastStoredElsewhere(), "3");  // the number the toast names
  EXPECT_EQ(vm->items.value().back().id, 3);
  // The log has to name 6/3, the key really stored, and not the 6/2 that the form proposed.
  EXPECT_EQ(activity(),
            std::vector<std::string>{"creature_equip_template create 装备模板 6/3"});
}

TEST_F(EquipTabDbTest, CopyAndDeleteWriteAndLogTheSourceKey) {
  ASSERT_EQ(settle(vm->setLinkKey(68)), "");
  const CreatureEquipTemplateKey source{.creatureID = 68, .id = 1};
  ASSERT_EQ(settle(vm->copy(source)), "");
  // The copy takes the next number, 1 + 1 = 2, and keeps the remaining columns, the build
  // included.
  EXPECT_EQ(sets("68"), (std::vector<std::string>{"68|1|1899|143|2551|18019", "68|2|1899|143|2551|18019"}));
  EXPECT_EQ(vm->total.value(), 2);
  EXPECT_EQ(vm->lastCopiedTo(), "2");
  ASSERT_EQ(settle(vm->destroy(source)), "");
  EXPECT_EQ(sets("68"), std::vector<std::string>{"68|2|1899|143|2551|18019"});
  // Both entries name 68/1: a copy is logged under the row it was made from, not under the new
  // 68/2.
  EXPECT_EQ(activity(), (std::vector<std::string>{
                            "creature_equip_template copy 装备模板 68/1",
                            "creature_equip_template delete 装备模板 68/1"}));
  // The source row is gone by now, so deleting and copying it both fail, each with its own text.
  EXPECT_EQ(settle(vm->destroy(source)), "creature_equip_template record not found");
  EXPECT_EQ(settle(vm->copy(source)), "record not found");
}

TEST_F(EquipTabDbTest, AFailedSaveIsReportedAfterTheLinkMovedOn) {
  // Created before the first link, so that the requests below pass through the relay and can be
  // held.
  test::RelayedEditorConnection server(scratch_->name());
  ASSERT_EQ(settle(vm->setLinkKey(61)), "");
  ASSERT_EQ(settle(vm->edit({.creatureID = 61, .id = 1})), "");
  vm->creatureIDController().init(6);  // (6, 1) exists: the update fails
  // Set only after the edit has finished, so the request held is the save and not the loading of
  // the form.
  server.holdNext();  // the save is still running when the link moves on
  auto saving = vm->persist();
  // Without this check the save might already be over, and the link would not move while it runs.
  ASSERT_TRUE(server.held());
  auto relink = vm->setLinkKey(68);
  server.resume();
  // The caller of the save still gets its failure, although the tab has moved on; the relink
  // itself succeeds.
  EXPECT_EQ(settle(saving), "duplicate key in creature_equip_template");
  ASSERT_EQ(settle(relink), "");
  // The failure belongs to creature 61, so it must not appear on the tab that now shows 68. Busy
  // must also end, although two operations overlapped.
  EXPECT_FALSE(vm->error.value().has_value());
  EXPECT_FALSE(vm->busy.value());
}

// Same setup as the equipment tests, for rows keyed by creature entry and index.
class QuestItemTabDbTest : public test::SatelliteDbTest {
 protected:
  void SetUp() override {
    SatelliteDbTest::SetUp();
    vm = std::make_unique<CreatureQuestItemLinkedListViewModel>(repository, bus);
  }
  std::shared_ptr<CreatureQuestItemRepository> repository = std::make_shared<CreatureQuestItemRepository>();
  std::unique_ptr<CreatureQuestItemLinkedListViewModel> vm;
};

TEST_F(QuestItemTabDbTest, RowsNamesAndTheNextIndex) {
  exec("UPDATE " + table("creature_questitem") + " SET ItemId = 17 WHERE CreatureEntry = 40 AND Idx = 0");
  // Index 3 leaves a gap after 0 and 1, and its NULL build must come back as no value rather than
  // 0.
  exec("INSERT INTO " + table("creature_questitem") + " VALUES (40, 3, 25, NULL)");
  for (const bool locale : {false, true}) {
    setLocale(locale);
    ASSERT_EQ(settle(vm->setLinkKey(40)), "");
    ASSERT_EQ(vm->items.value().size(), 3u);
    const auto& first = vm->items.value().front();
    EXPECT_EQ(first.key(), (CreatureQuestItemKey{.creatureEntry = 40, .idx = 0}));
    EXPECT_EQ(first.displayName(), locale ? "马丁之怒" : "Martin Fury");
    EXPECT_EQ(first.itemQuality, 6);
    EXPECT_EQ(first.itemIcon, "INV_Sword_Martin");
    EXPECT_EQ(vm->items.value()[1].displayName(), "");  // item 772 is not in the fixture
    EXPECT_EQ(vm->items.value()[1].itemQuality, 0);
    EXPECT_EQ(vm->items.value()[2].verifiedBuild, std::nullopt);
  }
  // The proposal follows the highest index, 3 + 1 = 4, and skips the gap at 2.
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(vm->idxController().collect(), 4);
  ASSERT_EQ(settle(vm->setLinkKey(1)), "");
  ASSERT_EQ(settle(vm->create()), "");
  // A creature without quest items starts at 1, even though stored rows may use index 0.
  EXPECT_EQ(vm->idxController().collect(), 1);
}

TEST_F(QuestItemTabDbTest, CreateEditCopyDeleteAndTheirLogNames) {
  const std::string before = checksum("creature_questitem");
  ASSERT_EQ(settle(vm->setLinkKey(3)), "");
  const CreatureQuestItemKey first{.creatureEntry = 3, .idx = 0};
  ASSERT_EQ(settle(vm->edit(first)), "");
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(checksum("creature_questitem"), before);

  // Creature 3 holds indexes 0 and 1, so the new row gets 2 and the copy after it gets 3.
  ASSERT_EQ(settle(vm->create()), "");
  vm->itemIdController().init(25);
  ASSERT_EQ(settle(vm->persist()), "");
  ASSERT_EQ(settle(vm->copy(first)), "");
  EXPECT_EQ(rows("creature_questitem", "CreatureEntry, Idx, ItemId, VerifiedBuild", "CreatureEntry = 3"),
            (std::vector<std::string>{"3|0|884|0", "3|1|1129|0", "3|2|25|0", "3|3|884|0"}));
  // Four rows less one leaves three. The remaining rows are not renumbered.
  ASSERT_EQ(settle(vm->destroy({.creatureEntry = 3, .idx = 1})), "");
  EXPECT_EQ(vm->total.value(), 3);
  // The edit saved unchanged wrote nothing and is not logged.
  EXPECT_EQ(activity(), (std::vector<std::string>{
                            "creature_questitem create 任务物品 3/2",
                            "creature_questitem copy 任务物品 3/0",
                            "creature_questitem delete 任务物品 3/1"}));
}

TEST_F(QuestItemTabDbTest, DeletingTheOnlyRowOfTheLastPageShowsTheNewLastPage) {
  // 51 rows at 50 per page put exactly one row on page 2.
  std::string values;
  for (int idx = 1; idx <= 51; ++idx) values += (idx > 1 ? ", (1, " : "(1, ") + std::to_string(idx) + ", 25, 0)";
  exec("INSERT INTO " + table("creature_questitem") + " VALUES " + values);
  ASSERT_EQ(settle(vm->setLinkKey(1)), "");
  ASSERT_EQ(settle(vm->paginate(2)), "");
  ASSERT_EQ(vm->items.value().size(), 1u);
  ASSERT_EQ(settle(vm->destroy(vm->items.value().front().key())), "");
  // With 50 rows left page 2 no longer exists, so the view model must step back and load page 1,
  // not show an empty list.
  EXPECT_EQ(vm->page.value(), 1);
  EXPECT_EQ(vm->total.value(), 50);
  EXPECT_EQ(vm->items.value().size(), 50u);
}

TEST_F(QuestItemTabDbTest, ACreatureNotStoredYetHasAnEmptyTabWithoutCreate) {
  // Key 0 stands for a creature without a stored row: linking succeeds with an empty list instead
  // of reporting an error.
  ASSERT_EQ(settle(vm->setLinkKey(0)), "");
  EXPECT_FALSE(vm->canCreate.value());
  EXPECT_TRUE(vm->items.value().empty());
  // create checks the link itself and does not rely on the caller having looked at canCreate.
  EXPECT_EQ(settle(vm->create()), "link record not loaded");
}

}  // namespace
