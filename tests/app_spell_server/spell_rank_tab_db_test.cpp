// The spell ranks tab against the server and the fixture's spell_ranks rows:
// the chain found through the open spell, the names of its spells, a new row
// in the resolved chain at its next free rank, the store's one retry onto the
// chain's next rank (logged under the rank actually stored), moves and pages.
#include <gtest/gtest.h>

#include "app_spell_server/spell_server_db.hpp"
#include "view_model/spell_server/spell_rank_linked_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

class SpellRankTabDbTest : public test::SpellServerDbTest {
 protected:
  void SetUp() override {
    SpellServerDbTest::SetUp();
    vm = std::make_unique<SpellRankLinkedListViewModel>(repository, bus);
  }
  std::vector<std::string> chain(int first) {
    return rows("spell_ranks", "`rank`, spell_id", "first_spell_id = " + std::to_string(first));
  }
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    for (const auto& r : vm->items.value()) {
      out.push_back(std::to_string(r.rank) + " " + std::to_string(r.spellId) + " " + r.firstSpellName + "/" +
                    r.firstSpellSubtext + " " + r.spellName + "/" + r.spellSubtext);
    }
    return out;
  }
  std::shared_ptr<SpellRankRepository> repository = std::make_shared<SpellRankRepository>();
  std::unique_ptr<SpellRankLinkedListViewModel> vm;
};

TEST_F(SpellRankTabDbTest, TheChainIsFoundThroughTheSpellWhateverItsRank) {
  // 133 is rank 1, 145 rank 3 of the chain of 133; missing client names read empty.
  const std::vector<std::string> expected = {"1 133 火球术/等级 1 火球术/等级 1", "2 143 火球术/等级 1 火球术/等级 2",
                                             "3 145 火球术/等级 1 火球术/"};
  for (const int spell : {133, 145}) {
    ASSERT_EQ(settle(vm->setLinkKey(spell)), "");
    EXPECT_EQ(vm->total.value(), 3) << spell;
    EXPECT_EQ(shown(), expected) << spell;
  }
  // Named only as a first spell, or in a chain whose first spell is 0: no chain.
  exec("INSERT INTO " + table("spell_ranks") + " VALUES (900, 901, 1), (0, 902, 1), (0, 903, 2)");
  exec("DELETE FROM " + table("spell_ranks") + " WHERE spell_id = 78");
  for (const int spell : {78, 902, 5}) {
    ASSERT_EQ(settle(vm->setLinkKey(spell)), "");
    EXPECT_EQ(vm->total.value(), 0) << spell;
    EXPECT_TRUE(vm->items.value().empty()) << spell;
    EXPECT_EQ(vm->page.value(), 1);
  }
  EXPECT_EQ(repository->getFirstSpellId(901), 900);
  EXPECT_EQ(repository->getFirstSpellId(903), std::nullopt);
}

TEST_F(SpellRankTabDbTest, ANewRowStartsInTheResolvedChainAtItsNextFreeRank) {
  const struct {
    int spell;
    std::int64_t first;
    std::int64_t rank;
  } cases[] = {
      {133, 133, 4},  // the chain's first spell
      {143, 133, 4},  // a later rank: still the chain of 133, not a chain of 143
      {99, 99, 2},    // a chain of one
      {5, 5, 1},      // in no chain: a chain of its own
  };
  for (const auto& c : cases) {
    ASSERT_EQ(settle(vm->setLinkKey(c.spell)), "");
    ASSERT_EQ(settle(vm->create()), "");
    EXPECT_EQ(vm->firstSpellIdController().collect(), c.first) << c.spell;
    EXPECT_EQ(vm->spellIdController().collect(), 0) << c.spell;
    EXPECT_EQ(vm->rankController().collect(), c.rank) << c.spell;
  }

  // Saved from a later rank's tab, the row joins the chain shown.
  ASSERT_EQ(settle(vm->setLinkKey(143)), "");
  ASSERT_EQ(settle(vm->create()), "");
  vm->spellIdController().init(10000);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(chain(133), (std::vector<std::string>{"1|133", "2|143", "3|145", "4|10000"}));
  EXPECT_EQ(vm->total.value(), 4);
  EXPECT_EQ(activity(), std::vector<std::string>{"spell_ranks create 技能排行 133/4"});
}

