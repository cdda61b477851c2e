// The generic get / store / update / destroy by key against the server: a
// one-column key that fails on a duplicate, and the composite key of a child
// table (creature_equip_template of the fixture) whose store moves a duplicate
// once to the next free number within its parent; a store under a copy's
// source, which the server copies from the source row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_reference/record_check/nothing_lost.hpp"
#include "database/database.hpp"
#include "entity/zelk_record.hpp"
#include "infrastructure/errors/refused_column_value.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "repository/write_context.hpp"
#include "repository/table_repository.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"
#include "support/fresh_write.hpp"

namespace {

using namespace zelk;

// The column is FLOAT while the member is a double. The tests use values such as 1.5 and 0.25,
// which both types hold exactly, so comparing for equality works.
#define SAMPLE_ITEM_FIELDS(F) \
  F(entry, "entry", Int, 0)   \
  F(name, "name", Text, "")   \
  F(scale, "scale", Double, 1.0)
ZELK_RECORD(SampleItemEntity, SAMPLE_ITEM_FIELDS);

// The key is a bare number here, so the spec has to name its column. Composite keys bring their
// column names along in a key record.
class SampleItemRepository : public TableRepository<SampleItemEntity, std::int64_t> {
 public:
  SampleItemRepository() : TableRepository(spec()) {}
  ZELK_TABLE_OPERATIONS(getSampleItem, storeSampleItem, updateSampleItem, destroySampleItem)
  static const TableSpec& spec() {
    // With requirePositiveKey a store refuses an entry of 0, the default of an entity whose key
    // was never set.
    static const TableSpec kSpec{.table = "sample_item", .keyColumn = "entry", .requirePositiveKey = true};
    return kSpec;
  }
};

#define EQUIP_FIELDS(F)               \
  F(creatureID, "CreatureID", Int, 0) \
  F(id, "ID", Int, 0)                 \
  F(itemID1, "ItemID1", Int, 0)       \
  F(itemID2, "ItemID2", Int, 0)       \
  F(itemID3, "ItemID3", Int, 0)       \
  F(verifiedBuild, "VerifiedBuild", Int, 0)
ZELK_RECORD(CreatureEquipTemplateEntity, EQUIP_FIELDS);

// Repeats the first two fields of the entity. The columns must be spelt exactly as there, because
// the repository matches key and entity by column name.
#define EQUIP_KEY_FIELDS(F)           \
  F(creatureID, "CreatureID", Int, 0) \
  F(id, "ID", Int, 0)
ZELK_RECORD(CreatureEquipTemplateKey, EQUIP_KEY_FIELDS);

class CreatureEquipTemplateRepository : public TableRepository<CreatureEquipTemplateEntity, CreatureEquipTemplateKey> {
 public:
  CreatureEquipTemplateRepository() : TableRepository(spec()) {}
  ZELK_TABLE_OPERATIONS(getCreatureEquipTemplate, storeCreatureEquipTemplate, updateCreatureEquipTemplate,
                        destroyCreatureEquipTemplate)
  // A temporary: the repository keeps its own copy.
  static TableSpec spec() {
    // On a duplicate the store keeps CreatureID, the parent, and changes ID: with (6, 1) taken the
    // row goes in as (6, 2). No key column is named, so the same spec also serves other key types.
    return TableSpec{.table = "creature_equip_template", .storePolicy = StorePolicy::RetryNextWithinParent};
  }
};

// The same key declared the other way round: values still go to their columns by name.
#define EQUIP_KEY_REVERSED_FIELDS(F) \
  F(id, "ID", Int, 0)                \
  F(creatureID, "CreatureID", Int, 0)
ZELK_RECORD(ReversedEquipKey, EQUIP_KEY_REVERSED_FIELDS);

// Shares the table and the spec of the repository above, so the order of the key's fields is the
// one thing that differs.
class ReversedEquipRepository : public TableRepository<CreatureEquipTemplateEntity, ReversedEquipKey> {
 public:
  ReversedEquipRepository() : TableRepository(CreatureEquipTemplateRepository::spec()) {}
  ZELK_TABLE_OPERATIONS(getEquip, storeEquip, updateEquip, destroyEquip)
};

// A key column spelt otherwise than the entity's own column.
#define EQUIP_KEY_MISSPELT_FIELDS(F)  \
  F(creatureID, "CreatureId", Int, 0) \
  F(id, "ID", Int, 0)
// Differs from the entity's column in the case of one letter. MySQL compares column names without
// regard to case and would accept it, so the refusal has to come from the repository's own check.
ZELK_RECORD(MisspeltEquipKey, EQUIP_KEY_MISSPELT_FIELDS);

// A table without a primary key whose nullable text column is part of the row's identity.
#define CAST_SPELL_FIELDS(F)            \
  F(raceMask, "raceMask", Int, 0)       \
  F(classMask, "classMask", Int, 0)     \
  F(spell, "spell", Int, 0)             \
  F(note, "note", NullableText, std::nullopt)
// Entity and key come from the same list, so the key of a row is the whole row and an update finds
// it by the old value of each column.
ZELK_RECORD(CastSpellEntity, CAST_SPELL_FIELDS);
ZELK_RECORD(CastSpellKey, CAST_SPELL_FIELDS);

class CastSpellRepository : public TableRepository<CastSpellEntity, CastSpellKey> {
 public:
  CastSpellRepository() : TableRepository(TableSpec{.table = "playercreateinfo_cast_spell"}) {}
  ZELK_TABLE_OPERATIONS(getCastSpell, storeCastSpell, updateCastSpell, destroyCastSpell)
};

// The repositories work through Database while the checks and the changes by "another user" go
// through admin(), so a test sees what is stored in the table and not just what a repository
// reports.
class TableRepositoryDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<test::ScratchDatabase>(
        std::vector<std::string>{"creature_equip_template", "playercreateinfo_cast_spell"});
    // This table is created by hand, not taken from the fixture, so its contents are fully known.
    // The primary key on entry is what makes the server report duplicates.
    admin().exec("CREATE TABLE `" + scratch_->name() +
                 "`.sample_item (entry INT NOT NULL PRIMARY KEY, name VARCHAR(40) NOT NULL DEFAULT '', "
                 "scale FLOAT NOT NULL DEFAULT 1)");
    // Several tests count on exactly these two rows, for example 3 after one successful store and
    // 1 after one delete.
    admin().exec("INSERT INTO `" + scratch_->name() + "`.sample_item VALUES (1, 'one', 1.5), (2, 'two', 2.5)");
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(test::editorConfig(scratch_->name())), nullptr);
  }
  void TearDown() override { Database::instance().disconnect(); }

  test::AdminConnection& admin() { return scratch_->admin(); }
  // Gives the number as the text the server sent, hence comparisons with "1". The condition goes
  // into the statement as it stands, and 1 = 1 counts the whole table.
  std::string count(const std::string& where) {
    return *admin().scalar("SELECT COUNT(*) FROM `" + scratch_->name() + "`.sample_item WHERE " + where);
  }

  std::unique_ptr<test::ScratchDatabase> scratch_;
};

