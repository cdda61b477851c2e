// The achievement editor against the server, its table filled by the DBC
// import of a file in the client's layout: the list and its title filter, a
// new record's defaults and the 16-bit key limit, the save of the flags words
// and of a faction outside the options, the re-keyed first save, moving a
// key, copy and delete with their log names, and the three languages dialogs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/fresh_locale_write.hpp"
#include "dbc_achievement_editor_support.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "view_model/dbc_achievement/achievement_view_model.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk::test {
namespace {

const std::string kTable = "dbc_achievement";

// Builds one value for every slot: zhCN gets the given text, each other slot "t " and its code,
// such as "t koKR". A text written to the wrong slot therefore shows.
std::vector<DbcLocaleFieldValue> localeTexts(const QString& zhCN) {
  std::vector<DbcLocaleFieldValue> values;
  for (DbcLocale locale : dbcLocaleValues()) {
    values.push_back({.locale = locale, .value = locale == DbcLocale::zhCN ? zhCN : QStringLiteral("t ") + dbcLocaleCode(locale)});
  }
  return values;
}

// Fixture with three imported achievements. Tests work through view models built on the shared
// repository and then read the table and the log directly, so that what was stored is checked
// apart from what the view model reports.
class AchievementEditorDbTest : public DbcAchievementEditorTest {
 protected:
  void SetUp() override {
    DbcAchievementEditorTest::SetUp();
    // Row 6 carries flags words to be preserved: 7 for the title, and 0x00FF01FE, which is
    // 16712190 in decimal, for the other two. Row 7 has % and _ in its title and a faction outside
    // the options. Row 9 has no title. The highest ID is 9, so the next free one is 10.
    importRecords({{kTable,
                    {dbcRecord(kTable, {{"ID", std::int64_t{6}},
                                        {"Faction", std::int64_t{-1}},
                                        {"Instance_ID", std::int64_t{-1}},
                                        {"Title_lang_zhCN", std::string("等级 10")},
                                        {"Title_lang_Flags", std::int64_t{7}},
                                        {"Description_lang_zhCN", std::string("达到 10 级。")},
                                        {"Description_lang_Flags", std::int64_t{0x00FF01FE}},
                                        {"Reward_lang_Flags", std::int64_t{16712190}},
                                        {"Category", std::int64_t{92}},
                                        {"Points", std::int64_t{10}},
                                        {"Flags", std::int64_t{0x400}}}),
                     dbcRecord(kTable, {{"ID", std::int64_t{7}},
                                        {"Faction", std::int64_t{5}},
                                        {"Instance_ID", std::int64_t{533}},
                                        {"Title_lang_zhCN", std::string("100%_完成")},
                                        {"Reward_lang_zhCN", std::string("奖励：头衔")}}),
                     dbcRecord(kTable, {{"ID", std::int64_t{9}}, {"Faction", std::int64_t{1}}})}}});
  }
  std::shared_ptr<AchievementRepository> repository() {
    return ServiceLocator::instance().getShared<AchievementRepository>();
  }
  // Each call gives a new view model without loaded state. initSignals() has to be settled before
  // its items or fields are used.
  std::unique_ptr<AchievementListViewModel> list() { return std::make_unique<AchievementListViewModel>(repository(), bus); }
  std::unique_ptr<AchievementDetailViewModel> detail() {
    return std::make_unique<AchievementDetailViewModel>(repository(), bus);
  }
  // Keeps the order of the list, so comparisons with it check the sorting as well.
  static std::vector<std::int64_t> ids(const AchievementListViewModel& vm) {
    std::vector<std::int64_t> out;
    for (const auto& row : vm.items.value()) out.push_back(row.id);
    return out;
  }
};

TEST_F(AchievementEditorDbTest, ListsAndFiltersByIdAndZhCNTitle) {
  auto vm = list();
  ASSERT_EQ(settle(vm->initSignals()), "");
  EXPECT_EQ(ids(*vm), (std::vector<std::int64_t>{6, 7, 9}));
  ASSERT_EQ(vm->items.value()[1].rewardLangZhCN, "奖励：头衔");
  // An ID that is no number lists nothing and is no error. % and _ are matched as plain
  // characters: as wildcards they would also find row 6. Both filters must hold together, so ID 6
  // with "100" finds nothing, and two empty filters list all.
  const struct {
    const char* id;
    const char* title;
    std::vector<std::int64_t> ids;
  } cases[] = {{"7", "", {7}},         {"x", "", {}},      {"", "%", {7}},  {"", "_", {7}},
               {"", "等级", {6}},      {"", "t zhCN", {}}, {"6", "100", {}}, {"", "", {6, 7, 9}}};
  for (const auto& c : cases) {
    vm->idController().init(QString::fromUtf8(c.id));
    vm->titleController().init(QString::fromUtf8(c.title));
    ASSERT_EQ(settle(vm->search()), "");
    EXPECT_EQ(ids(*vm), c.ids) << c.id << " / " << c.title;
  }
}

TEST_F(AchievementEditorDbTest, ANewAchievementIsBothFactionsWithNoMapAndStaysWithin16Bits) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  // The highest imported ID is 9, so 10 is offered.
  EXPECT_EQ(vm->idController().collect(), 10);
  EXPECT_EQ(vm->factionController().collect(), -1);
  EXPECT_EQ(vm->form().intController("instanceId").collect(), -1);
  EXPECT_EQ(vm->form().intController("points").collect(), 0);

