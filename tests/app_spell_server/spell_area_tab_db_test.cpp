// The spell area tab against the server and the fixture's spell_area rows:
// the defaults of a new row and their labels, the order by the key columns, a
// move and a refused move, and the unsigned and small columns checked before
// anything is written.
#include <gtest/gtest.h>

#include <functional>

#include "app_spell_server/spell_server_db.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "view_model/spell_server/spell_area_linked_list_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

// Drives the tab's view model as a user would and then compares three things: the form or list it
// shows, the rows read straight from the server, and the logged activity. A test first links a
// spell with setLinkKey, then opens a row with create or edit, changes it through the field
// controllers and calls persist. The steps are asynchronous, so each is settled before the next
// one; an empty string from settle means success. Rows are addressed by spell, area, quest_start,
// aura_spell, racemask and gender, and quest_end is not part of that key.
class SpellAreaTabDbTest : public test::SpellServerDbTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, before the view model is built on the inherited bus.
    SpellServerDbTest::SetUp();
    vm = std::make_unique<SpellAreaLinkedListViewModel>(std::make_shared<SpellAreaRepository>(), bus);
  }
  // Each row is its columns joined by "|", without the spell. "0|0|0|0|0|2|0|64|11" is thus gender
  // 2, autocast 0, start status 64 and end status 11, with zeros before them.
  std::vector<std::string> areasOf(int spell) {
    return rows("spell_area", "area, quest_start, quest_end, aura_spell, racemask, gender, autocast, "
                              "quest_start_status, quest_end_status",
                "spell = " + std::to_string(spell));
  }
  std::unique_ptr<SpellAreaLinkedListViewModel> vm;
};

TEST_F(SpellAreaTabDbTest, ANewRowSavedUnchangedStoresTheTablesDefaults) {
  ASSERT_EQ(settle(vm->setLinkKey(50000)), "");
  // The defaults are in the form as soon as the spell is linked, even before create.
  EXPECT_EQ(vm->genderController().collect(), 2);
  EXPECT_EQ(vm->questStartStatusController().editingController().text(), QStringLiteral("64 (0x00000040)"));
  ASSERT_EQ(settle(vm->create()), "");
  EXPECT_EQ(vm->questEndStatusController().editingController().text(), QStringLiteral("11 (0x0000000B)"));
  EXPECT_EQ(vm->racemaskController().editingController().text(), QStringLiteral("0 (0x00000000)"));
  ASSERT_EQ(settle(vm->persist()), "");
  EXPECT_EQ(areasOf(50000), std::vector<std::string>{"0|0|0|0|0|2|0|64|11"});
  ASSERT_EQ(vm->items.value().size(), 1u);
  EXPECT_EQ(vm->items.value().front().questStartStatusLabel(), QStringLiteral("已奖励"));
  // The mask 11 is 8 + 2 + 1, so three names are joined, in the order of the label list and not of
  // the bits' size.
  EXPECT_EQ(vm->items.value().front().questEndStatusLabel(), QStringLiteral("未接取, 已完成, 进行中"));
  EXPECT_EQ(activity(), std::vector<std::string>{"spell_area create 区域技能 50000/0/0/0/0/2"});
}

TEST(SpellAreaLabels, StatusMasksNameTheirListedBits) {
  const struct {
    std::int64_t mask;
    const char* label;
  } cases[] = {{0, "0"}, {4, "4"}, {3, "未接取, 已完成"}, {16 + 32, "失败"}, {64, "已奖励"}};
  // A mask without a listed bit shows its number, as 0 and 4 do, while 16 + 32 gives a single name
  // because only one of the two bits is listed.
  for (const auto& c : cases) {
    BriefSpellAreaEntity row;
    row.questStartStatus = c.mask;
    EXPECT_EQ(row.questStartStatusLabel(), QString::fromUtf8(c.label)) << c.mask;
  }
  // NULL statuses and gender read the table's defaults.
  const auto row = SpellAreaEntity::fromJson(
      RowMap{{"spell", quib::Value{}}, {"gender", quib::Value{}}, {"quest_start_status", quib::Value{}}});
  // Columns absent from the map get defaults as well: quest_end_status is not passed and still
  // reads 11.
  EXPECT_EQ(row.toString(), "SpellAreaEntity(spell: 0, area: 0, questStart: 0, questEnd: 0, auraSpell: 0, racemask: 0, "
                            "gender: 2, autocast: 0, questStartStatus: 64, questEndStatus: 11)");
}

