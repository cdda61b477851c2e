// The scaling stat distribution and scaling stat value editors against the
// server: new records' defaults and key limits, stat types outside the
// option list saved back unchanged, the level kept unique on every save and
// copy, the filters as typed and the order by level, and each editor's
// activity entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dbc_stat_editor_support.hpp"
#include "view_model/dbc_stat/scaling_stat_distribution_view_model.hpp"
#include "view_model/dbc_stat/scaling_stat_value_view_model.hpp"

namespace zelk::test {
namespace {

// ID, ten stat types, ten bonuses, the maximum level.
gravik::DbcRecordValues distribution(std::int64_t id, const std::vector<std::pair<std::int64_t, std::int64_t>>& used,
                                     std::int64_t maxlevel = 80) {
  // Slots that the caller does not fill get type -1 and bonus 0. At most ten pairs may be passed,
  // because their index goes straight into these ten-element vectors.
  std::vector<std::int64_t> types(10, -1);
  std::vector<std::int64_t> bonuses(10, 0);
  for (std::size_t i = 0; i < used.size(); ++i) {
    types[i] = used[i].first;
    bonuses[i] = used[i].second;
  }
  std::vector<std::int64_t> fields{id};
  // The record layout is all ten types first and then all ten bonuses, not pairs, so the two
  // vectors are appended one after the other.
  fields.insert(fields.end(), types.begin(), types.end());
  fields.insert(fields.end(), bonuses.begin(), bonuses.end());
  fields.push_back(maxlevel);
  return intRecord(fields);
}

// ID, level, then 22 values of id * 1000 + their position.
gravik::DbcRecordValues value(std::int64_t id, std::int64_t level) {
  std::vector<std::int64_t> fields{id, level};
  // A value shows its row and field: the last field, position 23, of key 5 is 5 * 1000 + 23 =
  // 5023.
  for (std::int64_t i = 2; i < 24; ++i) fields.push_back(id * 1000 + i);
  return intRecord(fields);
}

class ScalingStatDistributionDbTest : public DbcStatEditorTest {
 protected:
  // Reads the form's select field by slot number, 0 to 9. A type without a label must come back as
  // its raw number.
  static qint64 statType(ScalingStatDistributionDetailViewModel& vm, int slot) {
    return vm.form().selectController("statId" + std::to_string(slot)).collect();
  }
  std::unique_ptr<ScalingStatDistributionDetailViewModel> detail() {
    return make<ScalingStatDistributionDetailViewModel>();
  }
};

TEST_F(ScalingStatDistributionDbTest, ANewRecordHasEmptySlotsAndLevel80) {
  // An empty record list leaves the table without rows, which makes 1 the first key offered.
  load({{"dbc_scaling_stat_distribution", {}}});
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  EXPECT_EQ(vm->idController().collect(), 1);
  for (int slot = 0; slot < 10; ++slot) {
    EXPECT_EQ(statType(*vm, slot), -1) << slot;
    EXPECT_EQ(vm->form().intController("bonus" + std::to_string(slot)).collect(), 0) << slot;
  }
  EXPECT_EQ(vm->form().intController("maxlevel").collect(), 80);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(cell("dbc_scaling_stat_distribution", 1, "StatID9"), "-1");
  EXPECT_EQ(cell("dbc_scaling_stat_distribution", 1, "Maxlevel"), "80");
  EXPECT_EQ(lastLog(), "dbc_scaling_stat_distribution|属性缩放分布 1");
}

TEST_F(ScalingStatDistributionDbTest, GeneratedKeysStopAt32767ButTypedOnesDoNot) {
  // The highest key, 32766, lies one below the limit, so the form is offered 32767, the last key
  // that can be generated.
  importRecords({{"dbc_scaling_stat_distribution", {distribution(7, {{7, 10}}), distribution(32766, {})}}});
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  EXPECT_EQ(vm->idController().collect(), 32767);
  // The limit applies to generated keys. A typed key that is free is stored as it stands, even
  // past 32767.
  vm->idController().init(40000);
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(40000));