  // The inserts move the highest key to the end of the unsigned 16-bit range. After 65534 the next
  // key is 65535; after 65535 it would be 65536, which does not fit. The gap from 10 to 65533 is
  // not used, because the next key is counted from the highest one.
  admin_.exec("insert into zelk.dbc_achievement (ID) values (65534)");
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  EXPECT_EQ(vm->idController().collect(), 65535) << "65535 itself is still given out";
  admin_.exec("insert into zelk.dbc_achievement (ID) values (65535)");
  EXPECT_EQ(settle(vm->initSignals(std::nullopt)), "no free smallint unsigned ID left in Achievement.dbc");
  EXPECT_EQ(vm->error.value(), QStringLiteral("记录 ID 已用尽，无法继续新增"));
  auto listVm = list();
  ASSERT_EQ(settle(listVm->initSignals()), "");
  // A copy needs a new key as well and meets the same limit.
  EXPECT_EQ(settle(listVm->copy(6)), "no free smallint unsigned ID left in Achievement.dbc");
}

TEST_F(AchievementEditorDbTest, ASaveWritesTheFlagsWordsAndAnUnlistedFactionBackUnchanged) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(6)), "");
  // Points is the one field changed. The other columns checked below must come back exactly as
  // they were loaded.
  vm->form().intController("points").init(25);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(cell(kTable, 6, "Points"), "25");
  EXPECT_EQ(cell(kTable, 6, "Title_lang_Flags"), "7");
  EXPECT_EQ(cell(kTable, 6, "Description_lang_Flags"), std::to_string(0x00FF01FE));
  EXPECT_EQ(cell(kTable, 6, "Reward_lang_Flags"), "16712190");
  EXPECT_EQ(cell(kTable, 6, "Flags"), "1024") << "a flag without a name survives";
  // A log entry is read here as table, action and record name, and the name is the zhCN title.
  EXPECT_EQ(lastLog(), "dbc_achievement|update|等级 10") << "one module for list and form";

  ASSERT_EQ(settle(vm->initSignals(7)), "");
  EXPECT_EQ(vm->factionController().collect(), 5);
  // Saved without an edit: a form that forced the faction into its options would change 5 here.
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(cell(kTable, 7, "Faction"), "5");
  EXPECT_EQ(cell(kTable, 7, "Instance_ID"), "533");

  // A number input holding letters: refused, the row stays.
  vm->form().intController("points").editingController().setText(QStringLiteral("十"));
  // The text was put straight into the editing controller, so it is the conversion at save time
  // that refuses it. Row 7 was imported without points, hence the 0 below.
  EXPECT_NE(settle(vm->persist()), "");
  EXPECT_EQ(vm->error.value(), QStringLiteral("字段 Points 的值格式不正确，请检查后重试"));
  EXPECT_EQ(cell(kTable, 7, "Points"), "0");
}

TEST_F(AchievementEditorDbTest, TheKeyActuallyStoredReachesTheFormThePageAndTheLog) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  vm->idController().init(7);  // taken meanwhile: stored under the next free key
  // A new record whose key is taken does not fail and does not overwrite row 7. It is stored under
  // 9 + 1 = 10, and the stored key, the form and the record must all name that key afterwards.
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(10));
  EXPECT_EQ(vm->idController().collect(), 10);
  EXPECT_EQ(vm->record.value()->id, 10);
  EXPECT_EQ(cell(kTable, 10, "Faction"), "-1");
  EXPECT_EQ(cell(kTable, 10, "Title_lang_Flags"), "0");
  EXPECT_EQ(lastLog(), "dbc_achievement|create|成就 10") << "an empty title: the title and key";

  // Moving a stored key, then into a taken one.
  vm->idController().init(300);
  // Saving a stored record under another ID moves the row. That cell() finds "NULL" for the old
  // key shows that no second row was left behind.
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(300));
  EXPECT_EQ(cell(kTable, 10, "ID"), "NULL");
  vm->idController().init(6);
  // Unlike a new record, a stored one is not given another key when the wanted one is taken. The
  // save fails and the record stays under 300.
  EXPECT_EQ(settle(vm->persist()), "duplicate key in zelk.dbc_achievement");
  EXPECT_EQ(vm->error.value(), QStringLiteral("相同主键的记录已存在"));
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(300));
}