TEST_F(SpellRankTabDbTest, ATakenRankIsStoredOnceMoreUnderTheChainsNextRank) {
  ASSERT_EQ(settle(vm->setLinkKey(78)), "");
  ASSERT_EQ(settle(vm->create()), "");
  vm->spellIdController().init(10001);
  vm->rankController().init(2);  // taken by 284
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(chain(78), (std::vector<std::string>{"1|78", "2|284", "3|285", "4|10001"}));
  // No silent re-key: the form and the log hold the rank actually stored.
  EXPECT_EQ(vm->formKey(), (SpellRankKey{78, 4}));
  EXPECT_EQ(activity(), std::vector<std::string>{"spell_ranks create 技能排行 78/4"});

  // A spell already in a chain (spell_id is unique) fails on both tries.
  const auto before = checksum("spell_ranks");
  ASSERT_EQ(settle(vm->create()), "");
  vm->spellIdController().init(145);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in spell_ranks");
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));
  EXPECT_EQ(checksum("spell_ranks"), before);
}

TEST_F(SpellRankTabDbTest, EditsMoveRowsAndDeletesRemoveThem) {
  ASSERT_EQ(settle(vm->setLinkKey(324)), "");
  ASSERT_EQ(settle(vm->edit(SpellRankKey{324, 2})), "");
  EXPECT_EQ(vm->spellIdController().collect(), 325);
  vm->firstSpellIdController().init(331);
  vm->rankController().init(3);
  ASSERT_EQ(settle(vm->persist()), "");
  // Moved to the chain of 331: gone from this one.
  EXPECT_EQ(chain(331), (std::vector<std::string>{"1|331", "2|332", "3|325"}));
  EXPECT_EQ(vm->total.value(), 1);

  // Onto a taken key: refused, both rows as they were.
  ASSERT_EQ(settle(vm->setLinkKey(331)), "");
  ASSERT_EQ(settle(vm->edit(SpellRankKey{331, 3})), "");
  vm->rankController().init(1);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in spell_ranks");
  EXPECT_EQ(chain(331), (std::vector<std::string>{"1|331", "2|332", "3|325"}));

  ASSERT_EQ(settle(vm->destroy(SpellRankKey{331, 3})), "");
  EXPECT_EQ(settle(vm->destroy(SpellRankKey{331, 3})), "spell_ranks record not found");
  EXPECT_EQ(settle(vm->edit(SpellRankKey{331, 3})), "record not found");
  EXPECT_EQ(chain(331), (std::vector<std::string>{"1|331", "2|332"}));
  EXPECT_EQ(activity(), (std::vector<std::string>{"spell_ranks update 技能排行 324/2",
                                                  "spell_ranks delete 技能排行 331/3"}));
}

TEST_F(SpellRankTabDbTest, AChainOfFiftyOneRowsHasTwoPages) {
  std::string values;
  for (int rank = 2; rank <= 51; ++rank) {
    values += (values.empty() ? "" : ", ") + ("(10, " + std::to_string(20000 + rank) + ", " + std::to_string(rank) + ")");
  }
  exec("INSERT INTO " + table("spell_ranks") + " VALUES " + values);
  ASSERT_EQ(settle(vm->setLinkKey(20030)), "");
  EXPECT_EQ(vm->total.value(), 51);
  EXPECT_EQ(vm->items.value().size(), 50u);
  ASSERT_EQ(settle(vm->paginate(2)), "");
  ASSERT_EQ(vm->items.value().size(), 1u);
  EXPECT_EQ(vm->items.value().front().rank, 51);
}

}  // namespace