  const std::string exhausted = "ScalingStatDistribution ID exceeds the range referenceable by item templates";
  // The next key is counted from the highest stored one, now 40000, so generation is refused
  // although 32767 itself was never used. The temporary view model lives until the end of the full
  // expression, so it outlasts the settle call.
  EXPECT_EQ(settle(detail()->initSignals(std::nullopt)), exhausted);
  auto list = make<ScalingStatDistributionListViewModel>();
  ASSERT_EQ(settle(list->initSignals()), "");
  EXPECT_EQ(ids(*list), (std::vector<std::int64_t>{7, 32766, 40000}));
  EXPECT_EQ(settle(list->copy(7)), exhausted);
  EXPECT_EQ(list->error.value(), QStringLiteral("记录 ID 已用尽，无法继续新增"));
  list->idController().init(QStringLiteral("7"));
  ASSERT_EQ(settle(list->search()), "");
  EXPECT_EQ(ids(*list), (std::vector<std::int64_t>{7}));
  // The one filled slot is shown as its type's label with the bonus in brackets, and the nine
  // slots of type -1 are left out.
  EXPECT_EQ(list->items.value()[0].displayStats(), "耐力(10)");
  ASSERT_EQ(settle(list->destroy(7)), "");
  EXPECT_EQ(lastLog(), "dbc_scaling_stat_distribution|属性缩放分布 7");
}

TEST_F(ScalingStatDistributionDbTest, AStatTypeWithoutALabelIsSavedBackUnchanged) {
  // Slot 1 has type 0, which is a real stat and not an empty slot. Types 99 and -7 have no label,
  // and slots 4 to 9 are unused.
  importRecords({{"dbc_scaling_stat_distribution", {distribution(3, {{2, 5}, {0, 0}, {99, -3}, {-7, 4}}, 60)}}});
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(3)), "");
  EXPECT_EQ(statType(*vm, 0), 2);
  EXPECT_EQ(statType(*vm, 2), 99);
  // Only a bonus is edited, so the save must write back the types the form could not label exactly
  // as it loaded them.
  vm->form().intController("bonus1").init(5);
  ASSERT_EQ(settle(vm->persist()), "");
  // The row is read back as a typed record, so the numbers are compared directly instead of
  // through the form that wrote them.
  const auto stored = *DbcRepositoryAccess<ScalingStatDistributionRepository>::get(
      *repository<ScalingStatDistributionRepository>(), 3);
  EXPECT_EQ(stored.statId0, 2);
  EXPECT_EQ(stored.statId2, 99);
  EXPECT_EQ(stored.statId3, -7);
  EXPECT_EQ(stored.bonus1, 5);
  EXPECT_EQ(stored.maxlevel, 60);
  auto list = make<ScalingStatDistributionListViewModel>();
  ASSERT_EQ(settle(list->initSignals()), "");
  // A type without a label is shown by its number, as with 2 and 99. Type 0 is shown with its
  // label, while the slot with type -7 is left out although it has a bonus.
  EXPECT_EQ(list->items.value()[0].displayStats(), "2(5), 法力值(5), 99(-3)");
}

class ScalingStatValueDbTest : public DbcStatEditorTest {
 protected:
  void SetUp() override {
    DbcStatEditorTest::SetUp();
    std::vector<gravik::DbcRecordValues> records;
    // Rows 1 to 80 have a level equal to their key. The two rows after them break that pattern,
    // key 200 at level 85 and key 90 at level 0, so that ordering by level can be told from
    // ordering by key. That makes 82 rows.
    for (std::int64_t id = 1; id <= 80; ++id) records.push_back(value(id, id));
    records.push_back(value(200, 85));
    records.push_back(value(90, 0));
    importRecords({{"dbc_scaling_stat_values", records}});
  }
  std::unique_ptr<ScalingStatValueDetailViewModel> detail() { return make<ScalingStatValueDetailViewModel>(); }
  std::string level(std::int64_t id) { return cell("dbc_scaling_stat_values", id, "Charlevel"); }
};

TEST_F(ScalingStatValueDbTest, NewRecordsAndCopiesTakeTheNextKeyAndTheNextLevel) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(std::nullopt)), "");
  // Key and level are counted separately, each from its own highest value: 200 + 1 = 201 and 85 +
  // 1 = 86. This form stays open and unsaved while the list makes a copy below.
  EXPECT_EQ(vm->idController().collect(), 201);
  EXPECT_EQ(vm->form().intController("charlevel").collect(), 86);
  EXPECT_EQ(vm->form().intController("plateChestArmor").collect(), 0);

  auto list = make<ScalingStatValueListViewModel>();
  ASSERT_EQ(settle(list->initSignals()), "");
  // The copy gets the new key 201 and the new level 86, and the other fields come from row 5,
  // hence 5023. The activity entry names the source key 5 and not 201.
  ASSERT_EQ(settle(list->copy(5)), "");
  EXPECT_EQ(level(201), "86");
  EXPECT_EQ(cell("dbc_scaling_stat_values", 201, "PlateChestArmor"), "5023");
  EXPECT_EQ(lastLog(), "dbc_scaling_stat_values|缩放属性值 5");
  // The first save of the page opened before the copy: its level is now taken.
  EXPECT_EQ(settle(vm->persist()), "Charlevel 86 already exists");
  // A taken level is reported to the user and not replaced, unlike a taken key on a first save,
  // which is swapped for a free one.
  EXPECT_EQ(vm->error.value(), QStringLiteral("角色等级 86 已有一行缩放数值：每个角色等级只能有一行，请换一个等级"));
  // The 82 imported rows plus the copy; the refused save added none.
  EXPECT_EQ(rows("dbc_scaling_stat_values"), 83);
}

