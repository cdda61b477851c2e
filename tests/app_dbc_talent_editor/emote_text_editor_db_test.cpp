// The emote texts editor against the server, its table filled by the DBC
// import of a file built here: the name box taking % and _ literally, a new
// record with an empty name, the log naming rows by name (the list falling
// back to the ID), copy keeping the name, and the table-named missing copy.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "talent_editor_support.hpp"
#include "view_model/dbc_achievement/emote_text_view_model.hpp"

namespace zelk::test {
namespace {

// Drives the emote text list and detail view models through load, search, edit, save, copy and
// delete, then compares the table, the activity log and the error shown. SetUp() imports five rows
// with IDs 1 to 5, so the next free key is 6 in the tests that add or copy a row. list() and
// detail() create a new view model on each call, and initSignals() has to succeed before a record
// can be saved. settle() yields the failure text of an operation, with an empty string for
// success.
class EmoteTextEditorDbTest : public TalentEditorTestBase<EmoteTextEditor> {
 protected:
  void SetUp() override {
    TalentEditorTestBase::SetUp();
    const std::string t = "dbc_emotes_text";
    // Row 2 holds a literal underscore and row 3 the percent sign plus "axb", which a_b would
    // match if _ were a wildcard. Row 4 has an empty name for the log's fallback, and row 5 mixes
    // multi-byte text with quotes.
    importRecords({{t,
                    {dbcRecord(t, {{"ID", 1}, {"Name", std::string("agree")}, {"EmoteID", 273}}),
                     dbcRecord(t, {{"ID", 2}, {"Name", std::string("a_b")}, {"EmoteText15", 9}}),
                     dbcRecord(t, {{"ID", 3}, {"Name", std::string("axb 100%")}}),
                     dbcRecord(t, {{"ID", 4}, {"Name", std::string()}}),
                     dbcRecord(t, {{"ID", 5}, {"Name", std::string("多字节 \"引号\"")}, {"EmoteText0", 3}})}}});
  }
  std::unique_ptr<EmoteTextListViewModel> list() { return make<EmoteTextListViewModel>(); }
  std::unique_ptr<EmoteTextDetailViewModel> detail() { return make<EmoteTextDetailViewModel>(); }
};

TEST_F(EmoteTextEditorDbTest, TheNameBoxMatchesWhatIsTypedLiterally) {
  auto vm = list();
  ASSERT_EQ(settle(vm->initSignals()), "");
  EXPECT_EQ(ids(*vm), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
  // As wildcards, "%" would match every row and "_" every row with a non-empty name; taken
  // literally each finds one. When both boxes are filled they must both match, so ID 3 with "a"
  // leaves just row 3.
  const struct {
    const char* id;
    const char* name;
    std::vector<std::int64_t> ids;
  } cases[] = {
      {"", "a_b", {2}},   {"", "%", {3}},     {"", "_", {2}},        {"", "a", {1, 2, 3}},
      {"", "引号", {5}},  {"3", "a", {3}},    {"abc", "", {}},       {"", "", {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    // The case texts are UTF-8 bytes, so they are converted explicitly; the Chinese search would
    // be garbled if they were read as Latin-1.
    vm->idController().init(QString::fromUtf8(c.id));
    vm->nameController().init(QString::fromUtf8(c.name));
    ASSERT_EQ(settle(vm->search()), "");
    EXPECT_EQ(ids(*vm), c.ids) << "id '" << c.id << "' name '" << c.name << "'";
  }
}

TEST_F(EmoteTextEditorDbTest, ANewTextWithoutANameIsStoredAndLoggedByItsEmptyName) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  EmoteTextEntity fresh;
  fresh.id = 6;
  EXPECT_EQ(*vm->record.value(), fresh) << "an empty name and 0 in every number";
  EXPECT_EQ(vm->nameController().collect(), QString());

  // Sets the raw text instead of a number, so the save has to parse " 12 " and drop the blanks
  // around it.
  vm->form().intController("emoteText7").editingController().setText(QStringLiteral(" 12 "));
  ASSERT_EQ(settle(vm->persist()), "");
  // The stored key is what makes the next persist() an update of row 6 rather than a second
  // insert.
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(6));
  EXPECT_EQ(cell("dbc_emotes_text", 6, "Name"), "");
  EXPECT_EQ(cell("dbc_emotes_text", 6, "EmoteText7"), "12");
  EXPECT_EQ(lastLog(), "dbc_emotes_text|create|表情文本 6") << "an empty name: the title and ID";

  // Two blanks are not an empty name: they are stored untrimmed, and the log shows them instead of
  // falling back to title and ID.
  vm->nameController().init(QStringLiteral("  "));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(rows("dbc_emotes_text"), 6) << "the second save updates";
  EXPECT_EQ(cell("dbc_emotes_text", 6, "Name"), "  ") << "spaces are kept as typed";
  EXPECT_EQ(lastLog(), "dbc_emotes_text|update|  ");
}

TEST_F(EmoteTextEditorDbTest, TheFirstSaveOnATakenKeyCarriesTheStoredKey) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  // Key 1 belongs to "agree". The first save does not overwrite it and does not fail, but takes
  // the next free key, 6.
  vm->idController().init(1);
  vm->nameController().init(QStringLiteral("wave"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(6));
  // The ID box must follow the stored key; if it still showed 1, the next save would try to move
  // row 6 onto the taken key 1.
  EXPECT_EQ(vm->idController().collect(), 6);
  EXPECT_EQ(cell("dbc_emotes_text", 1, "Name"), "agree");
  EXPECT_EQ(cell("dbc_emotes_text", 6, "Name"), "wave");
}

TEST_F(EmoteTextEditorDbTest, SavesMovesAndRefusesATakenKey) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(5)), "");
  // Copied out of the view model, so later edits and saves cannot change the value compared
  // against.
  const auto loaded = *vm->record.value();
  EXPECT_EQ(loaded, *get(5));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(*get(5), loaded) << "a save without edits leaves what was loaded";
  EXPECT_EQ(lastLog(), "") << "and is not logged";