// Catches E and the types derived from it. Another exception passes through and fails the test,
// and a call that succeeds yields a text that equals none of the expected messages.
template <class E>
std::string failureText(const std::function<void()>& call) {
  try {
    call();
  } catch (const E& e) {
    return e.what();
  }
  return "no failure";
}

TEST_F(TableRepositoryDbTest, GetReadsTheRowOfTheKey) {
  SampleItemRepository items;
  const auto one = items.getSampleItem(1);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->toString(), "SampleItemEntity(entry: 1, name: one, scale: 1.5)");
  // A key without a row gives an empty result, not an exception, unlike update and destroy, which
  // throw for a missing row.
  EXPECT_FALSE(items.getSampleItem(3));
}

TEST_F(TableRepositoryDbTest, StoreOfAOneColumnKey) {
  SampleItemRepository items;
  EXPECT_EQ(items.storeSampleItem(SampleItemEntity{.entry = 3, .name = "三", .scale = 0.25}, test::freshWrite()), 3);
  EXPECT_EQ(items.getSampleItem(3)->name, "三");
  // Entry 0 is refused with a message of its own, not reported as a duplicate.
  EXPECT_EQ(failureText<InvalidPrimaryKeyException>([&] { items.storeSampleItem(SampleItemEntity{.entry = 0}, test::freshWrite()); }),
            "primary key must be assigned before store");
  EXPECT_EQ(failureText<DuplicateKeyException>(
                [&] { items.storeSampleItem(SampleItemEntity{.entry = 2, .name = "x", .scale = 1.0}, test::freshWrite()); }),
            "duplicate key in sample_item");
  // The refused store must not have touched the row that holds the key, and the total of 3 is the
  // two seeded rows plus entry 3.
  EXPECT_EQ(count("entry = 2 AND name = 'two'"), "1");
  EXPECT_EQ(count("1 = 1"), "3");
}

