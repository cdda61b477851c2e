// The smart-script and condition stores against the server and the fixture:
// list filters and paging on every key column, composite-key reads and
// writes, copies, refused stores, and fixture rows saved unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_scripting_editor/scripting_db.hpp"
#include "support/fresh_write.hpp"

namespace {

using namespace zelk;
using test::thrownText;

// Uses the repositories of the shared fixture directly, with no page in between; rows inserted by
// one test are gone in the next.
class ScriptingRepositoryDbTest : public test::ScriptingDbTest {};

// An empty string leaves that filter out, so scriptFilter("") lists the whole table.
SmartScriptFilter scriptFilter(std::string entry, std::string comment = {}) {
  SmartScriptFilter f;
  f.entryOrGuid = std::move(entry);
  f.comment = std::move(comment);
  return f;
}

ConditionFilter conditionFilter(std::string source, std::string entry = {}) {
  ConditionFilter f;
  f.sourceTypeOrReferenceId = std::move(source);
  f.sourceEntry = std::move(entry);
  return f;
}

TEST_F(ScriptingRepositoryDbTest, SmartScriptListFiltersByEntryAndCommentAndPagesInKeyOrder) {
  // The two 100 comments differ only where one has "%" and "_" and the other "x" and "X". A filter
  // that passed these signs on as wildcards would match both.
  exec("INSERT INTO " + table("smart_scripts") +
       " (entryorguid, source_type, id, link, comment) VALUES (16, 0, 0, 0, 'a 100% sure_thing'), "
       "(-12, 0, 0, 0, 'negative'), (0, 0, 0, 0, 'zero'), (16, 9, 0, 0, 'timed'), (16, 0, 1, 0, 'a 100x sureXthing')");
  // Each filter is paired with the SQL condition it must equal, and the server counts both. "0x10"
  // is read as hexadecimal 16, blanks around a number are dropped, and "letters" counts as 0,
  // which finds the zero row.
  const struct {
    std::string entry, comment;
    std::string where;
  } cases[] = {
      {"", "", "1"},
      {"16", "", "entryorguid = 16"},
      {"0x10", "", "entryorguid = 16"},
      {" -12 ", "", "entryorguid = -12"},
      {"letters", "", "entryorguid = 0"},
      {"", "100%", "comment LIKE '%100\\%%'"},
      {"", "_", "comment LIKE '%\\_%'"},
      {"16", "sure_", "entryorguid = 16 AND comment LIKE '%sure\\_%'"},
  };
  for (const auto& c : cases) {
    const auto filter = scriptFilter(c.entry, c.comment);
    EXPECT_EQ(std::to_string(scripts->countSmartScripts(filter)), count("smart_scripts", c.where)) << c.entry << c.comment;
  }
  // A fixed number besides the comparison: with the "%" unescaped the count would be 2.
  EXPECT_EQ(scripts->countSmartScripts(scriptFilter("", "100%")), 1);

  // 78 rows: page 2 holds rows 51 to 78 of the key order.
  const auto all = scripts->getBriefSmartScripts(scriptFilter(""), 1);
  const auto second = scripts->getBriefSmartScripts(scriptFilter(""), 2);
  ASSERT_EQ(all.size(), 50u);
  ASSERT_EQ(second.size(), 78u - 50u);
  // OFFSET 50 skips the first page, so this is row 51 by the server's own sorting and must be the
  // first row of page 2.
  const std::string firstOfSecond =
      scalar("SELECT CONCAT_WS(',', entryorguid, source_type, id, link) FROM " + table("smart_scripts") +
             " ORDER BY entryorguid, source_type, id, link LIMIT 1 OFFSET 50");
  const auto k = second.front().key();
  EXPECT_EQ(std::to_string(k.entryOrGuid) + "," + std::to_string(k.sourceType) + "," + std::to_string(k.id) + "," +
                std::to_string(k.link),
            firstOfSecond);
  // The source type sorts before the id: the line with source 0 and id 1 comes ahead of the one
  // with source 9 and id 0.
  const auto timed = scripts->getBriefSmartScripts(scriptFilter("16"), 1);
  ASSERT_EQ(timed.size(), 3u);
  EXPECT_EQ(timed[0].key(), (SmartScriptKey{16, 0, 0, 0}));
  EXPECT_EQ(timed[1].key(), (SmartScriptKey{16, 0, 1, 0}));
  EXPECT_EQ(timed[2].key(), (SmartScriptKey{16, 9, 0, 0}));
}

TEST_F(ScriptingRepositoryDbTest, SmartScriptRowsAreAddressedByAllFourKeyColumns) {
  const SmartScriptKey key{95, 0, 2, 0};
  auto row = scripts->getSmartScript(key);
  ASSERT_TRUE(row.has_value());
  // These keys differ from the existing one in a single column, link here and source type next. A
  // lookup that left one of them out would still find the row.
  EXPECT_FALSE(scripts->getSmartScript({95, 0, 2, 7}).has_value());
  EXPECT_FALSE(scripts->getSmartScript({95, 1, 2, 0}).has_value());

  // Copy: the script's next line, every other value kept.
  const SmartScriptKey copied = scripts->copySmartScript(key, test::freshWrite());
  EXPECT_EQ(copied, (SmartScriptKey{95, 0, 4, 0}));
  auto copy = scripts->getSmartScript(copied);
  ASSERT_TRUE(copy.has_value());
  // With the id set back, comparing the whole entities proves that the id was the copy's only
  // difference.
  copy->id = 2;
  EXPECT_EQ(*copy, *row);
  EXPECT_EQ(thrownText<RecordNotFoundException>([&] { scripts->copySmartScript({95, 0, 99, 0}, test::freshWrite()); }), "record not found");

  // Store of an existing key, update onto another row's key: refused, nothing written.
  EXPECT_EQ(thrownText<DuplicateKeyException>([&] { scripts->storeSmartScript(*row, test::freshWrite()); }),
            "duplicate key in smart_scripts");
  const std::string before = checksum("smart_scripts");
  auto moved = *row;
  // Id 0 of script 95 belongs to another line, so this update would collide with it.
  moved.id = 0;
  EXPECT_EQ(thrownText<DuplicateKeyException>([&] { scripts->updateSmartScript(key, moved, test::freshWrite()); }),
            "duplicate key in smart_scripts");
  EXPECT_EQ(checksum("smart_scripts"), before);

  // An update moves the row to a new key.
  moved.id = 7;
  moved.comment = "moved";
  // The old key finds the row and the record brings the new one, so both have to be passed when a
  // key changes.
  scripts->updateSmartScript(key, moved, test::freshWrite());
  EXPECT_FALSE(scripts->getSmartScript(key).has_value());
  EXPECT_EQ(scripts->getSmartScript({95, 0, 7, 0})->comment, "moved");

  scripts->destroySmartScript({95, 0, 7, 0}, test::freshWrite());
  // The row is gone after the first delete. Deleting or updating it again must raise an error, not
  // pass as a change of zero rows.
  EXPECT_EQ(thrownText<RecordNotFoundException>([&] { scripts->destroySmartScript({95, 0, 7, 0}, test::freshWrite()); }),
            "smart_scripts record not found");
  EXPECT_EQ(thrownText<RecordNotFoundException>([&] { scripts->updateSmartScript({95, 0, 7, 0}, moved, test::freshWrite()); }),
            "smart_scripts record not found");
}

TEST_F(ScriptingRepositoryDbTest, NewSmartScriptLinesTakeTheNextIdOfTheirOwnScript) {
  const struct {
    // Ids are counted per pair of entry and source: 68 goes on at 8, while 123456, which has no
    // lines, starts at 1. Entry 61 gives 1 under both of its sources.
    std::int64_t entry, source, id;
  } cases[] = {{0, 0, 1}, {68, 0, 8}, {10, 9, 2}, {61, 1, 1}, {61, 0, 1}, {123456, 2, 1}};
  for (const auto& c : cases) {
    const auto record = scripts->createSmartScript(c.entry, c.source);
    EXPECT_EQ(record.id, c.id) << c.entry << "/" << c.source;
    EXPECT_EQ(record.entryOrGuid, c.entry);
    EXPECT_EQ(record.sourceType, c.source);
    EXPECT_EQ(record.eventChance, 100);
    EXPECT_EQ(record.comment, "");
  }
}

// Reads each row and writes it back as it was. A column lost, shortened or converted on the way
// would change the checksum.
TEST_F(ScriptingRepositoryDbTest, SavingEveryFixtureRowUnchangedLeavesBothTablesEqual) {
  const std::string scriptSum = checksum("smart_scripts");
  const std::string conditionSum = checksum("conditions");
  // The fixture has 73 lines, the 78 of the paging test less its 5 inserts, so two pages of 50
  // reach them all.
  for (int page = 1; page <= 2; ++page) {
    for (const auto& brief : scripts->getBriefSmartScripts(std::nullopt, page)) {
      scripts->updateSmartScript(brief.key(), *scripts->getSmartScript(brief.key()), test::freshWrite());
    }
  }
  // One page is enough here: the list test counts 54 rows with its 4 inserts, which leaves 50.
  for (const auto& brief : conditions->getBriefConditions({}, 1)) {
    conditions->updateCondition(brief.key(), *conditions->getCondition(brief.key()), test::freshWrite());
  }
  EXPECT_EQ(checksum("smart_scripts"), scriptSum);
  EXPECT_EQ(checksum("conditions"), conditionSum);
}

TEST_F(ScriptingRepositoryDbTest, ConditionListFiltersByWholeNumbersOnBothKeyColumns) {
  // Adds a reference, two rows of source 22 that differ in entry, and a zero row that a misread
  // text would match.
  exec("INSERT INTO " + table("conditions") +
       " (SourceTypeOrReferenceId, SourceGroup, SourceEntry, ConditionTypeOrReference, Comment) VALUES "
       "(-3, 0, 0, 9, 'ref'), (22, 1, 5, 1, 'smart'), (22, 2, 6, 1, 'smart2'), (0, 0, 0, 1, 'zero')");
  const struct {
    std::string source, entry, where;
  } cases[] = {
      {"", "", "1"},
      {"-3", "", "SourceTypeOrReferenceId = -3"},
      {"22", "5", "SourceTypeOrReferenceId = 22 AND SourceEntry = 5"},
      {"", "1307", "SourceEntry = 1307"},
      {"0x16", "", "SourceTypeOrReferenceId = 22"},
      {" 1 ", "", "SourceTypeOrReferenceId = 1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::to_string(conditions->countConditions(conditionFilter(c.source, c.entry))),
              count("conditions", c.where))
        << c.source << "/" << c.entry;
  }
  // A text that is no number is refused before anything is sent; the server
  // would otherwise read "abc" as 0 and list the zero rows.
  for (const auto& [source, entry] : std::vector<std::pair<std::string, std::string>>{{"abc", ""}, {"", "5x"}, {" ", ""}}) {
    // A single blank is refused, while an empty string means no filter. This is stricter than the
    // smart script list, where "letters" is read as 0.
    const auto filter = conditionFilter(source, entry);
    // Counting and listing are separate calls, so both must refuse; otherwise a list could appear
    // beside a failed count.
    EXPECT_NE(thrownText<ConditionFilterException>([&] { conditions->countConditions(filter); }), "no failure");
    EXPECT_NE(thrownText<ConditionFilterException>([&] { conditions->getBriefConditions(filter, 1); }), "no failure");
  }
  EXPECT_EQ(thrownText<ConditionFilterException>([&] { conditions->countConditions(conditionFilter("abc")); }),
            "筛选条件 SourceTypeOrReferenceId 必须是整数：“abc”");

  const auto page1 = conditions->getBriefConditions({}, 1);
  const auto page2 = conditions->getBriefConditions({}, 2);
  ASSERT_EQ(page1.size(), 50u);
  ASSERT_EQ(page2.size(), 4u);
  EXPECT_EQ(page1.front().sourceTypeOrReferenceId, -3);  // reference templates sort first
  EXPECT_EQ(page2.back().sourceTypeOrReferenceId, 22);
}

TEST_F(ScriptingRepositoryDbTest, ConditionCopyTakesTheFirstFreeElseGroupAndAMissingRowIsNoSuccess) {
  const auto first = conditions->getBriefConditions({}, 1).front().key();
  auto sibling = *conditions->getCondition(first);
  // Takes groups 1, 2 and 5 beside the original's 0. The copy must then fill the gap at 3 and not
  // go on at 6 after the highest.
  for (std::int64_t group : {1, 2, 5}) {
    sibling.elseGroup = group;
    conditions->storeCondition(sibling, test::freshWrite());
  }
  const ConditionKey copied = conditions->copyCondition(first, test::freshWrite());
  ConditionKey expected = first;
  expected.elseGroup = 3;
  EXPECT_EQ(copied, expected);
  auto copy = *conditions->getCondition(copied);
  // Setting the group back to 0 makes the copy equal to the original, key included; the duplicate
  // store further down relies on this.
  copy.elseGroup = 0;
  EXPECT_EQ(copy, *conditions->getCondition(first));

  ConditionKey gone = first;
  // No row holds this third value, so the key misses although its other nine parts match an
  // existing row.
  gone.conditionValue3 = 424242;
  const std::string before = checksum("conditions");
  EXPECT_EQ(thrownText<RecordNotFoundException>([&] { conditions->copyCondition(gone, test::freshWrite()); }), "record not found");
  EXPECT_EQ(checksum("conditions"), before);

  EXPECT_EQ(thrownText<DuplicateKeyException>([&] { conditions->storeCondition(copy, test::freshWrite()); }),
            "duplicate key in conditions");
  auto moved = *conditions->getCondition(copied);
  // conditionValue1 is part of the key, so this change of a value moves the row: the old key must
  // find nothing and the new one must find it.
  moved.conditionValue1 = 987654;
  conditions->updateCondition(copied, moved, test::freshWrite());
  EXPECT_FALSE(conditions->getCondition(copied).has_value());
  EXPECT_TRUE(conditions->getCondition(ConditionKey::fromEntity(moved)).has_value());
  conditions->destroyCondition(ConditionKey::fromEntity(moved), test::freshWrite());
  EXPECT_EQ(thrownText<RecordNotFoundException>([&] { conditions->destroyCondition(ConditionKey::fromEntity(moved), test::freshWrite()); }),
            "conditions record not found");
}

}  // namespace
