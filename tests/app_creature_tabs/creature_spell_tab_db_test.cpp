// The spell tab's machine and store against the server and the fixture's
// creature_template_spell rows: the list with the zhCN spell names, the first
// free slot, copy, a changed key that moves the row, and a taken slot refused.
#include <gtest/gtest.h>

#include "app_creature_tabs/creature_tabs_db.hpp"
#include "view_model/creature/creature_template_spell_linked_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

class CreatureSpellTabDbTest : public test::CreatureTabsDbTest {
 protected:
  void SetUp() override {
    CreatureTabsDbTest::SetUp();
    vm = std::make_unique<CreatureTemplateSpellLinkedListViewModel>(repository, bus);
  }
  std::vector<std::string> slotRows(int creature) {
    return rows("creature_template_spell", "`Index`, Spell, VerifiedBuild", "CreatureID = " + std::to_string(creature),
                "`Index`");
  }
  std::shared_ptr<CreatureTemplateSpellRepository> repository = std::make_shared<CreatureTemplateSpellRepository>();
  std::unique_ptr<CreatureTemplateSpellLinkedListViewModel> vm;
};

TEST(CreatureSpellSlots, TheFirstFreeSlotFromZeroToSeven) {
  const struct {
    std::vector<std::int64_t> used;
    std::int64_t next;  // -1: full
  } cases[] = {
      {{0, 1, 2, 4}, 3}, {{1, 2, 3, 4, 5, 6, 7}, 0}, {{8, 0}, 1}, {{}, 0}, {{0, 1, 2, 3, 4, 5, 6, 7}, -1},
  };
  for (const auto& c : cases) {
    if (c.next < 0) {
      EXPECT_THROW(CreatureTemplateSpellRepository::nextAvailableIndex(c.used), ValidationException);
    } else {
      EXPECT_EQ(CreatureTemplateSpellRepository::nextAvailableIndex(c.used), c.next);
    }
  }
}

TEST_F(CreatureSpellTabDbTest, ListsTheSlotsWithTheSpellNames) {
  exec("INSERT INTO " + table("creature_template_spell") + " VALUES (30, 3, 72, 0), (30, 1, 100, 0), (30, 2, 424242, 0)");
  ASSERT_EQ(settle(vm->setLinkKey(30)), "");
  EXPECT_EQ(vm->total.value(), 4);
  std::vector<std::string> shown;
  for (const auto& row : vm->items.value()) shown.push_back(std::to_string(row.index) + " " + row.displayName());
  // A NULL subtext and an empty one show the name alone; a missing spell nothing.
  EXPECT_EQ(shown, (std::vector<std::string>{"0 毒药", "1  - 等级 1", "2 ", "3 盾击 - 等级 1"}));
  EXPECT_EQ(vm->items.value().front().spell, 744);

  ASSERT_EQ(settle(vm->setLinkKey(40)), "");
  ASSERT_EQ(vm->items.value().size(), 1u);
  EXPECT_EQ(vm->items.value().front().displayName(), "刺穿护甲");
}

TEST_F(CreatureSpellTabDbTest, CreatesCopiesMovesAndDeletesRows) {
  ASSERT_EQ(settle(vm->setLinkKey(48)), "");
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(vm->indexController().collect(), 2);
  EXPECT_EQ(vm->spellController().collect(), 0);
  vm->spellController().init(744);
  ASSERT_EQ(settle(vm->persist()), "");

  ASSERT_EQ(settle(vm->copy(CreatureTemplateSpellKey{48, 0})), "");
  EXPECT_EQ(slotRows(48), (std::vector<std::string>{"0,9080,12340", "1,7165,12340", "2,744,0", "3,9080,12340"}));

  // A changed Index moves the row; the activity names the key it had.
  ASSERT_EQ(settle(vm->edit(CreatureTemplateSpellKey{48, 1})), "");
  vm->indexController().init(5);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(slotRows(48).back(), "5,7165,12340");

  ASSERT_EQ(settle(vm->destroy(CreatureTemplateSpellKey{48, 2})), "");
  EXPECT_EQ(slotRows(48), (std::vector<std::string>{"0,9080,12340", "3,9080,12340", "5,7165,12340"}));
  EXPECT_EQ(vm->total.value(), 3);
  EXPECT_EQ(activity(), (std::vector<std::string>{
                            "creature_template_spell create 技能 48/2",
                            "creature_template_spell copy 技能 48/0",
                            "creature_template_spell update 技能 48/1",
                            "creature_template_spell delete 毒药",  // as the list showed it
                        }));
}

// Two users edit one slot in their row dialogs: each save writes the columns
// its user changed, so both changes stay; on the same column the later wins.
TEST_F(CreatureSpellTabDbTest, TwoDialogsOverOneRowKeepBothChanges) {
  CreatureTemplateSpellLinkedListViewModel other(repository, bus);
  ASSERT_EQ(settle(vm->setLinkKey(48)), "");
  ASSERT_EQ(settle(other.setLinkKey(48)), "");
  ASSERT_EQ(settle(vm->edit(CreatureTemplateSpellKey{48, 1})), "");
  ASSERT_EQ(settle(other.edit(CreatureTemplateSpellKey{48, 1})), "");
  vm->spellController().init(744);
  ASSERT_EQ(settle(vm->persist()), "");
  other.verifiedBuildController().init(1);
  ASSERT_EQ(settle(other.persist()), "");
  EXPECT_EQ(slotRows(48)[1], "1,744,1");

  vm->verifiedBuildController().init(2);
  ASSERT_EQ(settle(vm->persist()), "");
  other.verifiedBuildController().init(3);
  ASSERT_EQ(settle(other.persist()), "");
  EXPECT_EQ(slotRows(48)[1], "1,744,3");
}

TEST_F(CreatureSpellTabDbTest, ATakenOrAFullSlotIsRefusedAndNothingIsWritten) {
  ASSERT_EQ(settle(vm->setLinkKey(95)), "");
  ASSERT_EQ(settle(vm->create()), "");
  vm->indexController().init(1);  // taken
  EXPECT_EQ(settle(vm->persist()), "duplicate key in creature_template_spell");
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));
  EXPECT_EQ(slotRows(95).size(), 2u);

  exec("INSERT INTO " + table("creature_template_spell") +
       " VALUES (95, 2, 1, 0), (95, 3, 1, 0), (95, 4, 1, 0), (95, 5, 1, 0), (95, 6, 1, 0), (95, 7, 1, 0)");
  const auto before = checksum("creature_template_spell");
  EXPECT_EQ(settle(vm->create()), "creature skill slots are full; only 0-7 are allowed");
  EXPECT_EQ(vm->error.value(), QStringLiteral("该生物的 8 个技能槽位（0-7）已全部占用，请修改已有的技能记录"));
  EXPECT_EQ(settle(vm->copy(CreatureTemplateSpellKey{95, 0})), "creature skill slots are full; only 0-7 are allowed");
  // A slot beyond 7 is refused by name before the write.
  ASSERT_EQ(settle(vm->edit(CreatureTemplateSpellKey{95, 7})), "");
  vm->indexController().init(8);
  EXPECT_EQ(settle(vm->persist()), "value of Index out of range [0, 7]");
  EXPECT_EQ(vm->error.value(), QStringLiteral("字段 Index 的值必须在 0 到 7 之间，请检查后重试"));
  EXPECT_EQ(checksum("creature_template_spell"), before);
  EXPECT_TRUE(activity().empty());
}

}  // namespace
