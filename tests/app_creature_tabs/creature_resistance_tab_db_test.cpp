// The resistance tab's machine and store against the server and the
// fixture's creature_template_resistance rows: the first free school, create,
// edit, copy and delete with their activity entries, and duplicate keys that
// never move the school the user chose.
#include <gtest/gtest.h>

#include "app_creature_tabs/creature_tabs_db.hpp"
#include "view_model/creature/creature_template_resistance_linked_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;
using Key = CreatureTemplateResistanceKey;

// Each test gets a view model of its own over the copied resistance rows. setLinkKey loads the
// list of a creature; create and edit fill the form, which persist writes; copy and destroy act on
// a key directly.
class CreatureResistanceTabDbTest : public test::CreatureTabsDbTest {
 protected:
  void SetUp() override {
    CreatureTabsDbTest::SetUp();
    vm = std::make_unique<CreatureTemplateResistanceLinkedListViewModel>(repository, bus);
  }
  // Gives "School,Resistance,VerifiedBuild" for each row of the creature, ordered by school, so
  // front() is the lowest school and an index follows the order of the schools.
  std::vector<std::string> schools(int creature) {
    return rows("creature_template_resistance", "School, Resistance, VerifiedBuild", "CreatureID = " + std::to_string(creature),
                "School");
  }
  std::shared_ptr<CreatureTemplateResistanceRepository> repository =
      std::make_shared<CreatureTemplateResistanceRepository>();
  std::unique_ptr<CreatureTemplateResistanceLinkedListViewModel> vm;
};

// Needs no database: the choice depends on the list of used schools alone.
TEST(CreatureResistanceSchools, TheFirstFreeSchoolFromOneToSix) {
  const struct {
    std::vector<std::int64_t> used;
    std::int64_t next;  // 0: full
  } cases[] = {
      {{1, 2, 4}, 3}, {{2, 3, 4, 5, 6}, 1}, {{0}, 1}, {{7, 1}, 2}, {{}, 1},
      {{1, 2, 3, 4, 5, 6}, 0}, {{0, 1, 2, 3, 4, 5, 6}, 0},
  };
  // Used values outside 1 to 6 do not count: {0} still gives 1, and {7, 1} gives 2. The order of
  // the list does not matter either. With 1 to 6 all used there is nothing to give, and the call
  // throws.
  for (const auto& c : cases) {
    if (c.next == 0) {
      EXPECT_THROW(CreatureTemplateResistanceRepository::nextAvailableSchool(c.used), ValidationException);
    } else {
      EXPECT_EQ(CreatureTemplateResistanceRepository::nextAvailableSchool(c.used), c.next);
    }
  }
}

TEST_F(CreatureResistanceTabDbTest, ListsCreatesEditsAndDeletesTheRowsOfACreature) {
  // This creature starts with the five schools 2 to 6, which leaves 1 as the single free one.
  ASSERT_EQ(settle(vm->setLinkKey(329)), "");
  EXPECT_EQ(vm->total.value(), 5);
  // Asserted before front() and back(), which need a list that is not empty.
  ASSERT_EQ(vm->items.value().size(), 5u);
  EXPECT_EQ(vm->items.value().front().school, 2);
  EXPECT_EQ(vm->items.value().back().school, 6);
  EXPECT_EQ(vm->creatureIDController().collect(), 329);  // the blank row of the link

  // Opens a form with the free school filled in; the row is not written before persist.
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(vm->schoolController().collect(), 1);
  vm->resistanceController().init(15);
  ASSERT_EQ(settle(vm->persist()), "");
  // The new row has a VerifiedBuild of 0, the default, while the fixture's rows carry 12340.
  EXPECT_EQ(schools(329).front(), "1,15,0");
  EXPECT_EQ(vm->total.value(), 6);

  // Schools 1 to 6 are taken: neither a new row nor a copy.
  EXPECT_EQ(settle(vm->create()), "creature resistance schools are full; only 1-6 are allowed");
  EXPECT_EQ(vm->error.value(), QStringLiteral("该生物的 6 种抗性类型（1-6）已全部添加，请修改已有的抗性记录"));
  EXPECT_EQ(settle(vm->copy(Key{329, 2})), "creature resistance schools are full; only 1-6 are allowed");
  EXPECT_EQ(schools(329).size(), 6u);

  ASSERT_EQ(settle(vm->edit(Key{329, 3})), "");
  EXPECT_EQ(vm->resistanceController().collect(), 260);
  vm->resistanceController().init(99);
  ASSERT_EQ(settle(vm->persist()), "");
  // With schools 1 to 6 stored, index 2 is school 3. The edit changed the resistance from 260 to
  // 99 and kept the build.
  EXPECT_EQ(schools(329).at(2), "3,99,12340");

  ASSERT_EQ(settle(vm->destroy(Key{329, 3})), "");
  EXPECT_EQ(schools(329).size(), 5u);
  EXPECT_EQ(vm->total.value(), 5);
  // Three writes give three entries; the refused create and the refused copy left none.
  EXPECT_EQ(activity(), (std::vector<std::string>{
                            "creature_template_resistance create 抗性 329/1",
                            "creature_template_resistance update 抗性 329/3",
                            "creature_template_resistance delete 抗性 329/3",
                        }));
}

