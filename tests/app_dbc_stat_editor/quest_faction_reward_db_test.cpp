// The quest faction reward editor against the server: a new record takes the
// free one of the fixed keys 1 and 2 (or fails to load when both exist, and
// then cannot be saved), two new pages racing for one key, moving a key, the
// ID filter as typed, and the list's delete with its id-only entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dbc_stat_editor_support.hpp"
#include "view_model/dbc_stat/quest_faction_reward_view_model.hpp"

namespace zelk::test {
namespace {

// The amounts encode both key and position as id * 100 + d - 5, so a value tells its row and
// column. Key 1 holds 95 to 104, and the last amount of key 12 is 1200 + 9 - 5 = 1204.
gravik::DbcRecordValues reward(std::int64_t id) {
  std::vector<std::int64_t> fields{id};
  for (std::int64_t d = 0; d < 10; ++d) fields.push_back(id * 100 + d - 5);
  return intRecord(fields);
}

class QuestFactionRewardDbTest : public DbcStatEditorTest {
 protected:
  // Each call replaces the table's rows, which lets one test go through several starting states.
  // In the loop below, key 1 from one round must be gone for the next round to offer it.
  void importKeys(const std::vector<std::int64_t>& keys) {
    std::vector<gravik::DbcRecordValues> records;
    for (std::int64_t key : keys) records.push_back(reward(key));
    load({{"dbc_quest_faction_reward", records}});
  }
  std::unique_ptr<QuestFactionRewardDetailViewModel> detail() { return make<QuestFactionRewardDetailViewModel>(); }
};

TEST_F(QuestFactionRewardDbTest, ANewRecordTakesTheFreeFixedKey) {
  // The offered key is the first of 1 and 2 that is missing, not the highest plus one: with 2 and
  // 9 stored the answer is 1, not 10.
  const struct {
    std::vector<std::int64_t> stored;
    std::int64_t offered;
  } cases[] = {{{}, 1}, {{1}, 2}, {{2}, 1}, {{2, 9}, 1}};
  for (const auto& c : cases) {
    importKeys(c.stored);
    auto vm = detail();
    ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
    EXPECT_EQ(vm->idController().collect(), c.offered);
    EXPECT_EQ(vm->form().intController("difficulty9").collect(), 0);
  }
}

TEST_F(QuestFactionRewardDbTest, WithBothFixedRowsANewRecordNeitherLoadsNorSaves) {
  importKeys({1, 2});
  auto vm = detail();
  EXPECT_EQ(settle(vm->initSignals(std::nullopt)), "fixed quest faction reward records 1 and 2 already exist");
  EXPECT_EQ(vm->error.value(), QStringLiteral("任务声望只有编号 1 和 2 两行，两行都已存在，无法新增：请编辑已有的行"));
  EXPECT_EQ(vm->record.value(), std::nullopt);
  // A blank and a usable number get the same refusal, so it is the missing record that stops the
  // save and not the typed key.
  for (const char* typed : {"", "5"}) {
    vm->idController().editingController().setText(QString::fromLatin1(typed));
    EXPECT_EQ(settle(vm->persist()), "记录未加载，请重新加载后再保存") << typed;
  }
  EXPECT_EQ(rows("dbc_quest_faction_reward"), 2);
}

TEST_F(QuestFactionRewardDbTest, TwoNewPagesForOneFreeKeyEndUnderTwoKeys) {
  importKeys({2});
  auto first = detail();
  auto second = detail();
  // Both pages load before either one saves, so both are offered key 1. Loading reserves nothing.
  ASSERT_EQ(settle(first->initSignals(std::nullopt)), "");
  ASSERT_EQ(settle(second->initSignals(std::nullopt)), "");
  EXPECT_EQ(second->idController().collect(), 1);
  ASSERT_EQ(settle(first->persist()), "");
  // Key 1 has just been taken by the first page. The second save moves to the highest stored key
  // plus one, 2 + 1 = 3, so a clash can lead outside the two fixed keys.
  ASSERT_EQ(settle(second->persist()), "");
  EXPECT_EQ(second->storedKey.value(), std::optional<std::int64_t>(3));
  EXPECT_EQ(idText(*second), "3");
  EXPECT_EQ(lastLog(), "dbc_quest_faction_reward|任务声望 3");
  EXPECT_EQ(rows("dbc_quest_faction_reward"), 3);
}

TEST_F(QuestFactionRewardDbTest, MovingAKeyFreesTheFixedOne) {
  importKeys({1, 2});
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(1)), "");
  // Key 1 at position 0 gives 100 + 0 - 5 = 95.
  EXPECT_EQ(vm->form().intController("difficulty0").collect(), 95);
  // The record is already stored, so choosing the taken key 2 fails as a duplicate; no other key
  // is picked as on a first save.
  vm->idController().init(2);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in zelk.dbc_quest_faction_reward");
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));
  vm->idController().init(7);
  // The lowest value a signed 32-bit column can hold must reach the table unchanged.
  vm->form().intController("difficulty3").init(-2147483648LL);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(7));
  EXPECT_EQ(cell("dbc_quest_faction_reward", 7, "Difficulty3"), "-2147483648");
  EXPECT_EQ(lastLog(), "dbc_quest_faction_reward|任务声望 7");
  // After the move the table holds 2 and 7, so key 1 is free again and a new page is offered it.
  auto fresh = detail();
  ASSERT_EQ(settle(fresh->initSignals(std::nullopt)), "");
  EXPECT_EQ(fresh->idController().collect(), 1);
}

TEST_F(QuestFactionRewardDbTest, TheListFiltersAsTypedAndDeletes) {
  importKeys({1, 2, 12});
  auto vm = make<QuestFactionRewardListViewModel>();
  ASSERT_EQ(settle(vm->initSignals()), "");
  EXPECT_EQ(ids(*vm), (std::vector<std::int64_t>{1, 2, 12}));
  EXPECT_EQ(vm->items.value()[2].difficulty9, 1204) << "the list row carries every amount";
  // The filter compares the whole key, so "1" does not also find 12. The blank case comes last on
  // purpose for the checks below: it leaves the list unfiltered when the delete is tested.
  const struct {
    const char* text;
    std::vector<std::int64_t> ids;
  } cases[] = {{"1", {1}}, {"5", {}}, {"12", {12}}, {"", {1, 2, 12}}};
  for (const auto& c : cases) {
    vm->idController().init(QString::fromLatin1(c.text));
    ASSERT_EQ(settle(vm->search()), "");
    EXPECT_EQ(ids(*vm), c.ids) << c.text;
  }
  ASSERT_EQ(settle(vm->destroy(1)), "");
  EXPECT_EQ(lastLog(), "dbc_quest_faction_reward|任务声望 1");
  EXPECT_EQ(ids(*vm), (std::vector<std::int64_t>{2, 12}));
}

}  // namespace
}  // namespace zelk::test
