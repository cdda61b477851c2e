// The creature and item locale stores against the server: the owner's first
// 50 rows in locale order with the full count, reads by key with NULL texts
// kept, and one apply of deletes, updates and inserts that is all or nothing.
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "app_creature_item/creature_item_db.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/creature/creature_template_locale_repository.hpp"
#include "repository/item/item_template_locale_repository.hpp"
#include "support/fresh_write.hpp"

namespace {

using namespace zelk;

using CreatureKey = CreatureTemplateLocaleKey;
using CreatureLocale = CreatureTemplateLocaleEntity;

// Drives the creature and item locale repositories against scratch tables, comparing what they
// return with what plain SQL finds in the same tables. Each test prepares its rows with direct
// statements, calls a repository, then looks at the result through the repository, through the
// rows helper or through a table checksum. The failure helper turns a thrown exception into text,
// so that one call can be checked for its message and the table still compared afterwards. Writes
// carry a value from test::freshWrite(), made anew for each call.
class LocaleStoreDbTest : public test::CreatureItemDbTest {
 protected:
  // Folds the matching rows into one string sorted by locale, such as
  // "deDE=neu,frFR=Fleischfresser", so one comparison covers both keys and names. IFNULL matters
  // here: CONCAT with a NULL name would be NULL, and GROUP_CONCAT would drop that row without a
  // trace.
  std::string rows(const std::string& name, const std::string& where) {
    return scalar("SELECT GROUP_CONCAT(CONCAT(locale, '=', IFNULL(Name, 'NULL')) ORDER BY locale) FROM " +
                  table(name) + " WHERE " + where);
  }
  // The text of whatever the call threw (the transaction's wrapping included).
  static std::string failure(const std::function<void()>& call) {
    try {
      call();
    } catch (const std::exception& e) {
      return e.what();
    }
    // A call that wrongly succeeds yields a text that matches no expected message, so the check on
    // the message fails instead of passing by accident.
    return "no failure";
  }
  CreatureTemplateLocaleRepository creatures;
  ItemTemplateLocaleRepository items;
};

TEST_F(LocaleStoreDbTest, OwnerListIsTheFirstFiftyInLocaleOrderBesideTheFullCount) {
  std::string values;
  // Rows go in backwards, from l150 down to l100, so a list in insertion order would start with
  // l150. Adding 100 keeps each number at three digits, which makes text order equal to number
  // order.
  for (int i = 50; i >= 0; --i) {
    values += (i == 50 ? "(7001, 'l" : ", (7001, 'l") + std::to_string(100 + i) + "', 'n', 't', 0)";
  }
  exec("INSERT INTO " + table("creature_template_locale") + " VALUES " + values);
  const auto list = creatures.getBriefCreatureTemplateLocales(7001);
  // 51 rows are stored and 50 come back: l100 to l149, with l150 cut off. The count below ignores
  // that limit and still says 51.
  ASSERT_EQ(list.size(), 50u);
  EXPECT_EQ(list.front().locale, "l100");
  EXPECT_EQ(list.back().locale, "l149");
  EXPECT_EQ(list.front().key(), (CreatureKey{.entry = 7001, .locale = "l100"}));
  EXPECT_EQ(creatures.countCreatureTemplateLocales(7001), 51);

  // The expected number is counted in the table itself, so it follows the fixture instead of
  // repeating a figure here.
  EXPECT_EQ(items.countItemTemplateLocales(17), std::stoll(scalar("SELECT COUNT(*) FROM " +
                                                                   table("item_template_locale") + " WHERE ID = 17")));
  const auto itemRows = items.getBriefItemTemplateLocales(17);
  // front() on an empty vector is undefined, so the test must stop here if nothing was read.
  ASSERT_FALSE(itemRows.empty());
  // rfind with start position 0 can only match at the beginning, so the result 0 means "starts
  // with". The name after the prefix is left open.
  EXPECT_EQ(itemRows.front().toString().rfind("BriefItemTemplateLocaleEntity(id: 17, locale: deDE, name: ", 0), 0u);
}

TEST_F(LocaleStoreDbTest, FullRowsKeepNullTextsAndItemLocaleDefaultsToZhCn) {
  const auto spawn = creatures.getCreatureTemplateLocale({.entry = 29, .locale = "zhCN"});
  ASSERT_TRUE(spawn);
  EXPECT_EQ(spawn->title, std::nullopt);
  EXPECT_EQ(spawn->toString(),
            "CreatureTemplateLocaleEntity(entry: 29, locale: zhCN, name: Dragon Spawn, title: null, verifiedBuild: 0)");
  EXPECT_FALSE(creatures.getCreatureTemplateLocale({.entry = 29, .locale = "xxXX"}));
  // Two ways of lacking a locale are covered: the column absent from the map here, and present
  // without a value on the next line. Both fall back to zhCN for items, while the creature row
  // falls back to an empty string.
  EXPECT_EQ(ItemTemplateLocaleEntity::fromJson(RowMap{{"ID", quib::Value{std::int64_t{4}}}}).locale, "zhCN");
  EXPECT_EQ(BriefItemTemplateLocaleEntity::fromJson(RowMap{{"locale", quib::Value{}}}).locale, "zhCN");
  EXPECT_EQ(BriefCreatureTemplateLocaleEntity::fromJson(RowMap{{"locale", quib::Value{}}}).locale, "");
  // The list row carries no description; the full row does.
  const auto sword = items.getItemTemplateLocale({.id = 25, .locale = "zhCN"});
  ASSERT_TRUE(sword);
  EXPECT_EQ(sword->description, "");
}

TEST_F(LocaleStoreDbTest, ApplyRunsDeletesThenUpdatesThenInserts) {
  const std::string t = table("creature_template_locale");
  // frFR freed by the delete is taken by the update; deDE freed by the update by the insert.
  creatures.applyCreatureTemplateLocaleChanges(
      {CreatureLocale{.entry = 3, .locale = "deDE", .name = "neu", .title = "", .verifiedBuild = 0}},
      {CreatureKey{.entry = 3, .locale = "frFR"}},
      {{CreatureKey{.entry = 3, .locale = "deDE"},
        CreatureLocale{.entry = 3, .locale = "frFR", .name = "Fleischfresser", .title = "", .verifiedBuild = 18019}}}, test::freshWrite());
  // Another order would have met an occupied key: updating before the delete finds frFR still
  // there, and inserting before the update finds deDE.
  EXPECT_EQ(rows("creature_template_locale", "entry = 3 AND locale IN ('deDE', 'frFR')"),
            "deDE=neu,frFR=Fleischfresser");
  // Nothing to do, and an update that changes nothing, both succeed.
  creatures.applyCreatureTemplateLocaleChanges({}, {}, {}, test::freshWrite());
  // The row is read back so that each column matches what is stored. MySQL by default counts such
  // an update as zero affected rows, which must not be mistaken for a missing record.
  const auto same = *creatures.getCreatureTemplateLocale({.entry = 3, .locale = "deDE"});
  creatures.applyCreatureTemplateLocaleChanges({}, {}, {{creatures.keyOf(same), same}}, test::freshWrite());
}

TEST_F(LocaleStoreDbTest, AFailingStepRollsTheWholeCallBack) {
  for (const std::string& name : {std::string("creature_template_locale"), std::string("item_template_locale")}) {
    SCOPED_TRACE(name);
    // Taken once per table, before both failing calls; the comparison at the end of the loop
    // therefore covers both of them.
    const std::string before = checksum(name);
    std::string duplicate, missing;
    if (name == "creature_template_locale") {
      // The koKR delete and the new 999 row are valid by themselves; only (3, zhCN) collides. The
      // failure thus comes in the last phase, when earlier work is there to be undone.
      duplicate = failure([&] {
        creatures.applyCreatureTemplateLocaleChanges(
            {CreatureLocale{.entry = 999, .locale = "zhCN", .name = "x"},
             CreatureLocale{.entry = 3, .locale = "zhCN", .name = "taken"}},
            {CreatureKey{.entry = 3, .locale = "koKR"}}, {}, test::freshWrite());
      });
      // The delete and the rename of the esES row can succeed before the update of xxXX finds no
      // record. A rollback that covered only the failing statement would leave the name "changed"
      // behind.
      missing = failure([&] {
        auto row = *creatures.getCreatureTemplateLocale({.entry = 3, .locale = "esES"});
        creatures.applyCreatureTemplateLocaleChanges(
            {}, {CreatureKey{.entry = 3, .locale = "koKR"}},
            {{creatures.keyOf(row), copyWith(row, [](auto& r) { r.name = "changed"; })},
             {CreatureKey{.entry = 3, .locale = "xxXX"}, row}}, test::freshWrite());
      });
    } else {
      using Key = ItemTemplateLocaleKey;
      duplicate = failure([&] {
        items.applyItemTemplateLocaleChanges({ItemTemplateLocaleEntity{.id = 999, .locale = "zhCN"},
                                              ItemTemplateLocaleEntity{.id = 17, .locale = "zhCN"}},
                                             {Key{.id = 17, .locale = "koKR"}}, {}, test::freshWrite());
      });
      // The first update writes the row back as it was, so the koKR delete is the change that the
      // rollback has to restore.
      missing = failure([&] {
        auto row = *items.getItemTemplateLocale({.id = 17, .locale = "esES"});
        items.applyItemTemplateLocaleChanges({}, {Key{.id = 17, .locale = "koKR"}},
                                             {{items.keyOf(row), row}, {Key{.id = 17, .locale = "xxXX"}, row}}, test::freshWrite());
      });
    }
    // Searched as a part of the text, since the transaction may wrap the message in words of its
    // own.
    EXPECT_NE(duplicate.find("duplicate key in " + name), std::string::npos) << duplicate;
    EXPECT_NE(missing.find(name + " record not found"), std::string::npos) << missing;
    EXPECT_EQ(checksum(name), before);
  }
}

}  // namespace
