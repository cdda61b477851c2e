// The bonus data and custom attributes tabs' one-row machine against the
// server and the fixture's rows: the default row of a spell without one and
// its first save, an update in place, a moved key, a refused key, the floats
// and the 32-bit mask read back as stored, and the unsigned columns checked
// before the write.
#include <gtest/gtest.h>

#include "app_spell_server/spell_server_db.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "view_model/spell_server/spell_bonus_data_linked_detail_view_model.hpp"
#include "view_model/spell_server/spell_custom_attr_linked_detail_view_model.hpp"

namespace {

using namespace zelk;
using test::settle;

// Exercises two tabs that hold at most one row per spell, so there is no list and no create step.
// Linking a spell loads its row, or a default row if it has none, and storedKey tells the two
// apart: empty means that persist inserts, a value means that it updates the row under that key.
// Tests edit the controllers, persist, and compare the stored row, storedKey and the activity log.
// A refused save must leave all three as they were.
class SpellOneRowTabsDbTest : public test::SpellServerDbTest {
 protected:
  // CONCAT_WS skips NULL arguments, so without IFNULL a NULL comment would drop its field from the
  // text. A result of "NULL" alone means that the spell has no row, while one ending in "|NULL" is
  // a row with a NULL comment.
  std::string bonusRow(int entry) {
    return scalar("SELECT CONCAT_WS('|', direct_bonus, dot_bonus, ap_bonus, ap_dot_bonus, IFNULL(comments, 'NULL')) "
                  "FROM " + table("spell_bonus_data") + " WHERE entry = " + std::to_string(entry));
  }
  // Gives the message a user would read, or "" for a save that succeeded. The copy of the future
  // shares its state, so waitForFinished rethrows the exception of the save that was passed in.
  std::string failureText(QFuture<void> done) {
    settle(done);
    try {
      done.waitForFinished();
    } catch (...) {
      return zelkErrorMessage(std::current_exception());
    }
    return "";
  }
  // Both view models are built before SetUp runs, so the bus must already exist once the base
  // class is constructed.
  SpellBonusDataLinkedDetailViewModel bonus{std::make_shared<SpellBonusDataRepository>(), bus};
  SpellCustomAttrLinkedDetailViewModel custom{std::make_shared<SpellCustomAttrRepository>(), bus};
};

TEST_F(SpellOneRowTabsDbTest, ASpellWithoutBonusDataGetsItsRowOnTheFirstSave) {
  ASSERT_EQ(settle(bonus.setLinkKey(117)), "");
  EXPECT_FALSE(bonus.storedKey.value().has_value());
  EXPECT_EQ(bonus.entryController().editingController().text(), QStringLiteral("117"));
  EXPECT_EQ(bonus.directBonusController().editingController().text(), QStringLiteral("0"));
  bonus.apBonusController().editingController().setText(QStringLiteral("0.1"));
  bonus.dotBonusController().editingController().setText(QString());  // the column needs a value
  // An emptied number is refused and not taken as 0, and storedKey stays empty, so the next save
  // is still the insert.
  EXPECT_EQ(settle(bonus.persist()), "value of dot_bonus is required");
  bonus.dotBonusController().editingController().setText(QStringLiteral("0"));
  ASSERT_EQ(settle(bonus.persist()), "");
  EXPECT_EQ(bonus.storedKey.value(), 117);
  // The text ends in "|" because the untouched comment is stored as an empty string, not as NULL.
  EXPECT_EQ(bonusRow(117), "0|0|0.1|0|");
  bonus.commentsController().init(QStringLiteral("法师 - 测试"));
  ASSERT_EQ(settle(bonus.persist()), "");
  EXPECT_EQ(bonusRow(117), "0|0|0.1|0|法师 - 测试");
  EXPECT_EQ(activity(), (std::vector<std::string>{"spell_bonus_data create 奖励系数 117",
                                                  "spell_bonus_data update 奖励系数 117"}));
}

TEST_F(SpellOneRowTabsDbTest, AStoredBonusRowShowsItsFloatsAndKeepsANullComment) {
  exec("UPDATE " + table("spell_bonus_data") + " SET comments = NULL WHERE entry = 120");
  ASSERT_EQ(settle(bonus.setLinkKey(120)), "");
  EXPECT_EQ(bonus.storedKey.value(), 120);
  EXPECT_EQ(bonus.directBonusController().editingController().text(), QStringLiteral("0.2036"));
  // Saving without a change must not turn the NULL comment into an empty string.
  ASSERT_EQ(settle(bonus.persist()), "");
  EXPECT_EQ(bonusRow(120), "0.2036|0|0|0|NULL");

  // A key moved onto another spell: the tab then shows the default row again.
  bonus.entryController().init(121);
  ASSERT_EQ(settle(bonus.persist()), "");
  EXPECT_EQ(bonusRow(121), "0.2036|0|0|0|NULL");
  // No row is left under the old key: the save moved the row and did not copy it.
  EXPECT_EQ(bonusRow(120), "NULL");
  EXPECT_FALSE(bonus.storedKey.value().has_value());
  // The tab is still linked to 120, so the default row is offered for that spell and not for 121.
  EXPECT_EQ(bonus.entryController().editingController().text(), QStringLiteral("120"));
}

TEST_F(SpellOneRowTabsDbTest, RefusedSavesWriteNothing) {
  ASSERT_EQ(settle(bonus.setLinkKey(117)), "");
  const auto before = checksum("spell_bonus_data");
  const struct {
    const char* field;
    QString text;
    std::string failure;
    bool setsError;
  } cases[] = {
      {"entry", QStringLiteral("116"), "相同主键的记录已存在", true},
      {"entry", QStringLiteral("0"), "主键必须在新建时显式分配", true},
      {"entry", QStringLiteral("4294967296"), "字段 entry 的值必须在 0 到 4294967295 之间，请检查后重试", false},
      {"entry", QStringLiteral("-5"), "字段 entry 的值必须在 0 到 4294967295 之间，请检查后重试", false},
      {"apBonus", QStringLiteral("1.2.3"), "字段 ap_bonus 的值格式不正确，请检查后重试", false},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(settle(bonus.setLinkKey(117)), "");
    if (std::string(c.field) == "entry") {
      bonus.entryController().editingController().setText(c.text);
    } else {
      bonus.apBonusController().editingController().setText(c.text);
    }
    // Clearing the error first makes the check below speak for this save alone.
    bonus.error = std::nullopt;
    EXPECT_EQ(failureText(bonus.persist()), c.failure) << c.text.toStdString();
    // Only the two key refusals also set the view model's error; range and format failures reach
    // the caller through the future alone.
    EXPECT_EQ(bonus.error.value().has_value(), c.setsError) << c.text.toStdString();
    EXPECT_FALSE(bonus.busy.value());
    EXPECT_FALSE(bonus.storedKey.value().has_value());
    // Both fields go back to their defaults, so a refused text is not carried into the next case.
    bonus.entryController().init(117);
    bonus.apBonusController().init(0);
  }
  EXPECT_EQ(checksum("spell_bonus_data"), before);
  EXPECT_TRUE(activity().empty());
}

TEST_F(SpellOneRowTabsDbTest, TheCustomAttributeMaskKeepsBit31) {
  ASSERT_EQ(settle(custom.setLinkKey(37546)), "");
  // The column is unsigned, so bit 31 reads as 2147483648 here and not as a negative number.
  EXPECT_EQ(custom.attributesController().editingController().text(), QStringLiteral("2147483648 (0x80000000)"));
  custom.attributesController().init(4294967295);
  ASSERT_EQ(settle(custom.persist()), "");
  EXPECT_EQ(scalar("SELECT attributes FROM " + table("spell_custom_attr") + " WHERE spell_id = 37546"), "4294967295");

  // A spell without a row: mask 0, inserted on save; a wider mask is refused first.
  ASSERT_EQ(settle(custom.setLinkKey(40000)), "");
  EXPECT_EQ(custom.attributesController().editingController().text(), QStringLiteral("0 (0x00000000)"));
  // 4294967296 is 2^32, the first value that needs a 33rd bit.
  custom.attributesController().init(4294967296);
  EXPECT_EQ(failureText(custom.persist()), "字段 attributes 的值必须在 0 到 4294967295 之间，请检查后重试");
  custom.attributesController().init(2147483648);
  ASSERT_EQ(settle(custom.persist()), "");
  EXPECT_EQ(scalar("SELECT attributes FROM " + table("spell_custom_attr") + " WHERE spell_id = 40000"), "2147483648");
  // Onto a spell that has a row: refused.
  custom.spellIdController().init(53);
  EXPECT_EQ(failureText(custom.persist()), "相同主键的记录已存在");
  // Two entries for four saves: neither the mask that was too wide nor the taken key is logged.
  EXPECT_EQ(activity(), (std::vector<std::string>{"spell_custom_attr update 自定义属性 37546",
                                                  "spell_custom_attr create 自定义属性 40000"}));
}

}  // namespace
