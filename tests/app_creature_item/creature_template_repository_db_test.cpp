// The creature_template store against the server (the fixture's rows): reads,
// writes and their failure texts, NULL columns kept, copy and new-record
// defaults, and the list with the locale switch on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_creature_item/creature_item_db.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/creature/creature_template_repository.hpp"
#include "support/fresh_write.hpp"

namespace {

using namespace zelk;
using test::failureText;

// Calls the creature store directly and checks the outcome with SQL over the admin connection to
// the same scratch table. Reads and writes pass whole entities, while the list and count calls
// take a filter and must agree with each other. Failures are pinned by exception type and exact
// text through failureText, which lets an exception of another type escape and fail the test.
// Tests are free to change or re-key fixture rows because the next test starts with a new scratch
// database.
class CreatureTemplateRepositoryDbTest : public test::CreatureItemDbTest {
 protected:
  std::string count(const std::string& where) {
    return scalar("SELECT COUNT(*) FROM " + table("creature_template") + " WHERE " + where);
  }
  // Keeps the order of the rows, so comparing the result checks the sorting as well as which
  // creatures were found.
  std::vector<std::int64_t> entries(const std::vector<BriefCreatureTemplateEntity>& rows) {
    std::vector<std::int64_t> out;
    for (const auto& row : rows) out.push_back(row.entry);
    return out;
  }
  CreatureTemplateRepository creatures;
};

TEST_F(CreatureTemplateRepositoryDbTest, GetReadsTheRowAndKeepsItsNulls) {
  const auto waypoint = creatures.getCreatureTemplate(1);
  ASSERT_TRUE(waypoint);
  EXPECT_EQ(waypoint->name, "Waypoint (Only GM can see it)");
  EXPECT_EQ(waypoint->subName, "Visual");
  // A stored NULL stays nullopt, unlike a column absent from the row map, which gives an empty
  // text further down.
  EXPECT_EQ(waypoint->iconName, std::nullopt);
  EXPECT_EQ(std::to_string(*waypoint->verifiedBuild),
            scalar("SELECT VerifiedBuild FROM " + table("creature_template") + " WHERE entry = 1"));
  // Compared at float precision, whereas the declared default below must equal the double 1.14286
  // exactly.
  EXPECT_FLOAT_EQ(static_cast<float>(waypoint->speedRun), 1.14286f);
  EXPECT_FALSE(creatures.getCreatureTemplate(999999));
  // A missing column reads as the declared default.
  const auto bare = CreatureTemplateEntity::fromJson(RowMap{{"entry", quib::Value{std::int64_t{5}}}});
  EXPECT_EQ(bare.speedRun, 1.14286);
  EXPECT_EQ(bare.detectionRange, 20.0);
  EXPECT_EQ(bare.unitClass, 1);
  EXPECT_EQ(bare.regenHealth, 1);
  EXPECT_EQ(bare.iconName, "");
}

TEST_F(CreatureTemplateRepositoryDbTest, StoreNeverReKeysADuplicate) {
  // The checksum spans the whole table, so it would also reveal a refused store that had written
  // its row under some other entry.
  const std::string before = checksum("creature_template");
  auto record = *creatures.getCreatureTemplate(3);
  record.name = "changed";
  EXPECT_EQ(failureText<DuplicateKeyException>([&] { creatures.storeCreatureTemplate(record, test::freshWrite()); }),
            "duplicate key in creature_template");
  // Zero counts as an unassigned key and has its own exception, separate from the duplicate case.
  record.entry = 0;
  EXPECT_EQ(failureText<InvalidPrimaryKeyException>([&] { creatures.storeCreatureTemplate(record, test::freshWrite()); }),
            "primary key must be assigned before store");
  EXPECT_EQ(checksum("creature_template"), before);

  record.entry = 900000;
  // The nullopt must arrive as SQL NULL, not as an empty text. IconName is not touched here, so
  // its NULL has to survive the read and the store.
  record.subName = std::nullopt;
  EXPECT_EQ(creatures.storeCreatureTemplate(record, test::freshWrite()), 900000);
  EXPECT_EQ(count("entry = 900000 AND name = 'changed' AND subname IS NULL AND IconName IS NULL"), "1");
}

TEST_F(CreatureTemplateRepositoryDbTest, UpdateAndDestroyByTheStoredEntry) {
  auto record = *creatures.getCreatureTemplate(3);
  // The first argument of the update finds the row and the record's own entry becomes its new key,
  // so this call moves creature 3 to 900001.
  record.entry = 900001;
  creatures.updateCreatureTemplate(3, record, test::freshWrite());
  EXPECT_EQ(count("entry = 3"), "0");
  EXPECT_EQ(count("entry = 900001 AND name = 'Flesh Eater'"), "1");
  // MySQL can report zero affected rows when an update changes no value, so such a count must not
  // be taken for a missing record.
  creatures.updateCreatureTemplate(900001, record, test::freshWrite());  // unchanged: still a match
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { creatures.updateCreatureTemplate(3, record, test::freshWrite()); }),
            "creature_template record not found");
  // Entry 6 belongs to another creature, so moving 900001 there must collide.
  record.entry = 6;
  EXPECT_EQ(failureText<DuplicateKeyException>([&] { creatures.updateCreatureTemplate(900001, record, test::freshWrite()); }),
            "duplicate key in creature_template");

  creatures.destroyCreatureTemplate(900001, test::freshWrite());
  EXPECT_EQ(count("entry = 900001"), "0");
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { creatures.destroyCreatureTemplate(900001, test::freshWrite()); }),
            "creature_template record not found");
}