TEST_F(CreatureResistanceTabDbTest, ACopyTakesTheFirstFreeSchoolAndKeepsTheValues) {
  ASSERT_EQ(settle(vm->setLinkKey(157)), "");
  // Unlike create, a copy writes at once and needs no persist.
  ASSERT_EQ(settle(vm->copy(Key{157, 5})), "");
  // Schools 5 and 6 were taken, so the copy of 5 went to 1 with the resistance 40 and the build
  // 12340 of its source.
  EXPECT_EQ(schools(157), (std::vector<std::string>{"1,40,12340", "5,40,12340", "6,10,12340"}));
  EXPECT_EQ(vm->total.value(), 3);
  // The entry names the row that was copied, 157/5, and not the new row 157/1.
  EXPECT_EQ(activity(), (std::vector<std::string>{
                            "creature_template_resistance copy 抗性 157/5"}));
  // The creature has no row for school 4. A free school alone is not enough; the source must
  // exist.
  EXPECT_EQ(settle(vm->copy(Key{157, 4})), "record not found");
}

TEST_F(CreatureResistanceTabDbTest, ADuplicateSchoolIsRefusedAndNothingMoves) {
  ASSERT_EQ(settle(vm->setLinkKey(264)), "");
  // One checksum covers both refusals: the insert onto school 2 and the move of row 2 onto school
  // 6.
  const auto before = checksum("creature_template_resistance");
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(vm->schoolController().collect(), 1);
  vm->schoolController().init(2);  // "火焰" again
  EXPECT_EQ(settle(vm->persist()), "duplicate key in creature_template_resistance");
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));

  // A refused save does not block the view model; the next edit loads its row as usual.
  ASSERT_EQ(settle(vm->edit(Key{264, 2})), "");
  vm->schoolController().init(6);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in creature_template_resistance");
  EXPECT_EQ(checksum("creature_template_resistance"), before);
  // Read before the unchanged save below, so it speaks for the two refused saves.
  EXPECT_TRUE(activity().empty());

  // Saving an unchanged row succeeds and changes nothing.
  ASSERT_EQ(settle(vm->edit(Key{264, 6})), "");
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(checksum("creature_template_resistance"), before);
}

// School 0 is no school the table takes: the row dialog's save is refused
// before the write with the sentence the server's CHECK refusal gives too.
TEST_F(CreatureResistanceTabDbTest, SchoolZeroIsRefusedByNameBeforeTheWrite) {
  ASSERT_EQ(settle(vm->setLinkKey(329)), "");
  const auto before = schools(329);
  ASSERT_EQ(settle(vm->create()), "");
  // create offered the free school 1, so the 0 typed over it is the one thing wrong with this row.
  vm->schoolController().init(0);
  EXPECT_EQ(settle(vm->persist()), "value of School out of range [1, 6]");
  EXPECT_EQ(vm->error.value(), QStringLiteral("字段 School 的值必须在 1 到 6 之间，请检查后重试"));
  EXPECT_EQ(schools(329), before);
}

}  // namespace
