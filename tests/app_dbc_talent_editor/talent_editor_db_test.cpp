// The talents editor against the server, its table filled by the DBC import
// of a file built here: the list's ID and spell boxes (one number searched
// over all nine ranks), a new record and the key it is actually stored
// under, the two-option select keeping a value it does not offer, moving a
// key, copy and delete with their log entries, and the exhausted ID range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "talent_editor_support.hpp"
#include "view_model/dbc_achievement/talent_view_model.hpp"

namespace zelk::test {
namespace {

// Exercises the talent list and detail view models against a real table that SetUp() refills with
// five imported talents. A test loads through initSignals(), edits through the form's controllers,
// saves with persist() and then checks the row, the stored key and the last log entry. The first
// save of a new record inserts it and sets storedKey; later saves update the row under that key,
// moving it if the ID box has changed. Failures are checked twice, as the text settle() returns
// and as the message in the view model's error.
constexpr std::int64_t kBit31 = std::numeric_limits<std::int32_t>::min();

class TalentEditorDbTest : public TalentEditorTestBase<TalentEditor> {
 protected:
  void SetUp() override {
    TalentEditorTestBase::SetUp();
    const std::string t = "dbc_talent";
    // Spell 133 sits in the first, the fifth and the last rank of rows 1 to 3, so a search that
    // skipped a rank column at either end would miss one. Row 5 holds 1330, which a match on part
    // of the text would wrongly find, and row 4 has no spell.
    importRecords({{t,
                    {dbcRecord(t, {{"ID", 1}, {"TabID", 41}, {"SpellRank0", 133}}),
                     dbcRecord(t, {{"ID", 2}, {"SpellRank4", 133}, {"Flags", 2}, {"PrereqTalent1", 1}}),
                     dbcRecord(t, {{"ID", 3}, {"SpellRank8", 133}, {"CategoryMask0", kBit31}, {"CategoryMask1", 7}}),
                     dbcRecord(t, {{"ID", 4}, {"TierID", 3}, {"ColumnIndex", 2}}),
                     dbcRecord(t, {{"ID", 5}, {"SpellRank0", 1330}, {"Flags", 1}})}}});
  }
  std::unique_ptr<TalentListViewModel> list() { return make<TalentListViewModel>(); }
  std::unique_ptr<TalentDetailViewModel> detail() { return make<TalentDetailViewModel>(); }
  // Reads the text the ID box displays, not the parsed value, to check what a user would see.
  static std::string idText(TalentDetailViewModel& vm) {
    return vm.idController().editingController().text().toStdString();
  }
};

TEST_F(TalentEditorDbTest, TheSpellBoxFindsOneNumberInAnyRank) {
  auto vm = list();
  ASSERT_EQ(settle(vm->initSignals()), "");
  EXPECT_EQ(ids(*vm), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(vm->total.value(), 5);
  // The ID and spell boxes must both match: row 2 holds spell 133 and is found, while row 4 exists
  // but has no such rank, giving an empty list.
  const struct {
    const char* id;
    const char* spell;
    std::vector<std::int64_t> ids;
  } cases[] = {
      {"", "133", {1, 2, 3}},
      {"", "1330", {5}},
      // Not a number: no talent, not every talent whose ranks are empty.
      {"", "abc", {}},
      {"2", "133", {2}},
      {"4", "133", {}},
      {"x", "", {}},
      {"", "", {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    vm->idController().init(QString::fromUtf8(c.id));
    vm->spellController().init(QString::fromUtf8(c.spell));
    ASSERT_EQ(settle(vm->search()), "");
    EXPECT_EQ(ids(*vm), c.ids) << "id '" << c.id << "' spell '" << c.spell << "'";
    // The total equals the listed rows because five rows fit on one page.
    EXPECT_EQ(vm->total.value(), std::int64_t(c.ids.size())) << c.spell;
  }
  // The box is filled again first, so that reset() has something to clear; afterwards the full
  // list is back.
  vm->spellController().init(QStringLiteral("133"));
  ASSERT_EQ(settle(vm->reset()), "");
  EXPECT_EQ(vm->spellController().collect(), QString());
  EXPECT_EQ(ids(*vm).size(), 5u);
}

TEST_F(TalentEditorDbTest, ANewTalentIsStoredUnderTheKeyActuallyFreeThenUpdated) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  // The highest imported ID is 5, so 6 is proposed, and no row is written for it yet.
  EXPECT_EQ(idText(*vm), "6");
  EXPECT_EQ(vm->flagsController().collect(), 0) << "不直接加入法术书";
  TalentEntity fresh;
  fresh.id = 6;
  EXPECT_EQ(*vm->record.value(), fresh) << "0 in every other field";
  EXPECT_EQ(rows("dbc_talent"), 5) << "nothing is stored before 保存";

  // Key 2 is taken, so the insert falls back to the free key 6. The stored key, the ID box and the
  // record must then agree on 6, or the next save would address the wrong row.
  vm->idController().init(2);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(6));
  EXPECT_EQ(idText(*vm), "6");
  EXPECT_EQ(vm->record.value()->id, 6);
  EXPECT_EQ(lastLog(), "dbc_talent|create|天赋 6");
  ASSERT_TRUE(get(2).has_value());
  EXPECT_EQ(get(2)->flags, 2) << "the taken row is untouched";

  // The second save must find row 6 through the stored key; the count staying at six shows that no
  // further row was inserted.
  vm->form().intController("tierId").init(4);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(rows("dbc_talent"), 6);
  EXPECT_EQ(cell("dbc_talent", 6, "TierID"), "4");
  EXPECT_EQ(lastLog(), "dbc_talent|update|天赋 6");
}

TEST_F(TalentEditorDbTest, TheSelectKeepsAValueItDoesNotOfferAndNumbersReadTrimmed) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(2)), "");
  // Flags 2 is not among the select's options. It has to be collected unchanged, because otherwise
  // saving another field would silently rewrite it.
  EXPECT_EQ(vm->flagsController().collect(), 2);
  vm->form().intController("prereqRank0").editingController().setText(QStringLiteral(" 12 "));
  // An empty number box is an error and is not read as 0; the " 0 " typed below is trimmed and
  // accepted.
  vm->form().intController("requiredSpellId").editingController().setText(QString());
  EXPECT_EQ(settle(vm->persist()), "value of RequiredSpellID is required");
  vm->form().intController("requiredSpellId").editingController().setText(QStringLiteral(" 0 "));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(cell("dbc_talent", 2, "Flags"), "2");
  EXPECT_EQ(cell("dbc_talent", 2, "PrereqRank0"), "12");
  EXPECT_EQ(cell("dbc_talent", 2, "RequiredSpellID"), "0");
  EXPECT_EQ(lastLog(), "dbc_talent|update|天赋 2");