TEST_F(CreatureTemplateRepositoryDbTest, CopyAndNewRecordTakeTheNextEntry) {
  // One value serves both calls below: creating a record only reserves nothing and writes nothing,
  // so the copy still gets the same entry.
  const std::int64_t next = std::stoll(scalar("SELECT MAX(entry) + 1 FROM " + table("creature_template")));
  EXPECT_EQ(creatures.createCreatureTemplate().entry, next);
  EXPECT_EQ(count("entry = " + std::to_string(next)), "0");  // nothing written

  EXPECT_EQ(creatures.copyCreatureTemplate(19, test::freshWrite()), next);
  auto copy = *creatures.getCreatureTemplate(next);
  // Only the key may differ. Setting it back to 19 lets one comparison cover all the other fields.
  copy.entry = 19;
  EXPECT_EQ(copy, *creatures.getCreatureTemplate(19));
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { creatures.copyCreatureTemplate(999999, test::freshWrite()); }),
            "record not found");

  // 2147483647 is the largest signed 32-bit integer, so adding one for the next entry would leave
  // the range. This step comes last because it takes away key 19, which the comparison above
  // reads.
  exec("UPDATE " + table("creature_template") + " SET entry = 2147483647 WHERE entry = 19");
  EXPECT_EQ(failureText<IdExhaustedException>([&] { creatures.createCreatureTemplate(); }),
            "primary key exhausted: creature_template.entry");
}

TEST_F(CreatureTemplateRepositoryDbTest, NewRecordHoldsTheDefaultsOfANewCreature) {
  const auto fresh = creatures.createCreatureTemplate();
  // Searching backwards from position 0 can match only at the start of the text, so a result of 0
  // means the text begins with this prefix.
  EXPECT_EQ(fresh.toString().rfind("CreatureTemplateEntity(aiName: , armorModifier: 1.0, baseAttackTime: 0, "
                                   "baseVariance: 1.0, damageModifier: 1.0, difficultyEntry1: 0,",
                                   0),
            0u);
  EXPECT_EQ(fresh.speedRun, 1.14286);
  EXPECT_EQ(fresh.detectionRange, 20.0);
  EXPECT_EQ(fresh.minLevel, 1);
  EXPECT_EQ(fresh.maxLevel, 1);
  EXPECT_EQ(fresh.unitClass, 1);
  EXPECT_EQ(fresh.regenHealth, 1);
  EXPECT_EQ(fresh.subName, "");
  EXPECT_EQ(fresh.verifiedBuild, 0);
  // Pins the number of fields written out, so a field added to or dropped from the JSON shows up
  // here.
  EXPECT_EQ(fresh.toJson().size(), 55u);
}

TEST_F(CreatureTemplateRepositoryDbTest, ListPagesAndCountsTheWholeTable) {
  // Reading the zhCN names must neither drop creatures without a translation nor repeat others, so
  // the totals have to be equal in both modes.
  for (bool on : {true, false}) {
    setLocale(on);
    const std::string total = count("1 = 1");
    EXPECT_EQ(std::to_string(creatures.countCreatureTemplates(CreatureTemplateFilter{})), total);
    const auto page2 = creatures.getBriefCreatureTemplates(CreatureTemplateFilter{}, 2);
    ASSERT_EQ(std::to_string(page2.size() + 50), total);
    EXPECT_EQ(std::to_string(page2.front().entry),
              scalar("SELECT entry FROM " + table("creature_template") + " ORDER BY entry LIMIT 1 OFFSET 50"));
  }
}

