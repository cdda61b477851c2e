// playercreateinfo against the server and the fixture's 62 rows: the filters
// (parsed as integers, a text that is no integer refused), paging, the key
// (race, class) through the list's delete and the detail form's store,
// update (which can move the row) and load, and an unchanged save that
// leaves the table as it was.
#include <gtest/gtest.h>

#include "app_player_create_editor/player_create_db.hpp"
#include "entity/player_create/player_create_info_entity.hpp"
#include "view_model/player_create/player_create_info_view_models.hpp"

namespace {

using namespace zelk;
using test::settle;
using Key = PlayerCreateInfoKey;

// Runs the list and the detail view model on the scratch copy of playercreateinfo and compares
// what they report with rows read by plain SQL. Calls that reach the database go through settle,
// whose text is empty on success and otherwise holds the failure's message; the view model's error
// signal carries the text meant for the user, so the two are checked apart. The steps inside a
// test build on each other and on the fixture's exact row counts, so a step moved or added changes
// the numbers expected after it. The two plain tests at the top need no database.
class PlayerCreateInfoDbTest : public test::PlayerCreateDbTest {
 protected:
  // GoogleTest builds a new fixture object for each test, so this repository is never shared
  // between tests, only by the view models of one test.
  std::shared_ptr<PlayerCreateInfoRepository> repository = std::make_shared<PlayerCreateInfoRepository>();
};

// An id without a name falls back to its number: race 9 and class 10 have none, while their
// neighbours 10 and 11 do.
TEST(PlayerCreateInfoNames, LabelsMasksAndBits) {
  EXPECT_EQ(playerRaceLabel(0), "0");
  EXPECT_EQ(playerRaceLabel(9), "9");
  EXPECT_EQ(playerRaceLabel(10), "血精灵");
  EXPECT_EQ(playerClassLabel(10), "10");
  EXPECT_EQ(playerClassLabel(11), "德鲁伊");
  // Id n is bit n - 1 of a mask. 1536 is 512 + 1024, ids 10 and 11. 256 is id 9 alone, which has
  // no name, so the number is shown; in 257 the same bit is dropped beside the named id 1.
  const struct {
    std::int64_t mask;
    const char* race;
  } masks[] = {{0, "0"}, {3, "人类, 兽人"}, {256, "256"}, {257, "人类"}, {1536, "血精灵, 德莱尼"}};
  for (const auto& m : masks) EXPECT_EQ(playerRaceMaskLabel(m.mask), QString::fromUtf8(m.race)) << m.mask;
  EXPECT_EQ(playerClassMaskLabel(1024), "德鲁伊");
  EXPECT_EQ(playerClassMaskLabel(512), "512");

  // The bit is 1 shifted left by id - 1, so id 10 gives 2^9 = 512. Id 64 reaches the top bit,
  // which needs an unsigned 64-bit result.
  EXPECT_EQ(playerMaskBit(1), 1u);
  EXPECT_EQ(playerMaskBit(10), 512u);
  EXPECT_EQ(playerMaskBit(11), 1024u);
  EXPECT_EQ(playerMaskBit(63), 0x4000000000000000u);
  EXPECT_EQ(playerMaskBit(64), 0x8000000000000000u);
  // A shift by 64 is undefined in C++, so an id past the last bit has to be answered with 0
  // without shifting.
  EXPECT_EQ(playerMaskBit(65), 0u);
  EXPECT_THROW(playerMaskBit(0), std::invalid_argument);
  EXPECT_THROW(playerMaskBit(-3), std::invalid_argument);

  EXPECT_EQ((Key{2, 5}).toString(), "PlayerCreateInfoKey(race: 2, class_: 5)");
  EXPECT_EQ(actionButtonTypeLabel(128), "物品");
  EXPECT_EQ(actionButtonTypeLabel(48), "48");
}

TEST(PlayerCreateInfoFilterNumbers, ReadsIntegersAndRefusesOtherTexts) {
  // An empty text means no filter and is not refused, but a text of blanks alone is. Blanks around
  // a number are ignored, 0x is read as hexadecimal, and the twenty nines do not fit in 64 bits.
  const struct {
    const char* text;
    std::optional<std::int64_t> number;
    bool refused;
  } cases[] = {
      {"", std::nullopt, false}, {"1", 1, false},     {" 10 ", 10, false}, {"0x0A", 10, false},
      {"-2", -2, false},         {"abc", std::nullopt, true}, {"1a", std::nullopt, true}, {"  ", std::nullopt, true},
      {"99999999999999999999", std::nullopt, true},
  };
  for (const auto& c : cases) {
    if (c.refused) {
      EXPECT_THROW(playerCreateFilterNumber(c.text, "种族"), PlayerCreateInputException) << c.text;
    } else {
      EXPECT_EQ(playerCreateFilterNumber(c.text, "种族"), c.number) << c.text;
    }
  }
}

// 62 rows at 50 to a page leave 12 for the second. The first and last keys pin the order by race,
// then class.
TEST_F(PlayerCreateInfoDbTest, FiltersAndPagesOnRaceAndClass) {
  PlayerCreateInfoListViewModel vm(repository, bus);
  ASSERT_EQ(settle(vm.initSignals()), "");
  EXPECT_EQ(vm.total.value(), 62);
  ASSERT_EQ(vm.items.value().size(), 50u);
  EXPECT_EQ(vm.items.value().front().key(), (Key{1, 1}));
  ASSERT_EQ(settle(vm.paginate(2)), "");
  ASSERT_EQ(vm.items.value().size(), 12u);
  EXPECT_EQ(vm.items.value().back().key(), (Key{11, 8}));

  // The third case reads as race 10 and class 2. -1 is a valid integer, so it is searched for and
  // finds nothing instead of being refused.
  const struct {
    const char* race;
    const char* class_;
    std::int64_t total;
  } cases[] = {{"1", "", 7}, {"", "11", 2}, {"0x0a", " 2 ", 1}, {"9", "", 0}, {"-1", "", 0}};
  for (const auto& c : cases) {
    vm.raceController().init(QString::fromUtf8(c.race));
    vm.classController().init(QString::fromUtf8(c.class_));
    ASSERT_EQ(settle(vm.search()), "") << c.race << "/" << c.class_;
    EXPECT_EQ(vm.total.value(), c.total) << c.race << "/" << c.class_;
    EXPECT_EQ(vm.error.value(), std::nullopt);
    for (const auto& row : vm.items.value()) {
      if (*c.race) {
        EXPECT_EQ(row.race, *playerCreateFilterNumber(c.race, "种族"));
      }
    }
  }

  // A text that is no number is never sent: the list says so and keeps its rows.
  vm.raceController().init(QStringLiteral("1"));
  vm.classController().init(QString());
  ASSERT_EQ(settle(vm.search()), "");
  vm.raceController().init(QStringLiteral("人类"));
  // settle still returns an empty text here: the refusal shows in the error signal alone. The
  // total of 7 belongs to the search for race 1 just before, which tells kept rows from an
  // unfiltered 62 or an emptied list.
  ASSERT_EQ(settle(vm.search()), "");
  EXPECT_EQ(vm.error.value(), QStringLiteral("刷新列表失败: 种族筛选必须是整数：人类"));
  EXPECT_EQ(vm.total.value(), 7);

  ASSERT_EQ(settle(vm.reset()), "");
  EXPECT_EQ(vm.total.value(), 62);
  EXPECT_EQ(vm.error.value(), std::nullopt);
}

TEST_F(PlayerCreateInfoDbTest, DeletesByTheCompositeKeyAndLogsItsText) {
  PlayerCreateInfoListViewModel vm(repository, bus);
  ASSERT_EQ(settle(vm.initSignals()), "");
  ASSERT_EQ(settle(vm.destroy(Key{1, 2})), "");
  EXPECT_EQ(count("playercreateinfo", "race = 1 AND class = 2"), "0");
  EXPECT_EQ(count("playercreateinfo"), "61");
  // The child rows stay.
  EXPECT_EQ(count("playercreateinfo_action", "race = 1 AND class = 2"), "4");
  EXPECT_EQ(vm.total.value(), 61);
  // The row is already gone, so the second delete reports a failure and adds no activity entry.
  EXPECT_EQ(settle(vm.destroy(Key{1, 2})), "playercreateinfo record not found");
  EXPECT_EQ(activity(), (std::vector<std::string>{
                            "playercreateinfo delete 人类 圣骑士"}));
}

TEST_F(PlayerCreateInfoDbTest, DetailStoresLoadsMovesAndRefusesTakenPairs) {
  {
    PlayerCreateInfoDetailViewModel vm(repository, bus);
    ASSERT_EQ(settle(vm.initSignals(std::nullopt)), "");
    // Without a stored key the first save inserts; once the key is set, later saves update the row
    // it names.
    EXPECT_EQ(vm.storedKey.value(), std::nullopt);
    EXPECT_EQ(vm.raceController().collect(), 0);
    EXPECT_EQ(vm.positionXController().collect(), 0.0);
    vm.raceController().init(1);
    vm.classController().init(3);
    vm.positionXController().init(-8949.95);
    ASSERT_EQ(settle(vm.persist()), "");
    EXPECT_EQ(vm.storedKey.value(), (Key{1, 3}));
    EXPECT_EQ(scalar("SELECT position_x FROM " + table("playercreateinfo") + " WHERE race = 1 AND class = 3"),
              "-8949.95");
    // The next save updates the same row.
    vm.mapController().init(530);
    ASSERT_EQ(settle(vm.persist()), "");
    EXPECT_EQ(count("playercreateinfo", "race = 1 AND class = 3 AND map = 530"), "1");

    // Moving to a taken pair fails; the stored key stays.
    vm.raceController().init(1);
    // The fixture holds (1, 1). Had the stored key followed the form despite the failure, the next
    // save would aim at that row instead of (1, 3).
    vm.classController().init(1);
    EXPECT_EQ(settle(vm.persist()), "duplicate key in playercreateinfo");
    EXPECT_EQ(vm.storedKey.value(), (Key{1, 3}));
    EXPECT_EQ(vm.error.value(), QStringLiteral("相同主键的记录已存在"));
    // A free pair moves the row.
    vm.classController().init(7);
    // Map 530 must arrive with the new pair and (1, 3) must be empty, so the row was moved and not
    // copied.
    ASSERT_EQ(settle(vm.persist()), "");
    EXPECT_EQ(vm.storedKey.value(), (Key{1, 7}));
    EXPECT_EQ(count("playercreateinfo", "race = 1 AND class = 3"), "0");
    EXPECT_EQ(count("playercreateinfo", "race = 1 AND class = 7 AND map = 530"), "1");
  }
  {
    // A second view model has no stored key, so the taken pair now fails on the insert path.
    PlayerCreateInfoDetailViewModel vm(repository, bus);
    ASSERT_EQ(settle(vm.initSignals(std::nullopt)), "");
    vm.raceController().init(1);
    vm.classController().init(1);
    EXPECT_EQ(settle(vm.persist()), "duplicate key in playercreateinfo");
    EXPECT_EQ(vm.storedKey.value(), std::nullopt);
    vm.positionYController().init(0);
    vm.form().doubleController("positionZ").editingController().setText(QStringLiteral("1,5"));
    EXPECT_NE(settle(vm.persist()), "");
    // 62 fixture rows plus the one created and moved above.
    EXPECT_EQ(count("playercreateinfo"), "63");
  }
  {
    PlayerCreateInfoDetailViewModel vm(repository, bus);
    EXPECT_EQ(settle(vm.initSignals(Key{9, 9})), "record not found");
    EXPECT_EQ(vm.error.value(), QStringLiteral("记录不存在，可能已被其他操作修改或删除"));
  }
  // By the race and class each save stored, as the list shows a row.
  EXPECT_EQ(activity(), (std::vector<std::string>{"playercreateinfo create 人类 猎人",
                                                  "playercreateinfo update 人类 猎人",
                                                  "playercreateinfo update 人类 萨满"}));
}

TEST_F(PlayerCreateInfoDbTest, SavingEveryFixtureRowUnchangedKeepsTheTable) {
  const std::string before = checksum("playercreateinfo");
  const auto keys = rows("playercreateinfo", "race, class", "1", "race, class");
  // Keeps the loop below from passing on an empty or shortened list.
  ASSERT_EQ(keys.size(), 62u);
  for (const auto& line : keys) {
    const auto comma = line.find(',');
    const Key key{std::stoll(line.substr(0, comma)), std::stoll(line.substr(comma + 1))};
    // A new view model for each row, so no field value can carry over from the row before.
    PlayerCreateInfoDetailViewModel vm(repository, bus);
    ASSERT_EQ(settle(vm.initSignals(key)), "") << line;
    ASSERT_EQ(settle(vm.persist()), "") << line;
  }
  // The checksum covers the whole table, so a rounded position or any other changed column in any
  // row would show.
  EXPECT_EQ(checksum("playercreateinfo"), before);
}

}  // namespace