TEST_F(TableRepositoryDbTest, UpdateWritesEveryColumnIntoTheRowOfTheOldKey) {
  SampleItemRepository items;
  // The first argument is the key the row has now, the entity carries the key it is to get, so
  // this moves entry 1 to 5.
  items.updateSampleItem(1, SampleItemEntity{.entry = 5, .name = "five", .scale = 5.0}, test::freshWrite());
  EXPECT_FALSE(items.getSampleItem(1));
  EXPECT_EQ(items.getSampleItem(5)->name, "five");
  // Saving an unchanged row counts as a match.
  items.updateSampleItem(5, *items.getSampleItem(5), test::freshWrite());
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { items.updateSampleItem(9, SampleItemEntity{.entry = 9}, test::freshWrite()); }),
            "sample_item record not found");
  // Entry 2 is still there from the setup, so giving row 5 that number collides.
  EXPECT_EQ(failureText<DuplicateKeyException>([&] { items.updateSampleItem(5, SampleItemEntity{.entry = 2}, test::freshWrite()); }),
            "duplicate key in sample_item");
}

// A taken primary key names the key's columns, in the key's order, so a form
// can name their fields; a duplicate in another unique index names none.
TEST_F(TableRepositoryDbTest, ATakenKeyNamesItsColumns) {
  // A second unique index is needed for a duplicate that does not come from the primary key.
  admin().exec("ALTER TABLE `" + scratch_->name() + "`.sample_item ADD UNIQUE KEY by_name (name)");
  using Columns = std::vector<std::string>;
  // Tells three outcomes apart: the named columns for a taken key, an empty list for another
  // duplicate, and no value when the call succeeds. TakenKeyException is also a
  // DuplicateKeyException, so it has to be caught first or its columns would be lost.
  const auto takenColumns = [](const std::function<void()>& call) -> std::optional<Columns> {
    try {
      call();
    } catch (const TakenKeyException& e) {
      return e.columns();
    } catch (const DuplicateKeyException&) {
      return Columns{};
    }
    return std::nullopt;
  };
  SampleItemRepository items;
  // The name x is free, so the primary key alone can collide. The third call turns this round with
  // the free entry 4 and the taken name one.
  EXPECT_EQ(takenColumns([&] { items.storeSampleItem(SampleItemEntity{.entry = 2, .name = "x"}, test::freshWrite()); }), Columns{"entry"});
  EXPECT_EQ(takenColumns([&] { items.updateSampleItem(1, SampleItemEntity{.entry = 2, .name = "y"}, test::freshWrite()); }),
            Columns{"entry"});
  EXPECT_EQ(takenColumns([&] { items.storeSampleItem(SampleItemEntity{.entry = 4, .name = "one"}, test::freshWrite()); }), Columns{});
  EXPECT_EQ(count("1 = 1"), "2");

  CreatureEquipTemplateRepository equipment;
  const CreatureEquipTemplateKey first{.creatureID = 6, .id = 1};
  const auto row = equipment.getCreatureEquipTemplate(first);
  ASSERT_TRUE(row);
  // Storing the row under its own key moves the new one to the next number, which provides a
  // second row to be updated.
  const auto second = equipment.storeCreatureEquipTemplate(*row, test::freshWrite());
  CreatureEquipTemplateEntity moved = *row;
  moved.id = first.id;
  // An update onto a taken key fails even under the retry policy: moving to the next number is for
  // stores. The extra parentheses keep the comma in the braces from splitting the macro's
  // arguments.
  EXPECT_EQ(takenColumns([&] { equipment.updateCreatureEquipTemplate(second, moved, test::freshWrite()); }), (Columns{"CreatureID", "ID"}));
}