TEST_F(AchievementEditorDbTest, AFailedLoadCannotBeSavedAsANewRow) {
  auto vm = detail();
  // After this failed load the view model has no record. Were it treated like a new one, the save
  // below would insert row 404; the count of 3 shows that it does not.
  EXPECT_EQ(settle(vm->initSignals(404)), "record not found");
  vm->idController().init(404);
  EXPECT_NE(settle(vm->persist()), "");
  EXPECT_EQ(rows(kTable), 3);
}

TEST_F(AchievementEditorDbTest, CopyAndDeleteAreLoggedByTitleOrId) {
  auto vm = list();
  ASSERT_EQ(settle(vm->initSignals()), "");
  ASSERT_EQ(settle(vm->copy(6)), "");
  auto copy = repository()->getAchievement(10);
  ASSERT_TRUE(copy.has_value());
  // The ID is the one difference allowed, so the source is given the copy's ID and the whole
  // records are compared.
  auto source = *repository()->getAchievement(6);
  source.id = 10;
  EXPECT_EQ(*copy, source) << "48 texts and three flags words kept";
  EXPECT_EQ(lastLog(), "dbc_achievement|copy|等级 10");
  // Row 9 has no title, so the log falls back to the fixed word and the ID.
  ASSERT_EQ(settle(vm->destroy(9)), "");
  EXPECT_EQ(lastLog(), "dbc_achievement|delete|成就 9");
  // Both calls fail on the row just deleted, but with different messages, as the delete reports
  // the table name.
  EXPECT_EQ(settle(vm->destroy(9)), "zelk.dbc_achievement record not found");
  EXPECT_EQ(settle(vm->copy(9)), "record not found");
}

TEST_F(AchievementEditorDbTest, EachLanguagesDialogWritesItsOwnBlockAndHandsItToTheForm) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(6)), "");
  vm->form().intController("points").init(40);  // unsaved
  // One entry for each dialog: what writes the block, what hands it to the form, the column
  // prefix, a column of another block that must not change, and the controller holding the zhCN
  // text.
  const struct {
    const DbcLocaleFieldEditorDelegate& delegate;
    void (AchievementDetailViewModel::*apply)(const std::vector<DbcLocaleFieldValue>&);
    const char* prefix;
    const char* untouched;
    StringFieldController& (AchievementDetailViewModel::*zhCN)();
  } blocks[] = {
      {ZelkLocalePickerDelegates::dbcAchievementTitle(), &AchievementDetailViewModel::applyTitleLocales, "Title_lang",
       "Description_lang_koKR", &AchievementDetailViewModel::titleLangZhCNController},
      {ZelkLocalePickerDelegates::dbcAchievementDescription(), &AchievementDetailViewModel::applyDescriptionLocales,
       "Description_lang", "Reward_lang_koKR", &AchievementDetailViewModel::descriptionLangZhCNController},
      {ZelkLocalePickerDelegates::dbcAchievementReward(), &AchievementDetailViewModel::applyRewardLocales,
       "Reward_lang", "Title_lang_ptBR", &AchievementDetailViewModel::rewardLangZhCNController},
  };
  for (const auto& b : blocks) {
    const std::string prefix = b.prefix;
    // Read anew in each round, because earlier rounds change the table: when the reward block
    // looks at a title column, the title block has already been written.
    const std::string other = cell(kTable, 6, b.untouched);
    const std::string flags = cell(kTable, 6, prefix + "_Flags");
    const auto values = localeTexts(QString::fromStdString(prefix + " 中文"));
    // The dialog writes to the table by itself, without a save of the form. The form learns of the
    // new texts through the apply call below.
    b.delegate.save(test::freshLocaleWrite(), 6, values);
    EXPECT_EQ(cell(kTable, 6, prefix + "_koKR"), "t koKR") << prefix << ": written at once";
    EXPECT_EQ(cell(kTable, 6, b.untouched), other) << prefix;
    EXPECT_EQ(cell(kTable, 6, prefix + "_Flags"), flags) << prefix;
    ((*vm).*b.apply)(values);
    EXPECT_EQ(((*vm).*b.zhCN)().collect(), QString::fromStdString(prefix + " 中文"));
    EXPECT_EQ(vm->record.value()->points, 40) << "the record follows the whole form";
  }
  // The save writes the whole form. Had the texts not been handed over, the old ones would be
  // written back over those the dialogs stored.
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(cell(kTable, 6, "Reward_lang_unk3"), "t unk3");
  EXPECT_EQ(cell(kTable, 6, "Title_lang_zhCN"), "Title_lang 中文");

  admin_.exec("delete from zelk.dbc_achievement where ID = 9");
  // This store reports a missing row by throwing, so a normal return has to be turned into a
  // failure by hand.
  try {
    ZelkLocalePickerDelegates::dbcAchievementReward().save(test::freshLocaleWrite(), 9, localeTexts("x"));
    ADD_FAILURE() << "the store for a missing row ended without error";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "DBC record not found, cannot save locale: zelk.dbc_achievement ID=9");
  }
}

}  // namespace
}  // namespace zelk::test