TEST_F(ScalingStatValueDbTest, EverySaveKeepsTheLevelUnique) {
  auto vm = detail();
  ASSERT_EQ(settle(vm->initSignals(5)), "");
  // The uniqueness check has to leave out the row being saved, or a save without any change would
  // fail on its own level.
  ASSERT_EQ(settle(vm->persist()), "") << "its own level is no clash";
  vm->form().intController("charlevel").init(6);
  EXPECT_EQ(settle(vm->persist()), "Charlevel 6 already exists");
  EXPECT_EQ(level(5), "5");
  EXPECT_EQ(level(6), "6");

  // The refused level 6 is still in the form, so it is set back to 5 before the key is moved.
  vm->form().intController("charlevel").init(5);
  // The row is still stored under key 5 when the check runs, so it must be left out by its stored
  // key. Comparing with the new key 300 would make its own level look taken.
  vm->idController().init(300);
  ASSERT_EQ(settle(vm->persist()), "") << "a moved key keeps its own level";
  EXPECT_EQ(vm->storedKey.value(), std::optional<std::int64_t>(300));
  EXPECT_EQ(lastLog(), "dbc_scaling_stat_values|缩放属性值 300");

  const struct {
    std::int64_t id;
    // The level is kept as text so that a blank can be tried. A blank is refused as missing and
    // not read as 0, while a typed 0 is refused because row 90 holds that level.
    const char* level;
    const char* failure;
    // The key expected after the save, or nothing when the save is refused. In the last case key 2
    // is taken but level 99 is free, so the record goes to the highest key plus one, 300 + 1 =
    // 301.
    std::optional<std::int64_t> stored;
  } news[] = {{500, "7", "Charlevel 7 already exists", std::nullopt},
              {501, "0", "Charlevel 0 already exists", std::nullopt},
              {502, "", "value of Charlevel is required", std::nullopt},
              {2, "99", "", 301}};
  for (const auto& n : news) {
    auto fresh = detail();
    ASSERT_EQ(settle(fresh->initSignals(std::nullopt)), "");
    fresh->idController().init(n.id);
    fresh->form().intController("charlevel").editingController().setText(QString::fromLatin1(n.level));
    EXPECT_EQ(settle(fresh->persist()), n.failure) << n.id;
    EXPECT_EQ(fresh->storedKey.value(), n.stored) << n.id;
  }
  EXPECT_EQ(level(301), "99");
  EXPECT_EQ(level(2), "2") << "the taken key's row is untouched";
}

TEST_F(ScalingStatValueDbTest, TheListFiltersAsTypedInLevelOrder) {
  auto list = make<ScalingStatValueListViewModel>();
  ASSERT_EQ(settle(list->initSignals()), "");
  EXPECT_EQ(list->total.value(), 82);
  // One page holds 50 rows, while total counts all 82 that match.
  ASSERT_EQ(list->items.value().size(), 50u);
  EXPECT_EQ(list->items.value()[0].id, 90) << "level 0 first";
  EXPECT_EQ(list->items.value()[1].id, 1);
  // Both filters must hold, so "12" with level "13" finds nothing, since row 12 has level 12. Text
  // that is no number gives an empty list and not an unfiltered one.
  const struct {
    const char* id;
    const char* level;
    std::vector<std::int64_t> ids;
  } cases[] = {{"12", "", {12}}, {"", "85", {200}}, {"12", "12", {12}}, {"12", "13", {}}, {"x", "", {}}};
  for (const auto& c : cases) {
    list->idController().init(QString::fromLatin1(c.id));
    list->charlevelController().init(QString::fromLatin1(c.level));
    ASSERT_EQ(settle(list->search()), "");
    EXPECT_EQ(ids(*list), c.ids) << c.id << "/" << c.level;
  }
  // The repository call returns all rows without paging and in the same order: level 0 (key 90)
  // comes first and level 85 (key 200) last.
  const auto all = repository<ScalingStatValueRepository>()->getScalingStatValues();
  ASSERT_EQ(all.size(), 82u);
  EXPECT_EQ(all.front().id, 90);
  EXPECT_EQ(all.back().id, 200);
}

}  // namespace
}  // namespace zelk::test
