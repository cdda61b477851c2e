// The trainer tab's machine against the server and the fixture's
// creature_default_trainer and trainer_spell rows: the trainer looked up for
// a creature, a creature without one, two creatures sharing a trainer, the
// spell names, duplicates and a changed trainer id that moves the row.
#include <gtest/gtest.h>

#include "app_creature_tabs/creature_tabs_db.hpp"
#include "view_model/creature/npc_trainer_linked_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

// Drives the list machine behind the trainer tab through real database reads and writes, and
// checks its state, the stored rows and the activity log against each other. A creature id is
// first resolved to a trainer id, which then becomes the link key the rows are listed under. The
// helpers return a failure as text, so an empty string means the step succeeded. Machines made
// within one test share the fixture's repository, resolver and bus but keep their own link, list
// and form.
class NpcTrainerTabDbTest : public test::CreatureTabsDbTest {
 protected:
  std::unique_ptr<NpcTrainerLinkedListViewModel> make() {
    return std::make_unique<NpcTrainerLinkedListViewModel>(repository, bus, resolve);
  }
  // What the view does: the creature's trainer, then the link (or none).
  std::string linkCreature(NpcTrainerLinkedListViewModel& vm, std::int64_t entry) {
    auto trainer = vm.resolveParent(entry);
    // The lookup has to settle before its result is read. A failed lookup returns its text here,
    // so it can't be mistaken for a creature that has no trainer.
    const std::string failure = settle(trainer);
    if (!failure.empty()) return failure;
    if (!trainer.result()) {
      vm.clearLink();
      return "";
    }
    return settle(vm.setLinkKey(*trainer.result()));
  }
  std::string count(const std::string& where) {
    return scalar("SELECT COUNT(*) FROM " + table("trainer_spell") + " WHERE " + where);
  }
  std::shared_ptr<NpcTrainerRepository> repository = std::make_shared<NpcTrainerRepository>();
  std::shared_ptr<ResolveNpcTrainerParentUseCase> resolve =
      std::make_shared<ResolveNpcTrainerParentUseCase>(std::make_shared<CreatureDefaultTrainerRepository>());
};

TEST_F(NpcTrainerTabDbTest, ACreatureWithoutADefaultTrainerIsAnEmptyUnlinkedTab) {
  auto vm = make();
  // Linking a creature with 40 rows first gives the next link something to clear: the empty list
  // and zero total below can't come from a fresh machine.
  ASSERT_EQ(linkCreature(*vm, 913), "");
  EXPECT_EQ(vm->linkKey.value(), std::int64_t{1});
  EXPECT_EQ(vm->total.value(), 40);

  ASSERT_EQ(linkCreature(*vm, 54), "");
  EXPECT_FALSE(vm->linkKey.value());
  EXPECT_TRUE(vm->items.value().empty());
  EXPECT_EQ(vm->total.value(), 0);
  EXPECT_EQ(vm->page.value(), 1);
  EXPECT_EQ(vm->trainerIdController().collect(), 0);
  EXPECT_EQ(settle(vm->create()), "link record not loaded");
  EXPECT_FALSE(vm->error.value());  // the guard fails before a ticket is taken
}

TEST_F(NpcTrainerTabDbTest, TwoCreaturesOfOneTrainerShowTheSameRowsInSpellOrder) {
  auto first = make();
  auto second = make();
  ASSERT_EQ(linkCreature(*first, 911), "");
  ASSERT_EQ(linkCreature(*second, 912), "");
  EXPECT_EQ(first->total.value(), 6);
  EXPECT_EQ(second->items.value(), first->items.value());

  ASSERT_EQ(settle(first->create()), "");
  // The new row's form already carries the linked trainer's id, 2, so the test fills in just the
  // spell and the level.
  EXPECT_EQ(first->trainerIdController().collect(), 2);
  first->spellIdController().init(72);
  first->reqLevelController().init(10);
  ASSERT_EQ(settle(first->persist()), "");
  // The row was written through the other machine, so this one reads again before its total is
  // checked: 6 + 1 = 7.
  ASSERT_EQ(settle(second->refresh()), "");
  EXPECT_EQ(second->total.value(), 7);

  auto rows = second->items.value();
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.spellId < b.spellId; }));
  const auto shield = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.spellId == 72; });
  ASSERT_NE(shield, rows.end());
  EXPECT_EQ(shield->displayName(), "盾击 - 等级 1");
  EXPECT_EQ(shield->reqLevel, 10);
  EXPECT_EQ(activity(), (std::vector<std::string>{"trainer_spell create 训练师 2/72"}));
}

TEST_F(NpcTrainerTabDbTest, ARowWithoutASpellIsStoredOnceAndAChangedTrainerMovesIt) {
  auto vm = make();
  ASSERT_EQ(linkCreature(*vm, 911), "");
  ASSERT_EQ(settle(vm->create()), "");
  ASSERT_EQ(settle(vm->persist()), "");
  // Nothing was entered in the form, so the row is stored with spell id 0. The second untouched
  // form then yields the same key 2/0 and is refused, leaving 6 + 1 = 7 rows.
  EXPECT_EQ(count("TrainerId = 2 AND SpellId = 0"), "1");
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(settle(vm->persist()), "duplicate key in trainer_spell");
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));
  EXPECT_EQ(count("TrainerId = 2"), "7");

  ASSERT_EQ(settle(vm->edit(NpcTrainerKey{2, 0})), "");
  vm->trainerIdController().init(77);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(count("TrainerId = 77 AND SpellId = 0"), "1");
  // The list stays linked to trainer 2, so the row moved to 77 drops out of it: 7 - 1 = 6.
  EXPECT_EQ(vm->total.value(), 6);
  ASSERT_EQ(settle(vm->destroy(vm->items.value().front().key())), "");
  EXPECT_EQ(count("TrainerId = 2"), "5");
  EXPECT_EQ(settle(vm->destroy(NpcTrainerKey{2, 999999})), "trainer_spell record not found");
  const auto log = activity();
  // The create, the update and the successful delete are logged; the refused duplicate and the
  // delete of a missing row are not. The update is named by the key the row had before it moved,
  // 2/0.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log.at(1), "trainer_spell update 训练师 2/0");
}

}  // namespace