TEST_F(TableRepositoryDbTest, DestroyDeletesOneRowOrFails) {
  SampleItemRepository items;
  items.destroySampleItem(2, test::freshWrite());
  EXPECT_EQ(count("1 = 1"), "1");
  // The same key again: the row is gone, and deleting nothing counts as a failure.
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { items.destroySampleItem(2, test::freshWrite()); }), "sample_item record not found");
}

TEST_F(TableRepositoryDbTest, ChildStoreMovesADuplicateToTheNextNumberOfItsParent) {
  CreatureEquipTemplateRepository equipment;
  const CreatureEquipTemplateKey taken{.creatureID = 6, .id = 1};
  ASSERT_TRUE(equipment.getCreatureEquipTemplate(taken));
  // The item number 111 marks the new row, so the checks below can tell it from the one already
  // under (6, 1).
  const CreatureEquipTemplateEntity row{
      .creatureID = 6, .id = 1, .itemID1 = 111, .itemID2 = 0, .itemID3 = 0, .verifiedBuild = 0};
  const auto stored = equipment.storeCreatureEquipTemplate(row, test::freshWrite());
  EXPECT_EQ(stored.toString(), "CreatureEquipTemplateKey(creatureID: 6, id: 2)");
  EXPECT_EQ(equipment.getCreatureEquipTemplate(stored)->itemID1, 111);
  EXPECT_NE(equipment.getCreatureEquipTemplate(taken)->itemID1, 111);
  // A free key is stored as it is.
  const auto fresh = equipment.storeCreatureEquipTemplate(
      CreatureEquipTemplateEntity{.creatureID = 424242, .id = 3, .itemID1 = 1, .itemID2 = 2, .itemID3 = 3}, test::freshWrite());
  // The number stays 3 although 1 and 2 are unused for this creature: a next number is looked for
  // after a duplicate, not to fill gaps.
  EXPECT_EQ(fresh, (CreatureEquipTemplateKey{.creatureID = 424242, .id = 3}));
  equipment.destroyCreatureEquipTemplate(fresh, test::freshWrite());
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { equipment.destroyCreatureEquipTemplate(fresh, test::freshWrite()); }),
            "creature_equip_template record not found");
}

TEST_F(TableRepositoryDbTest, AKeyDeclaredInAnotherOrderStillNamesItsOwnRow) {
  ReversedEquipRepository equipment;
  const std::string where = "CreatureID = 6 AND ID = 1";
  const auto equip = [&](const std::string& w) {
    return *admin().scalar("SELECT COUNT(*) FROM `" + scratch_->name() + "`.creature_equip_template WHERE " + w);
  };
  ASSERT_EQ(equip(where), "1");
  // If values went by position, 1 would be taken as CreatureID and 6 as ID, and another row or
  // none would be read.
  const auto row = equipment.getEquip(ReversedEquipKey{.id = 1, .creatureID = 6});
  ASSERT_TRUE(row);
  EXPECT_EQ(row->creatureID, 6);
  EXPECT_EQ(equipment.keyOf(*row), (ReversedEquipKey{.id = 1, .creatureID = 6}));
  // The total is compared before and after, so deleting further rows along with the right one
  // would be noticed.
  const auto before = equip("1 = 1");
  equipment.destroyEquip(ReversedEquipKey{.id = 1, .creatureID = 6}, test::freshWrite());
  EXPECT_EQ(equip(where), "0");
  EXPECT_EQ(std::stoi(equip("1 = 1")), std::stoi(before) - 1);
}

