// The vendor tab's machine and store against the server and the fixture's
// npc_vendor rows: the proposed slot, the list with the item's names and
// quality (locale switch on and off), duplicates of (item, extended cost),
// and a changed item that moves the row. The tab offers no copy.
#include <gtest/gtest.h>

#include "app_creature_tabs/creature_tabs_db.hpp"
#include "view_model/creature/npc_vendor_linked_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

// Drives the vendor tab's list machine against real rows: a test links a creature, opens a new or
// existing row as a form, changes fields through their controllers and persists, then compares the
// machine's list with the table and the activity log. A row is identified by creature, item and
// extended cost; its slot is ordinary data that orders the list. This first check is made at
// compile time, so a machine that gained a copy action would stop the build.
static_assert(!NpcVendorLinkedListViewModel::kHasCopy);

class NpcVendorTabDbTest : public test::CreatureTabsDbTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, because the machine is built on the bus inherited from it.
    CreatureTabsDbTest::SetUp();
    vm = std::make_unique<NpcVendorLinkedListViewModel>(repository, bus);
  }
  // No columns are named, so a tuple must give a value for each of the table's seven columns in
  // table order, starting with creature, slot, item, maxcount, incrtime and extended cost.
  void sell(const std::string& values) { exec("INSERT INTO " + table("npc_vendor") + " VALUES " + values); }
  // Gives a creature's rows as comma-joined text in a fixed order, so two snapshots can be
  // compared whole or searched for one exact row.
  std::vector<std::string> goods(int creature) {
    return rows("npc_vendor", "slot, item, maxcount, incrtime, ExtendedCost", "entry = " + std::to_string(creature),
                "slot, item, ExtendedCost");
  }
  std::shared_ptr<NpcVendorRepository> repository = std::make_shared<NpcVendorRepository>();
  std::unique_ptr<NpcVendorLinkedListViewModel> vm;
};

TEST_F(NpcVendorTabDbTest, ANewRowTakesTheSlotAfterTheGreatest) {
  sell("(9001, 0, 17, 0, 0, 0, 0), (9001, 1, 25, 0, 0, 0, 0), (9001, 5, 35, 0, 0, 0, 0)");
  const struct {
    int creature;
    // A creature without rows starts at 0. Slots 0, 1 and 5 give 5 + 1 = 6: neither the gap at 2
    // nor the row count 3 is proposed.
    std::int64_t slot;
  } cases[] = {{9000, 0}, {54, 1}, {9001, 6}};
  for (const auto& c : cases) {
    ASSERT_EQ(settle(vm->setLinkKey(c.creature)), "");
    ASSERT_EQ(settle(vm->create()), "");
    EXPECT_EQ(vm->slotController().collect(), c.slot) << c.creature;
    EXPECT_EQ(vm->entryController().collect(), c.creature);
    EXPECT_EQ(vm->itemController().collect(), 0);
  }
}

TEST_F(NpcVendorTabDbTest, ListsBySlotThenItemWithTheItemNames) {
  // The rows go in out of order, and slot 1 holds item 39 before 25, so the expected list needs
  // both sort keys.
  sell("(9002, 3, 17, 0, 300, 0, 0), (9002, 1, 39, 2, 0, 7, 0), (9002, 1, 25, 0, 0, 0, 0), (9002, 0, 424242, 0, 0, 0, 0)");
  const struct {
    bool locale;
    std::vector<std::string> shown;
  } cases[] = {
      {true, {"0 424242  0", "1 25 破损的短剑 1", "1 39 Recruit's Pants 0", "3 17 马丁之怒 6"}},
      {false, {"0 424242  0", "1 25 Worn Shortsword 1", "1 39 Recruit's Pants 0", "3 17 Martin Fury 6"}},
  };
  for (const auto& c : cases) {
    // The locale is switched before the link is set, as names are read with the list. The second
    // pass sets the same key again and still has to reload.
    setLocale(c.locale);
    ASSERT_EQ(settle(vm->setLinkKey(9002)), "");
    std::vector<std::string> shown;
    for (const auto& r : vm->items.value()) {
      shown.push_back(std::to_string(r.slot) + " " + std::to_string(r.item) + " " + r.displayName() + " " +
                      std::to_string(r.itemQuality));
    }
    EXPECT_EQ(shown, c.shown) << c.locale;
  }
  const auto& martin = vm->items.value().back();
  EXPECT_EQ(martin.incrtime, 300);
  EXPECT_EQ(vm->items.value().at(2).maxcount, 2);
  EXPECT_EQ(vm->items.value().at(2).extendedCost, 7);
  EXPECT_EQ(vm->total.value(), 4);
}

TEST_F(NpcVendorTabDbTest, TheSameItemAtTheSameCostIsRefusedAtAnotherCostStored) {
  ASSERT_EQ(settle(vm->setLinkKey(66)), "");
  const auto before = goods(66);
  // The form starts at extended cost 0, where creature 66 already sells item 2320. Moving it to
  // slot 9 doesn't avoid the clash, since the slot isn't part of the key.
  ASSERT_EQ(settle(vm->create()), "");
  vm->itemController().init(2320);
  vm->slotController().init(9);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in npc_vendor");
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));
  EXPECT_EQ(goods(66), before);

  // The refused form keeps its values, so changing the cost alone is enough to store 66/2320/5.
  vm->extendedCostController().init(5);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(goods(66).size(), before.size() + 1);
  EXPECT_EQ(activity(), (std::vector<std::string>{"npc_vendor create 商人 66/2320/5"}));
}

TEST_F(NpcVendorTabDbTest, AChangedItemMovesTheRowAndADeleteRemovesIt) {
  ASSERT_EQ(settle(vm->setLinkKey(74)), "");
  ASSERT_EQ(settle(vm->edit(NpcVendorKey{74, 792, 0})), "");
  vm->itemController().init(17);
  vm->maxcountController().init(3);
  ASSERT_EQ(settle(vm->persist()), "");
  const auto after = goods(74);
  // The whole row is compared: item and maxcount changed, slot 0 was kept, and nothing remains
  // under the old item.
  EXPECT_EQ(std::count(after.begin(), after.end(), "0,17,3,0,0"), 1);
  EXPECT_EQ(std::count(after.begin(), after.end(), "0,792,0,0,0"), 0);

  // After the move the row answers to its new key. Deleting it a second time fails and adds
  // nothing to the log.
  ASSERT_EQ(settle(vm->destroy(NpcVendorKey{74, 17, 0})), "");
  EXPECT_EQ(goods(74).size(), after.size() - 1);
  EXPECT_EQ(settle(vm->destroy(NpcVendorKey{74, 17, 0})), "npc_vendor record not found");
  // A delete is named as the list showed the row: its item's name.
  EXPECT_EQ(activity(), (std::vector<std::string>{"npc_vendor update 商人 74/792/0",
                                                  "npc_vendor delete 马丁之怒"}));
}

}  // namespace