  // Changing the ID of a loaded record moves its row: 5 disappears and 50 carries its values.
  vm->idController().init(50);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_FALSE(get(5).has_value());
  EXPECT_EQ(get(50)->emoteText0, 3);
  // Unlike a first save, an update onto a taken key is refused. The stored key stays 50, so the
  // view model still points at its own row.
  vm->idController().init(2);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in zelk.dbc_emotes_text");
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(50));
  EXPECT_EQ(get(2)->name, "a_b");
}

TEST_F(EmoteTextEditorDbTest, CopyKeepsTheNameAndTheLogNamesTheSourceRow) {
  auto vm = list();
  ASSERT_EQ(settle(vm->initSignals()), "");
  ASSERT_EQ(settle(vm->copy(2)), "");
  // The expected copy is the source with its key replaced, which compares the remaining fields at
  // once.
  auto source = *get(2);
  source.id = 6;
  ASSERT_TRUE(get(6).has_value());
  EXPECT_EQ(*get(6), source);
  EXPECT_EQ(lastLog(), "dbc_emotes_text|copy|a_b");

  // Row 4 has no name and is logged by title and ID; row 6 took the name a_b from its source and
  // is logged by that.
  const struct {
    std::int64_t id;
    const char* log;
  } deletes[] = {{4, "dbc_emotes_text|delete|表情文本 4"}, {6, "dbc_emotes_text|delete|a_b"}};
  for (const auto& d : deletes) {
    ASSERT_EQ(settle(vm->destroy(d.id)), "");
    EXPECT_FALSE(get(d.id).has_value());
    EXPECT_EQ(lastLog(), d.log);
  }

  EXPECT_EQ(settle(vm->copy(4)), "zelk.dbc_emotes_text record not found");
  EXPECT_EQ(vm->error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
  // Five imported rows plus one copy minus two deletes leaves four, and the failed copy adds none.
  EXPECT_EQ(rows("dbc_emotes_text"), 4) << "nothing is stored";
}

TEST_F(EmoteTextEditorDbTest, TheLastIdOfTheRangeLeavesNoNewOrCopiedKey) {
  // Moves row 5 to the largest signed 32-bit ID, so one past the highest key would no longer fit.
  // The table still has five rows.
  admin_.exec("update zelk.dbc_emotes_text set ID = 2147483647 where ID = 5");
  auto vm = detail();
  EXPECT_NE(settle(vm->initSignals(std::nullopt)), "");
  EXPECT_EQ(vm->error.value(), QStringLiteral("记录 ID 已用尽，无法继续新增"));
  auto listVm = list();
  ASSERT_EQ(settle(listVm->initSignals()), "");
  // A copy needs a fresh key just as a new record does, so it fails too, although its source row
  // exists.
  EXPECT_NE(settle(listVm->copy(1)), "");
  EXPECT_EQ(rows("dbc_emotes_text"), 5);
}

TEST_F(EmoteTextEditorDbTest, TheExportOfWhatTheEditorSavedReadsBackEqual) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  // Apostrophe, double quotes, a line break and a non-ASCII sign are characters that SQL quoting
  // or the file's string encoding could alter.
  vm->nameController().init(QStringLiteral("它's \"q\"\r\n✓"));
  vm->form().intController("emoteText15").init(-7);
  ASSERT_EQ(settle(vm->persist()), "");
  const auto all = repository()->allRows();
  ASSERT_EQ(all.size(), 6u);
  // The new record has the highest key, 6, and so comes last in the list.
  EXPECT_EQ(all.back(), *vm->record.value());
  const auto back = exportAndReadBack("dbc_emotes_text", all);
  ASSERT_EQ(back.size(), all.size());
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(back[i], all[i].toJson()) << "record " << i;
}

TEST_F(EmoteTextEditorDbTest, SavingWithoutALoadedRecordIsAStateError) {
  auto vm = detail();
  // persist() before any initSignals(): there is no record to save.
  EXPECT_NE(settle(vm->persist()), "");
  EXPECT_EQ(settle(vm->initSignals(999)), "record not found");
  // Typing an ID after the failed load must not turn the empty form into a new row 999.
  vm->idController().init(999);
  EXPECT_NE(settle(vm->persist()), "");
  EXPECT_EQ(rows("dbc_emotes_text"), 5);
}

}  // namespace
}  // namespace zelk::test