TEST_F(TableRepositoryDbTest, ARetryReportsTheKeyItStoredEachTime) {
  CreatureEquipTemplateRepository equipment;
  // The row stays at ID 1 for all three stores. The third collides on 1 again and has to come out
  // at 3, as 2 was taken by the second.
  const CreatureEquipTemplateEntity row{.creatureID = 777001, .id = 1, .itemID1 = 5};
  EXPECT_EQ(equipment.storeCreatureEquipTemplate(row, test::freshWrite()), (CreatureEquipTemplateKey{.creatureID = 777001, .id = 1}));
  EXPECT_EQ(equipment.storeCreatureEquipTemplate(row, test::freshWrite()), (CreatureEquipTemplateKey{.creatureID = 777001, .id = 2}));
  EXPECT_EQ(equipment.storeCreatureEquipTemplate(row, test::freshWrite()), (CreatureEquipTemplateKey{.creatureID = 777001, .id = 3}));
  EXPECT_EQ(equipment.getCreatureEquipTemplate({.creatureID = 777001, .id = 3})->itemID1, 5);
}

TEST_F(TableRepositoryDbTest, ANullKeyValueMatchesTheNullRow) {
  CastSpellRepository casts;
  // NULL and the empty text are different keys. In SQL a plain comparison with NULL is never true,
  // so the lookup has to treat a null key value specially to find this row.
  const CastSpellKey noNote{.raceMask = 1, .classMask = 2, .spell = 3, .note = std::nullopt};
  const CastSpellKey empty{.raceMask = 1, .classMask = 2, .spell = 3, .note = ""};
  casts.storeCastSpell(CastSpellEntity{.raceMask = 1, .classMask = 2, .spell = 3, .note = std::nullopt}, test::freshWrite());
  const auto stored = casts.getCastSpell(noNote);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->note, std::nullopt);  // NULL stays NULL
  EXPECT_FALSE(casts.getCastSpell(empty));
  // The old key holds the null here, so the update must find its row the same way as the read
  // does. Afterwards the row answers to the new note and no longer to the null one.
  casts.updateCastSpell(noNote, CastSpellEntity{.raceMask = 1, .classMask = 2, .spell = 3, .note = "注"}, test::freshWrite());
  EXPECT_EQ(casts.getCastSpell({.raceMask = 1, .classMask = 2, .spell = 3, .note = "注"})->note, "注");
  EXPECT_FALSE(casts.getCastSpell(noNote));
}

// The callback saves an entity under the key taken from that same entity. The second table adds
// the case where the key includes a nullable column.
TEST_F(TableRepositoryDbTest, AnUnchangedUpdateOfEveryRowLosesNothing) {
  CreatureEquipTemplateRepository equipment;
  test::expectUnchangedUpdateKeepsTable<CreatureEquipTemplateEntity>(
      *scratch_, "creature_equip_template",
      [&](const CreatureEquipTemplateEntity& e) { equipment.updateCreatureEquipTemplate(equipment.keyOf(e), e, test::freshWrite()); });
  CastSpellRepository casts;
  test::expectUnchangedUpdateKeepsTable<CastSpellEntity>(
      *scratch_, "playercreateinfo_cast_spell",
      [&](const CastSpellEntity& e) { casts.updateCastSpell(casts.keyOf(e), e, test::freshWrite()); });
}

