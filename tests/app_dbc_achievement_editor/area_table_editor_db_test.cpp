// The area table editor against the server, its table filled by the DBC
// import of a file in the client's layout shaped like the client's own data
// (zones without a parent, sub-zones under them, many areas without an
// exploration bit): the list, a new or copied area's next ID and bit, the
// checks before every save (the parent exists, no other area holds the bit,
// bit 0 shared freely), the names' languages and the log names.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/fresh_locale_write.hpp"
#include "dbc_achievement_editor_support.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "page/dbc_achievement/area_table_pages.hpp"
#include "view_model/dbc_achievement/area_table_view_model.hpp"
#include "widget/locale/zelk_locale_picker_delegates.hpp"

namespace zelk::test {
namespace {

const std::string kAreaTable = "dbc_area_table";

// Builds one area record, deriving the remaining columns from the ID and the parent. For example
// area 40 under 12 gets continent 0, flags 0x40, level 40 and group mask 2, while area 130 without
// a parent gets continent 1, the extra flag 0x10000000, level 130 % 60 = 10 and mask 1.
gravik::DbcRecordValues area(std::int64_t id, std::int64_t parent, std::int64_t bit, const std::string& name,
                             double minElevation = -500.0) {
  return dbcRecord(kAreaTable, {{"ID", id},
                            {"ContinentID", std::int64_t{id < 100 ? 0 : 1}},
                            {"ParentAreaID", parent},
                            {"AreaBit", bit},
                            {"Flags", std::int64_t{parent == 0 ? 0x40 | 0x10000000 : 0x40}},
                            {"ExplorationLevel", std::int64_t{id % 60}},
                            {"AreaName_lang_enUS", std::string("Area ") + std::to_string(id)},
                            {"AreaName_lang_zhCN", name},
                            {"AreaName_lang_Flags", std::int64_t{16712190}},
                            {"FactionGroupMask", std::int64_t{parent == 0 ? 1 : 2}},
                            {"MinElevation", minElevation},
                            {"Ambient_multiplier", 0.5}});
}

// Fixture with seven imported areas. The detail view model works on the form repository and the
// list view model on the plain one, both over the same table, so a row saved through one can be
// read back through the other.
class AreaTableEditorDbTest : public DbcAchievementEditorTest {
 protected:
  void SetUp() override {
    DbcAchievementEditorTest::SetUp();
    // The highest ID is 131 and the highest bit 41, so a new area is offered 132 and 42. Bit 17 is
    // held by both 40 and 131, bit 0 by three areas, and 87 has no zhCN name.
    importRecords({{kAreaTable,
                    {area(1, 0, 1, "主区域"), area(12, 0, 41, "森林"), area(40, 12, 17, "村庄"),
                     area(87, 12, 0, ""), area(88, 12, 0, "营地"), area(130, 0, 0, "副本入口", 1e-7),
                     area(131, 130, 17, "重复位")}}});
  }
  std::shared_ptr<AreaTableFormRepository> formRepository() {
    return ServiceLocator::instance().getShared<AreaTableFormRepository>();
  }
  std::shared_ptr<AreaTableRepository> repository() {
    return ServiceLocator::instance().getShared<AreaTableRepository>();
  }
  std::unique_ptr<AreaTableDetailViewModel> detail() {
    return std::make_unique<AreaTableDetailViewModel>(formRepository(), bus);
  }
  std::unique_ptr<AreaTableListViewModel> list() { return std::make_unique<AreaTableListViewModel>(repository(), bus); }
};

TEST_F(AreaTableEditorDbTest, ListsFiltersByNameAndShowsTheElevationAsReadBack) {
  auto vm = list();
  ASSERT_EQ(settle(vm->initSignals()), "");
  ASSERT_EQ(vm->items.value().size(), 7u);
  EXPECT_EQ(shortestDoubleText(vm->items.value()[0].minElevation), QStringLiteral("-500.0"));
  // The character occurs in the name of area 88 alone, so a match inside a name is shown with one
  // row.
  vm->nameController().init(QStringLiteral("营"));
  ASSERT_EQ(settle(vm->search()), "");
  ASSERT_EQ(vm->items.value().size(), 1u);
  EXPECT_EQ(vm->items.value()[0].id, 88);

  // Whole numbers keep a ".0". The text stays in plain decimals from 1e-6 up to below 1e21 and
  // turns to an exponent outside that range: 1e20 is written out, 1e21 is not.
  const struct {
    double value;
    const char* text;
  } cases[] = {{0.0, "0.0"},      {-500.0, "-500.0"}, {0.5, "0.5"},     {1e-6, "0.000001"}, {1e-7, "1e-7"},
               {1e21, "1e+21"},   {1e20, "100000000000000000000.0"}, {-2.5e-10, "-2.5e-10"}, {123.456, "123.456"}};
  for (const auto& c : cases) EXPECT_EQ(shortestDoubleText(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST_F(AreaTableEditorDbTest, ANewOrCopiedAreaTakesTheNextIdAndTheNextBit) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  EXPECT_EQ(vm->idController().collect(), 132);
  // The bit after the highest one in use, 41 + 1, and not the lowest free one, which would be 2.
  EXPECT_EQ(vm->areaBitController().collect(), 42);
  EXPECT_EQ(vm->parentAreaIdController().collect(), 0);
  EXPECT_EQ(vm->factionGroupMaskController().collect(), 0);
  EXPECT_EQ(vm->nameController().collect(), QString());

  auto listVm = list();
  ASSERT_EQ(settle(listVm->initSignals()), "");
  ASSERT_EQ(settle(listVm->copy(40)), "");
  // The new area above was not saved, so 132 is still free and goes to the copy.
  auto copy = repository()->getAreaTable(132);
  ASSERT_TRUE(copy.has_value());
  // The ID and the bit are the two fields a copy may not share with its source. With both
  // replaced, the whole records must be equal.
  auto source = *repository()->getAreaTable(40);
  source.id = 132;
  source.areaBit = 42;
  EXPECT_EQ(*copy, source) << "parent and 16 names kept";
  EXPECT_EQ(lastLog(), "dbc_area_table|copy|村庄");
  ASSERT_EQ(settle(listVm->destroy(87)), "");
  EXPECT_EQ(lastLog(), "dbc_area_table|delete|区域 87") << "an area without a zhCN name is logged by its title and ID";
}

TEST_F(AreaTableEditorDbTest, EverySaveChecksTheParentAndTheExplorationBit) {
  const std::string missingParent = "parent area 999 does not exist";
  // A marker, not a bit: the loop replaces it with the bit the form holds after loading.
  constexpr std::int64_t kKeep = -2;
  // The cases run in this order on one table, and those that save change it for the next. The try
  // on bit 41 has to come before area 12 gives that bit up for 0. An area naming itself as its
  // parent passes, since the check asks whether the parent exists.
  const struct {
    const char* what;
    std::optional<std::int64_t> open;  // none: a new area
    std::int64_t parent;
    std::int64_t bit;     // kKeep: the bit as loaded
    std::string failure;  // "" saves
  } cases[] = {
      {"an unchanged zone", 1, 0, kKeep, ""},
      {"the bit of another area", 1, 0, 41, "exploration bit index 41 is already used by another area"},
      {"a missing parent", 88, 999, kKeep, missingParent},
      {"parent 0 is not checked", 88, 0, kKeep, ""},
      {"bit 0, which many areas share", 12, 0, 0, ""},
      {"a new area with its own next bit", std::nullopt, 12, kKeep, ""},
      {"a new area with a bit in use", std::nullopt, 12, 1, "exploration bit index 1 is already used by another area"},
      {"a new area with a missing parent", std::nullopt, 999, kKeep, missingParent},
      {"a new area without a bit", std::nullopt, 0, 0, ""},
      {"a stored area naming itself as parent", 88, 88, kKeep, ""},
  };
  for (const auto& c : cases) {
    auto vm = detail();
    ASSERT_EQ(settle(vm->initSignals(c.open)), "") << c.what;
    // Read after loading, so for a new area this is the bit just proposed to it.
    const std::int64_t bit = c.bit == kKeep ? vm->areaBitController().collect() : c.bit;
    const std::int64_t id = vm->idController().collect();
    // The row as it was before the save, to be compared after a refusal.
    const auto stored = c.open ? repository()->getAreaTable(*c.open) : std::nullopt;
    vm->parentAreaIdController().init(c.parent);
    vm->areaBitController().init(bit);
    const auto before = rows(kAreaTable);
    // persist() ends with the internal message, while vm->error holds the text for the user. Both
    // are checked.
    EXPECT_EQ(settle(vm->persist()), c.failure) << c.what;
    if (c.failure.empty()) {
      EXPECT_EQ(cell(kAreaTable, id, "AreaBit"), std::to_string(bit)) << c.what;
      EXPECT_EQ(cell(kAreaTable, id, "ParentAreaID"), std::to_string(c.parent)) << c.what;
    } else {
      // What is wrong, in the user's words: the parent that is missing, the bit that is taken.
      const std::string shown =
          c.failure == missingParent
              ? "父级区域 999 不存在：请选择已有的区域，或填 0 表示没有父级区域"
              : "探索位索引 " + std::to_string(bit) +
                    " 已被另一个区域使用：每个区域的探索位不能相同，请换一个未被使用的值（0 表示没有探索位）";
      EXPECT_EQ(vm->error.value(), QString::fromStdString(shown)) << c.what;
      EXPECT_EQ(rows(kAreaTable), before) << c.what << ": nothing written";
      // Still the key the form was opened with: nothing for a new area, so a further try would
      // again create a row and not update one.
      EXPECT_EQ(vm->storedKey.value(), c.open) << c.what;
      if (c.open) {
        EXPECT_EQ(repository()->getAreaTable(*c.open), stored) << c.what;
      }
    }
  }
}

TEST_F(AreaTableEditorDbTest, AnAreaSharingItsBitAsImportedIsRefusedUntilOneMoves) {
  auto vm = detail();
  // Area 131 came in with the bit of area 40. The check also applies to a save that changes
  // nothing, so it is refused until the bit is changed.
  ASSERT_EQ(settle(vm->initSignals(131)), "");
  EXPECT_EQ(settle(vm->persist()), "exploration bit index 17 is already used by another area");
  EXPECT_EQ(vm->error.value(),
            QStringLiteral("探索位索引 17 已被另一个区域使用：每个区域的探索位不能相同，请换一个未被使用的值（0 表示没有探索位）"));
  vm->areaBitController().init(43);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(cell(kAreaTable, 131, "AreaBit"), "43");

  // Moving the key: the row is still left out by the ID it was stored under.
  auto moved = detail();
  // Area 40 holds bit 17 alone now that 131 has moved to 43, so this save depends on the steps
  // above. If the check left out the new ID 500 and not the stored 40, it would find the area's
  // own row and refuse.
  ASSERT_EQ(settle(moved->initSignals(40)), "");
  moved->idController().init(500);
  ASSERT_EQ(settle(moved->persist()), "");
  EXPECT_EQ(moved->storedKey.value(), std::optional<std::int64_t>(500));
  EXPECT_EQ(cell(kAreaTable, 500, "AreaBit"), "17");
  EXPECT_EQ(lastLog(), "dbc_area_table|update|村庄") << "one module for list and form";
}

TEST_F(AreaTableEditorDbTest, TwoNewAreasOpenedTogetherMeetTheBitCheck) {
  auto first = detail();
  auto second = detail();
  // Both forms load before either saves, so both are offered ID 132 and bit 42.
  ASSERT_EQ(settle(first->initSignals(std::nullopt)), "");
  ASSERT_EQ(settle(second->initSignals(std::nullopt)), "");
  EXPECT_EQ(second->areaBitController().collect(), 42);
  EXPECT_EQ(first->areaBitController().collect(), 42);
  ASSERT_EQ(settle(first->persist()), "");
  EXPECT_EQ(lastLog(), "dbc_area_table|create|区域 " + std::to_string(*first->storedKey.value()));
  // The two clashes are treated differently: a taken bit is refused and left to the user, while a
  // taken ID of a new area is replaced when it is stored. With bit 44 the second area is therefore
  // saved, under 133.
  EXPECT_EQ(settle(second->persist()), "exploration bit index 42 is already used by another area");
  second->areaBitController().init(44);
  ASSERT_EQ(settle(second->persist()), "");
  EXPECT_EQ(second->storedKey.value(), std::optional<std::int64_t>(133)) << "re-keyed past the first";
  EXPECT_EQ(second->idController().collect(), 133);
}

TEST_F(AreaTableEditorDbTest, AFlagAndAFactionGroupOutsideTheListsSaveUnchanged) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(12)), "");
  // Area 12 has no parent, so area() gave it mask 1 and the flag 0x10000000. The save below
  // changes nothing, and both values must come back as they were.
  EXPECT_EQ(vm->factionGroupMaskController().collect(), 1);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(cell(kAreaTable, 12, "FactionGroupMask"), "1");
  EXPECT_EQ(cell(kAreaTable, 12, "Flags"), std::to_string(0x40 | 0x10000000)) << "bit 28 has no name and stays";
  EXPECT_EQ(cell(kAreaTable, 12, "Ambient_multiplier"), "0.5");
}

TEST_F(AreaTableEditorDbTest, TheNamesLanguagesReplaceOnlyTheNames) {
  auto vm = detail();
  // The names are put into a loaded record, so the call is refused before initSignals() has
  // brought one.
  EXPECT_THROW(vm->applyAreaNameLocales({}), StateError) << "no record yet";
  ASSERT_EQ(settle(vm->initSignals(88)), "");
  vm->areaBitController().init(77);  // unsaved
  // Holds zhCN twice and lacks most slots, to show which entry counts and what becomes of a slot
  // without one.
  std::vector<DbcLocaleFieldValue> values = {{.locale = DbcLocale::zhCN, .value = QStringLiteral("新村庄")},
                                             {.locale = DbcLocale::zhCN, .value = QStringLiteral("第二个")},
                                             {.locale = DbcLocale::koKR, .value = QStringLiteral("마을")}};
  std::vector<DbcLocaleFieldValue> all;
  for (DbcLocale locale : dbcLocaleValues()) {
    all.push_back({.locale = locale, .value = locale == DbcLocale::koKR ? QStringLiteral("마을") : QString()});
  }
  // Stores a list other than the one applied below: here zhCN is empty, there it has a text. The
  // test can then tell the record's values from the table's.
  ZelkLocalePickerDelegates::dbcAreaTableAreaName().save(test::freshLocaleWrite(), 88, all);
  EXPECT_EQ(cell(kAreaTable, 88, "AreaName_lang_koKR"), "마을");
  // Replaces the names in the record and in the name field but takes over no other input: the
  // record's bit stays 0 while the form holds 77.
  vm->applyAreaNameLocales(values);
  const auto& record = *vm->record.value();
  EXPECT_EQ(record.areaNameLangZhCN, "新村庄") << "the first entry of a slot wins";
  EXPECT_EQ(record.areaNameLangKoKR, "마을");
  EXPECT_EQ(record.areaNameLangEnUS, "") << "a slot the values lack is emptied";
  EXPECT_EQ(record.areaBit, 0) << "the unsaved input stays out of the record";
  EXPECT_EQ(vm->nameController().collect(), QStringLiteral("新村庄"));
  // Back to the loaded bit, so the save that follows differs from the loaded row in the names
  // alone.
  vm->areaBitController().init(0);
  // The save writes the names handed to the form, so the empty zhCN name stored by the dialog's
  // write becomes 新村庄, and the log uses the new name.
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(cell(kAreaTable, 88, "AreaName_lang_zhCN"), "新村庄");
  EXPECT_EQ(cell(kAreaTable, 88, "AreaName_lang_enUS"), "");
  EXPECT_EQ(lastLog(), "dbc_area_table|update|新村庄");
}

}  // namespace
}  // namespace zelk::test