  // A valid change made together with an invalid one: the bad TierID must stop the whole save, so
  // Flags stays 2 in the table.
  vm->flagsController().init(1);
  vm->form().intController("tierId").editingController().setText(QStringLiteral("1x"));
  // The thrown text carries the rejected input, whereas the message shown to the user names the
  // column, TierID.
  EXPECT_EQ(settle(vm->persist()), "invalid integer for \"数值\": 1x");
  EXPECT_EQ(vm->error.value(), QStringLiteral("字段 TierID 的值格式不正确，请检查后重试"));
  EXPECT_EQ(cell("dbc_talent", 2, "Flags"), "2") << "nothing is written";

  // With the bad field corrected, the Flags change still waiting in the form is saved, so the
  // failed attempt lost no edits.
  vm->form().intController("tierId").init(0);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(cell("dbc_talent", 2, "Flags"), "1");
}

TEST_F(TalentEditorDbTest, TheCategoryHalvesAreSeparateIntegers) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(3)), "");
  EXPECT_EQ(vm->form().intController("categoryMask0").collect(), kBit31);
  // Writing -1, which has all 32 bits set, into one half must leave the top-bit value in the other
  // half as it was.
  vm->form().intController("categoryMask1").init(-1);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(cell("dbc_talent", 3, "CategoryMask0"), std::to_string(kBit31));
  EXPECT_EQ(cell("dbc_talent", 3, "CategoryMask1"), "-1");
}