// What a write's context carries reaches the repository's statements: the
// baseline makes one update write only what changed (and is used up by it),
// a store that moved to the next number tells the key it went under.
TEST_F(TableRepositoryDbTest, AWritesContextCarriesItsBaselineAndTheKeyItsInsertWentUnder) {
  SampleItemRepository items;
  const auto loaded = items.getSampleItem(1);
  ASSERT_TRUE(loaded);
  admin().exec("UPDATE `" + scratch_->name() + "`.sample_item SET scale = 9 WHERE entry = 1");  // another user
  SampleItemEntity typed = *loaded;
  typed.name = "壹";
  WriteContext write;
  // The baseline is the row as loaded, with scale 1.5, while the server now has 9. Just the name
  // differs between baseline and entity, so the first update leaves the 9 alone.
  write.setBaseline(loaded);
  items.updateSampleItem(1, typed, write);
  EXPECT_EQ(count("entry = 1 AND name = '壹' AND scale = 9"), "1") << "the untouched column keeps the other write";
  // Same context, but its baseline is spent: all columns are written and scale falls back to the
  // 1.5 that the entity still carries.
  items.updateSampleItem(1, typed, write);
  EXPECT_EQ(count("entry = 1 AND scale = 1.5"), "1") << "without a baseline every column is written";

  CreatureEquipTemplateRepository equipment;
  WriteContext store;
  const CreatureEquipTemplateEntity row{.creatureID = 6, .id = 1, .itemID1 = 111};
  const auto stored = equipment.storeCreatureEquipTemplate(row, store);
  // The context reports the key the row really got, (6, 2), not the (6, 1) that was asked for.
  EXPECT_EQ(store.sent<CreatureEquipTemplateKey>(), std::optional<CreatureEquipTemplateKey>(stored));
  EXPECT_EQ(stored, (CreatureEquipTemplateKey{.creatureID = 6, .id = 2}));
  // The key must be asked for in the type it was stored as. A context whose write sent no insert
  // answers with an empty value instead, as the next check shows.
  EXPECT_THROW((void)store.sent<std::int64_t>(), WriteContextTypeError) << "a key asked as another type fails loudly";
  EXPECT_EQ(write.sent<std::int64_t>(), std::nullopt) << "an update sends no INSERT";
}

// A store whose write carries a copy source copies on the server: the columns the record kept as read carry
// their stored bytes (a text that is not UTF-8 included), the changed ones take the record's values.
TEST_F(TableRepositoryDbTest, AStoreUnderACopySourceKeepsTheSourcesStoredBytes) {
  // MySQL refuses malformed UTF-8 in a utf8mb4 column, so no such bytes can be
  // stored there for a write to keep.
  if (test::onMysql()) GTEST_SKIP() << "MySQL stores no malformed UTF-8";
  const std::string items = "`" + scratch_->name() + "`.sample_item";
  // Written as a hex literal through the admin connection, since these bytes are not valid UTF-8
  // and the record type could not deliver them.
  admin().exec("UPDATE " + items + " SET name = X'EDA080' WHERE entry = 1");
  SampleItemRepository repository;
  const auto read = repository.getSampleItem(1);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->name, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // one U+FFFD a byte, as read
  {
    WriteContext write;
    // The record holds replacement characters in place of the stored bytes. Inserting its name as
    // it stands would store those characters, so the original bytes can only come from the source
    // row on the server.
    write.setCopySource(*read);
    SampleItemEntity copy = *read;
    copy.entry = 5;
    // One context serves all three stores, so unlike a baseline the copy source is not used up by
    // the first. The changes add up: entry 5 differs in the key, 6 also in scale, and 7 also in
    // the name.
    EXPECT_EQ(repository.storeSampleItem(copy, write), 5);
    copy.entry = 6;
    copy.scale = 0.5;
    EXPECT_EQ(repository.storeSampleItem(copy, write), 6);
    copy.entry = 7;
    copy.name = "七";
    EXPECT_EQ(repository.storeSampleItem(copy, write), 7);
  }
  std::vector<std::string> stored;
  // HEX shows the stored bytes themselves, which reading the name as text would hide behind
  // replacement characters.
  for (const auto& row :
       admin().query("SELECT CONCAT_WS('|', entry, HEX(name), scale) FROM " + items + " ORDER BY entry")) {
    stored.push_back(row.at(0).value_or("NULL"));
  }
  // Entries 5 and 6 keep the source's bytes, while 7 has the UTF-8 bytes of its new name and still
  // the scale 0.5 set for 6.
  EXPECT_EQ(stored,
            (std::vector<std::string>{"1|EDA080|1.5", "2|74776F|2.5", "5|EDA080|1.5", "6|EDA080|0.5", "7|E4B883|0.5"}));
  // Out of scope a store is a plain insert again: it needs no source row.
  admin().exec("DELETE FROM " + items + " WHERE entry = 1");
  EXPECT_EQ(repository.storeSampleItem(SampleItemEntity{.entry = 8, .name = "八", .scale = 2}, test::freshWrite()), 8);
}