TEST_F(CreatureTemplateRepositoryDbTest, LocaleSwitchDecidesTheZhCnNames) {
  // The spaces around the number are deliberate: the filter must still find entry 54.
  const CreatureTemplateFilter byEntry{.entry = " 54 ", .name = "", .subName = ""};
  setLocale(true);
  auto rows = creatures.getBriefCreatureTemplates(byEntry, 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].localeName, "科瑞娜·斯蒂利");
  EXPECT_EQ(rows[0].displaySubName(), "武器锻造师");
  // No zhCN row: the own name shows.
  rows = creatures.getBriefCreatureTemplates(CreatureTemplateFilter{.entry = "1", .name = "", .subName = ""}, 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].localeName, "");
  EXPECT_EQ(rows[0].displayName(), "Waypoint (Only GM can see it)");

  const CreatureTemplateFilter byZhName{.entry = "", .name = "蜘蛛", .subName = ""};
  // The list and the count are checked with the same filter, because paging is wrong as soon as
  // they disagree.
  EXPECT_EQ(entries(creatures.getBriefCreatureTemplates(byZhName, 1)), std::vector<std::int64_t>{30});
  EXPECT_EQ(creatures.countCreatureTemplates(byZhName), 1);
  const CreatureTemplateFilter byZhTitle{.entry = "", .name = "", .subName = "非玩家"};
  EXPECT_EQ(creatures.countCreatureTemplates(byZhTitle), 1);

  // Switched off, the translation is neither shown nor searched: entry 54 is still found but
  // without a zhCN name, and the Chinese filter finds nothing.
  setLocale(false);
  rows = creatures.getBriefCreatureTemplates(byEntry, 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].localeName, "");
  EXPECT_TRUE(creatures.getBriefCreatureTemplates(byZhName, 1).empty());
  EXPECT_EQ(creatures.countCreatureTemplates(byZhName), 0);
}

TEST_F(CreatureTemplateRepositoryDbTest, FilterTextsAreMatchedLiterally) {
  const std::string t = table("creature_template");
  // The four backslashes become two in the SQL text and one in the stored value. As an unescaped
  // LIKE pattern, 50%_off would also match 505Aoff and 50%Xoff, and a_b would also match the
  // subname with the backslash.
  exec("INSERT INTO " + t + " (entry, name, subname) VALUES (800001, '50%_off', 'a\\\\b'), (800002, '505Aoff', 'ab'),"
       " (800003, '50%Xoff', 'a_b')");
  struct Case {
    CreatureTemplateFilter filter;
    std::vector<std::int64_t> entries;
  };
  // The expected entries are in list order. Filters combine: all three names contain 50, but only
  // 800002 also has its entry and the subname ab. Text that is no number, or one too large for 64
  // bits, must find nothing rather than fail or be ignored.
  const std::vector<Case> cases = {
      {{.entry = "", .name = "50%_off", .subName = ""}, {800001}},
      {{.entry = "", .name = "50%", .subName = ""}, {800001, 800003}},
      {{.entry = "", .name = "", .subName = "a\\b"}, {800001}},
      {{.entry = "", .name = "", .subName = "a_b"}, {800003}},
      {{.entry = "abc", .name = "", .subName = ""}, {}},
      {{.entry = "800002", .name = "50", .subName = "ab"}, {800002}},
      {{.entry = "99999999999999999999", .name = "", .subName = ""}, {}},
  };
  // The new rows have no translation, so with the switch on they can be found only by their own
  // names.
  for (bool on : {true, false}) {
    setLocale(on);
    for (const auto& c : cases) {
      EXPECT_EQ(entries(creatures.getBriefCreatureTemplates(c.filter, 1)), c.entries)
          << c.filter.name << "|" << c.filter.subName << "|" << c.filter.entry << " locale " << on;
      EXPECT_EQ(creatures.countCreatureTemplates(c.filter), static_cast<std::int64_t>(c.entries.size()));
    }
  }
}

}  // namespace