TEST_F(SpellAreaTabDbTest, RowsAreOrderedByTheKeyColumnsAndEditsMoveThem) {
  // This row differs from the fixture's 2367 row in gender within the key, so the last key column
  // decides their order.
  exec("INSERT INTO " + table("spell_area") + " VALUES (35480, 2367, 0, 0, 0, 690, 1, 1, 64, 11)");
  ASSERT_EQ(settle(vm->setLinkKey(35480)), "");
  std::vector<std::string> shown;
  for (const auto& r : vm->items.value()) shown.push_back(std::to_string(r.area) + "/" + std::to_string(r.gender));
  EXPECT_EQ(shown, (std::vector<std::string>{"2367/0", "2367/1", "4100/0"}));

  // Outside the key: in place.
  ASSERT_EQ(settle(vm->edit(SpellAreaKey{35480, 4100, 0, 0, 690, 0})), "");
  vm->questEndController().init(9);
  ASSERT_EQ(settle(vm->persist()), "");
  // Onto another row's key: refused, both rows unchanged.
  ASSERT_EQ(settle(vm->edit(SpellAreaKey{35480, 4100, 0, 0, 690, 0})), "");
  // The two rows differ in area alone within the key, so this one change makes the keys collide.
  vm->areaController().init(2367);
  EXPECT_EQ(settle(vm->persist()), "duplicate key in spell_area");
  // To another spell: leaves the tab.
  vm->areaController().init(4100);
  vm->spellController().init(35499);
  ASSERT_EQ(settle(vm->persist()), "");
  // The 9 is the quest_end saved by the first edit, carried along by the move.
  EXPECT_EQ(areasOf(35499), std::vector<std::string>{"4100|0|9|0|690|0|1|64|11"});
  EXPECT_EQ(vm->total.value(), 2);
  // The refused save logs nothing, and the move is logged under the key the row had before it.
  EXPECT_EQ(activity(), (std::vector<std::string>{
                            "spell_area update 区域技能 35480/4100/0/0/690/0",
                            "spell_area update 区域技能 35480/4100/0/0/690/0"}));
}

TEST_F(SpellAreaTabDbTest, OutOfRangeValuesAreRefusedBeforeTheWrite) {
  ASSERT_EQ(settle(vm->setLinkKey(27105)), "");
  const auto before = checksum("spell_area");
  const struct {
    std::function<void()> set;
    std::string text;
  } cases[] = {
      {[&] { vm->areaController().init(-1); }, "字段 area 的值必须在 0 到 4294967295 之间，请检查后重试"},
      {[&] { vm->questEndController().init(4294967296); }, "字段 quest_end 的值必须在 0 到 4294967295 之间，请检查后重试"},
      {[&] { vm->genderController().init(256); }, "字段 gender 的值必须在 0 到 255 之间，请检查后重试"},
      {[&] { vm->auraSpellController().init(2147483648); },
       "字段 aura_spell 的值必须在 -2147483648 到 2147483647 之间，请检查后重试"},
      {[&] { vm->racemaskController().init(-2); }, "字段 racemask 的值必须在 0 到 4294967295 之间，请检查后重试"},
  };
  for (const auto& c : cases) {
    // A new row for each case puts the defaults back, so the value refused last time cannot cause
    // this failure.
    ASSERT_EQ(settle(vm->create()), "");
    c.set();
    auto saved = vm->persist();
    settle(saved);
    std::string text;
    try {
      // settle has already waited; this call is here to rethrow the exception kept in the future
      // so that its user text can be compared. A save that wrongly succeeded would leave the text
      // empty and fail the check.
      saved.waitForFinished();
    } catch (...) {
      text = zelkErrorMessage(std::current_exception());
    }
    EXPECT_EQ(text, c.text);
    EXPECT_FALSE(vm->busy.value());
  }
  EXPECT_EQ(checksum("spell_area"), before);
  // The top of an unsigned range is stored.
  ASSERT_EQ(settle(vm->create()), "");
  // 4294967295 is 2^32 - 1, one below the first value refused for such a column.
  vm->racemaskController().init(4294967295);
  ASSERT_EQ(settle(vm->persist()), "");
  // Area 0 picks out the new row, which kept the default area.
  EXPECT_EQ(scalar("SELECT racemask FROM " + table("spell_area") + " WHERE spell = 27105 AND area = 0"), "4294967295");
  EXPECT_EQ(activity().size(), 1u);
}

}  // namespace
