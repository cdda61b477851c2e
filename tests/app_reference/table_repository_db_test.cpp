// The generic get / store / update / destroy by key against the server: a
// one-column key that fails on a duplicate, and the composite key of a child
// table (creature_equip_template of the fixture) whose store moves a duplicate
// once to the next free number within its parent.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "database/database.hpp"
#include "entity/zelk_record.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "repository/table_repository.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace {

using namespace zelk;

#define SAMPLE_ITEM_FIELDS(F) \
  F(entry, "entry", Int, 0)   \
  F(name, "name", Text, "")   \
  F(scale, "scale", Double, 1.0)
ZELK_RECORD(SampleItemEntity, SAMPLE_ITEM_FIELDS);

class SampleItemRepository : public TableRepository<SampleItemEntity, std::int64_t> {
 public:
  SampleItemRepository() : TableRepository(spec()) {}
  ZELK_TABLE_OPERATIONS(getSampleItem, storeSampleItem, updateSampleItem, destroySampleItem)
  static const TableSpec& spec() {
    static const TableSpec kSpec{.table = "sample_item", .keyColumns = {"entry"}, .requirePositiveKey = true};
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

#define EQUIP_KEY_FIELDS(F)           \
  F(creatureID, "CreatureID", Int, 0) \
  F(id, "ID", Int, 0)
ZELK_RECORD(CreatureEquipTemplateKey, EQUIP_KEY_FIELDS);

class CreatureEquipTemplateRepository : public TableRepository<CreatureEquipTemplateEntity, CreatureEquipTemplateKey> {
 public:
  CreatureEquipTemplateRepository() : TableRepository(spec()) {}
  ZELK_TABLE_OPERATIONS(getCreatureEquipTemplate, storeCreatureEquipTemplate, updateCreatureEquipTemplate,
                        destroyCreatureEquipTemplate)
  static const TableSpec& spec() {
    static const TableSpec kSpec{.table = "creature_equip_template",
                                 .keyColumns = {"CreatureID", "ID"},
                                 .storePolicy = StorePolicy::RetryNextWithinParent};
    return kSpec;
  }
};

class TableRepositoryDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<test::ScratchDatabase>(std::vector<std::string>{"creature_equip_template"});
    admin().exec("CREATE TABLE `" + scratch_->name() +
                 "`.sample_item (entry INT NOT NULL PRIMARY KEY, name VARCHAR(40) NOT NULL DEFAULT '', "
                 "scale FLOAT NOT NULL DEFAULT 1)");
    admin().exec("INSERT INTO `" + scratch_->name() + "`.sample_item VALUES (1, 'one', 1.5), (2, 'two', 2.5)");
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(test::editorConfig(scratch_->name())), nullptr);
  }
  void TearDown() override { Database::instance().disconnect(); }

  test::AdminConnection& admin() { return scratch_->admin(); }
  std::string count(const std::string& where) {
    return *admin().scalar("SELECT COUNT(*) FROM `" + scratch_->name() + "`.sample_item WHERE " + where);
  }

  std::unique_ptr<test::ScratchDatabase> scratch_;
};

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
  EXPECT_FALSE(items.getSampleItem(3));
}

TEST_F(TableRepositoryDbTest, StoreOfAOneColumnKey) {
  SampleItemRepository items;
  EXPECT_EQ(items.storeSampleItem(SampleItemEntity{.entry = 3, .name = "三", .scale = 0.25}), 3);
  EXPECT_EQ(items.getSampleItem(3)->name, "三");
  EXPECT_EQ(failureText<InvalidPrimaryKeyException>([&] { items.storeSampleItem(SampleItemEntity{.entry = 0}); }),
            "primary key must be assigned before store");
  EXPECT_EQ(failureText<DuplicateKeyException>(
                [&] { items.storeSampleItem(SampleItemEntity{.entry = 2, .name = "x", .scale = 1.0}); }),
            "duplicate key in sample_item");
  EXPECT_EQ(count("entry = 2 AND name = 'two'"), "1");
  EXPECT_EQ(count("1 = 1"), "3");
}

TEST_F(TableRepositoryDbTest, UpdateWritesEveryColumnIntoTheRowOfTheOldKey) {
  SampleItemRepository items;
  items.updateSampleItem(1, SampleItemEntity{.entry = 5, .name = "five", .scale = 5.0});
  EXPECT_FALSE(items.getSampleItem(1));
  EXPECT_EQ(items.getSampleItem(5)->name, "five");
  // Saving an unchanged row counts as a match.
  items.updateSampleItem(5, *items.getSampleItem(5));
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { items.updateSampleItem(9, SampleItemEntity{.entry = 9}); }),
            "sample_item record not found");
  EXPECT_EQ(failureText<DuplicateKeyException>([&] { items.updateSampleItem(5, SampleItemEntity{.entry = 2}); }),
            "duplicate key in sample_item");
}

TEST_F(TableRepositoryDbTest, DestroyDeletesOneRowOrFails) {
  SampleItemRepository items;
  items.destroySampleItem(2);
  EXPECT_EQ(count("1 = 1"), "1");
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { items.destroySampleItem(2); }), "sample_item record not found");
}

TEST_F(TableRepositoryDbTest, ChildStoreMovesADuplicateToTheNextNumberOfItsParent) {
  CreatureEquipTemplateRepository equipment;
  const CreatureEquipTemplateKey taken{.creatureID = 6, .id = 1};
  ASSERT_TRUE(equipment.getCreatureEquipTemplate(taken));
  const CreatureEquipTemplateEntity row{
      .creatureID = 6, .id = 1, .itemID1 = 111, .itemID2 = 0, .itemID3 = 0, .verifiedBuild = 0};
  const auto stored = equipment.storeCreatureEquipTemplate(row);
  EXPECT_EQ(stored.toString(), "CreatureEquipTemplateKey(creatureID: 6, id: 2)");
  EXPECT_EQ(equipment.getCreatureEquipTemplate(stored)->itemID1, 111);
  EXPECT_NE(equipment.getCreatureEquipTemplate(taken)->itemID1, 111);
  // A free key is stored as it is.
  const auto fresh = equipment.storeCreatureEquipTemplate(
      CreatureEquipTemplateEntity{.creatureID = 424242, .id = 3, .itemID1 = 1, .itemID2 = 2, .itemID3 = 3});
  EXPECT_EQ(fresh, (CreatureEquipTemplateKey{.creatureID = 424242, .id = 3}));
  equipment.destroyCreatureEquipTemplate(fresh);
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { equipment.destroyCreatureEquipTemplate(fresh); }),
            "creature_equip_template record not found");
}

TEST(TableRepositorySpec, IdentifiersAndKeyShapesAreChecked) {
  struct BadTable : TableRepository<SampleItemEntity, std::int64_t> {
    explicit BadTable(const TableSpec& spec) : TableRepository(spec) {}
  };
  EXPECT_THROW(BadTable(TableSpec{.table = "sample item", .keyColumns = {"entry"}}), std::invalid_argument);
  EXPECT_THROW(BadTable(TableSpec{.table = "sample_item", .keyColumns = {"entry;"}}), std::invalid_argument);
  EXPECT_THROW(BadTable(TableSpec{.table = "sample_item", .keyColumns = {"a", "b"}}), std::invalid_argument);
}

}  // namespace