TEST_F(TalentEditorDbTest, MovingAKeyAndRefusingATakenOne) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(4)), "");
  // The row is found by the key it was loaded under, 4, and the box supplies the new key. TierID 3
  // at key 40 shows that the row moved with its contents.
  vm->idController().init(40);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(40));
  EXPECT_FALSE(get(4).has_value());
  ASSERT_TRUE(get(40).has_value());
  EXPECT_EQ(get(40)->tierId, 3);

  vm->idController().init(1);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in zelk.dbc_talent");
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));
  // After the refusal the view model still refers to row 40, so the user can correct the ID and
  // save again.
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(40));
  EXPECT_TRUE(get(40).has_value());

  // Removes the row behind the view model's back, as another user might.
  admin_.exec("delete from zelk.dbc_talent where ID = 40");
  // Puts the row's own key back into the box, since the 1 left from the refused move would not
  // isolate the missing-row case.
  vm->idController().init(40);
  EXPECT_EQ(settle(vm->persist()), "zelk.dbc_talent record not found");
  EXPECT_EQ(vm->error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
}

TEST_F(TalentEditorDbTest, AFailedLoadCannotBeSavedAsANewRow) {
  auto vm = detail();
  EXPECT_EQ(settle(vm->initSignals(999)), "record not found");
  // The failed load left no record, so a typed ID alone must not be enough to insert one.
  vm->idController().init(999);
  EXPECT_NE(settle(vm->persist()), "");
  EXPECT_EQ(rows("dbc_talent"), 5);
}

TEST_F(TalentEditorDbTest, CopyAndDeleteNameTheRowByItsId) {
  auto vm = list();
  ASSERT_EQ(settle(vm->initSignals()), "");
  ASSERT_EQ(settle(vm->copy(2)), "");
  auto copy = get(6);
  ASSERT_TRUE(copy.has_value());
  // The expected copy is the source with its key replaced, which compares the remaining fields at
  // once.
  auto source = *get(2);
  source.id = 6;
  EXPECT_EQ(*copy, source) << "only the key changes";
  EXPECT_EQ(lastLog(), "dbc_talent|copy|天赋 2") << "the source row, by its title and ID";
  EXPECT_EQ(ids(*vm).back(), 6);

  ASSERT_EQ(settle(vm->destroy(6)), "");
  EXPECT_FALSE(get(6).has_value());
  EXPECT_EQ(lastLog(), "dbc_talent|delete|天赋 6");

  // Row 6 was just deleted, so it can serve as a missing source for the copy and a missing target
  // for the delete.
  EXPECT_EQ(settle(vm->copy(6)), "record not found");
  EXPECT_EQ(vm->error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
  EXPECT_EQ(rows("dbc_talent"), 5) << "nothing is stored";
  EXPECT_EQ(settle(vm->destroy(6)), "zelk.dbc_talent record not found");
}

TEST_F(TalentEditorDbTest, TheLastIdOfTheRangeLeavesNoNewOrCopiedKey) {
  // With the largest signed 32-bit ID in use, one past the highest key no longer fits the column,
  // and neither a new record nor a copy can get one.
  admin_.exec("update zelk.dbc_talent set ID = 2147483647 where ID = 5");
  auto vm = detail();
  EXPECT_NE(settle(vm->initSignals(std::nullopt)), "");
  EXPECT_EQ(vm->error.value(), QStringLiteral("记录 ID 已用尽，无法继续新增"));
  auto listVm = list();
  ASSERT_EQ(settle(listVm->initSignals()), "");
  EXPECT_NE(settle(listVm->copy(1)), "");
  EXPECT_EQ(rows("dbc_talent"), 5);
}

TEST_F(TalentEditorDbTest, TheExportOfWhatTheEditorSavedReadsBackEqual) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  // A free key is stored as typed, however large the gap below it. Being the highest, it also
  // places the new row last in allRows().
  vm->idController().init(2147483000);
  vm->form().intController("categoryMask0").init(kBit31);
  // Negative values in a mask and in a rank check that signs survive both the table and the
  // exported file.
  vm->form().intController("spellRank8").init(-1);
  vm->flagsController().init(1);
  ASSERT_EQ(settle(vm->persist()), "");
  const auto all = repository()->allRows();
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all.front().id, 1) << "ascending by ID";
  EXPECT_EQ(all.back(), *vm->record.value());
  const auto back = exportAndReadBack("dbc_talent", all);
  ASSERT_EQ(back.size(), all.size());
  // Compares the records in their JSON form one by one, so a mismatch is reported with the index
  // of its row.
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(back[i], all[i].toJson()) << "record " << i;
}

}  // namespace
}  // namespace zelk::test