TEST_F(TableRepositoryDbTest, ACopyWhoseSourceWentMeanwhileStoresNothing) {
  SampleItemRepository repository;
  const auto read = repository.getSampleItem(2);
  ASSERT_TRUE(read);
  // Deleted after the read, so the context names a source the server no longer has.
  admin().exec("DELETE FROM `" + scratch_->name() + "`.sample_item WHERE entry = 2");
  WriteContext write;
  write.setCopySource(*read);
  SampleItemEntity copy = *read;
  copy.entry = 9;
  // With no source row to copy from, the insert adds nothing, and the store reports that as an
  // error instead of returning key 9.
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { repository.storeSampleItem(copy, write); }),
            "record not found");
  EXPECT_EQ(count("1 = 1"), "1");
}

// A copy stored onto a taken number moves to the next one of its parent and is still copied from its source.
TEST_F(TableRepositoryDbTest, ACopyOntoATakenNumberIsRetriedFromTheSameSource) {
  CreatureEquipTemplateRepository equipment;
  // A recognisable value in the source, so that the final check cannot be met by a column that is
  // merely empty.
  admin().exec("UPDATE `" + scratch_->name() +
               "`.creature_equip_template SET ItemID3 = 4242 WHERE CreatureID = 6 AND ID = 1");
  const auto read = equipment.getCreatureEquipTemplate({.creatureID = 6, .id = 1});
  ASSERT_TRUE(read);
  WriteContext write;
  write.setCopySource(*read);
  // The copy still has the key of its own source, so the first attempt is bound to collide.
  const auto stored = equipment.storeCreatureEquipTemplate(*read, write);
  EXPECT_EQ(stored, (CreatureEquipTemplateKey{.creatureID = 6, .id = 2}));
  // Leaves out the key columns, the ones in which copy and source differ, so the two results can
  // be compared whole.
  const auto row = [&](int id) {
    return admin().query("SELECT ItemID1, ItemID2, ItemID3, VerifiedBuild FROM `" + scratch_->name() +
                         "`.creature_equip_template WHERE CreatureID = 6 AND ID = " + std::to_string(id));
  };
  ASSERT_EQ(row(2).size(), 1u);
  EXPECT_EQ(row(2), row(1));
  EXPECT_EQ(row(2)[0][2], std::optional<std::string>("4242"));
}

// Uses no fixture and no connection: a bad spec has to be refused while the repository is being
// constructed, before any statement is sent.
TEST(TableRepositorySpec, IdentifiersAndKeyColumnsAreChecked) {
  struct BadTable : TableRepository<SampleItemEntity, std::int64_t> {
    explicit BadTable(const TableSpec& spec) : TableRepository(spec) {}
  };
  EXPECT_NO_THROW(BadTable(TableSpec{.table = "sample_item", .keyColumn = "entry"}));
  EXPECT_THROW(BadTable(TableSpec{.table = "sample item", .keyColumn = "entry"}), std::invalid_argument);
  // A backtick would end a quoted identifier early. Table and key names go into the SQL text,
  // where they cannot be bound as values, so their characters are checked.
  EXPECT_THROW(BadTable(TableSpec{.table = "sample_item`", .keyColumn = "entry"}), std::invalid_argument);
  EXPECT_THROW(BadTable(TableSpec{.table = "sample_item", .keyColumn = "entry;"}), std::invalid_argument);
  // A one-column key has no record to take its column name from, so leaving it out is an error
  // here, though not for the composite keys above.
  EXPECT_THROW(BadTable(TableSpec{.table = "sample_item"}), std::invalid_argument);
  // Written as try and catch because the message is checked too. FAIL is reached when nothing was
  // thrown.
  try {
    BadTable(TableSpec{.table = "sample_item", .keyColumn = "Entry"});
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "key column Entry is not a column of table sample_item");
  }
  // The composite counterpart: here the wrong column name comes from the key record and not from
  // the spec, and the message names it in the same way.
  struct Misspelt : TableRepository<CreatureEquipTemplateEntity, MisspeltEquipKey> {
    Misspelt() : TableRepository(CreatureEquipTemplateRepository::spec()) {}
  };
  try {
    Misspelt{};
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "key column CreatureId is not a column of table creature_equip_template");
  }
}

}  // namespace
