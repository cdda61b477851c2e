// The item_template and item_enchantment_template stores against the server
// (the fixture's rows, with made-up client tables in the zelk schema): reads
// with the declared defaults, writes and their failure texts, copy and
// new-record defaults, the list with its icon and the locale switch, and the
// members and groups of the random enchantments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_core/zelk_schema_guard.hpp"
#include "app_creature_item/creature_item_db.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/item/item_enchantment_template_repository.hpp"
#include "repository/item/item_template_repository.hpp"
#include "support/fresh_write.hpp"

namespace {

using namespace zelk;
using test::failureText;

// Runs the item and random enchantment stores against a scratch database plus a zelk schema
// holding small client tables. The item list takes its icon from the display table there, and the
// enchantment calls choose the property or suffix table by the kind they are given. Set-up creates
// the schema before the editor's connection opens, and tear-down closes that connection before
// giving up the guard. The tests then compare entities, lists, counts and failure texts with known
// rows and with SQL over the admin connection.
class ItemTemplateRepositoryDbTest : public test::CreatureItemDbTest {
 protected:
  void SetUp() override {
    // The guard comes before everything else because its admin connection is what creates the
    // schema.
    guard_ = std::make_unique<test::ZelkSchemaGuard>();
    auto& admin = guard_->admin();
    admin.exec("CREATE DATABASE zelk CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    admin.exec("CREATE TABLE zelk.dbc_item_display_info (ID INT PRIMARY KEY, InventoryIcon0 TEXT)");
    // The second row has no icon, so that a test can see NULL listed as an empty text.
    admin.exec("INSERT INTO zelk.dbc_item_display_info VALUES (7016, 'INV_Sword_Martin'), (1542, NULL)");
    // Both kinds get the same columns, and only their rows differ.
    for (const std::string t : {"zelk.dbc_item_random_properties", "zelk.dbc_item_random_suffix"}) {
      admin.exec("CREATE TABLE " + t + " (ID INT PRIMARY KEY, Name_lang_zhCN TEXT)");
    }
    // The ids are inserted out of order. Id 8 has a NULL name and id 7 an empty one, yet both must
    // count as group members.
    admin.exec("INSERT INTO zelk.dbc_item_random_properties VALUES (6, '猛熊'), (8, NULL), (5, '灵猴'), (7, '')");
    admin.exec("INSERT INTO zelk.dbc_item_random_suffix VALUES (9, '之鹰')");
    CreatureItemDbTest::SetUp();
  }
  void TearDown() override {
    // The base class disconnects first, while the guard still exists.
    CreatureItemDbTest::TearDown();
    guard_.reset();
  }
  std::string count(const std::string& where) {
    return scalar("SELECT COUNT(*) FROM " + table("item_template") + " WHERE " + where);
  }
  // Keeps the list order, so comparisons check the sorting too.
  static std::vector<std::int64_t> entries(const std::vector<BriefItemTemplateEntity>& rows) {
    std::vector<std::int64_t> out;
    for (const auto& row : rows) out.push_back(row.entry);
    return out;
  }

  std::unique_ptr<test::ZelkSchemaGuard> guard_;
  ItemTemplateRepository items;
  ItemEnchantmentTemplateRepository enchantments;
};

TEST_F(ItemTemplateRepositoryDbTest, ReadsWithTheDeclaredDefaults) {
  const auto fury = items.getItemTemplate(17);
  ASSERT_TRUE(fury);
  EXPECT_EQ(fury->name, "Martin Fury");
  EXPECT_EQ(fury->quality, 6);
  // A field added to or lost from the JSON form changes this number.
  EXPECT_EQ(fury->toJson().size(), 138u);
  EXPECT_FALSE(items.getItemTemplate(999999));

  // A stored NULL must read as nullopt. Stackable shows the difference: nullopt here, but its
  // default of 1 when the column is absent, as checked below.
  exec("UPDATE " + table("item_template") + " SET stackable = NULL, holy_res = NULL WHERE entry = 17");
  const auto nulls = items.getItemTemplate(17);
  EXPECT_EQ(nulls->stackable, std::nullopt);
  EXPECT_EQ(nulls->holyRes, std::nullopt);

  // A missing column reads as its default; a text in an integer column fails.
  const auto bare = ItemTemplateEntity::fromJson(RowMap{});
  EXPECT_EQ(bare.buyCount, 1);
  EXPECT_EQ(bare.stackable, 1);
  EXPECT_EQ(bare.delay, 1000);
  EXPECT_EQ(bare.soundOverrideSubclass, -1);
  EXPECT_EQ(bare.spellCooldown3, -1);
  EXPECT_EQ(bare.spellCategoryCooldown5, -1);
  EXPECT_EQ(bare.allowableRace, -1);
  EXPECT_EQ(bare.requiredDisenchantSkill, -1);
  EXPECT_EQ(bare.rangedModRange, 0.0);
  // The default stands in only for a missing column; a value of the wrong type is an error.
  EXPECT_THROW(ItemTemplateEntity::fromJson(RowMap{{"Quality", quib::Value{std::string("x")}}}), FieldTypeError);
  auto other = bare;
  // A difference in this single field must be enough to make two entities unequal.
  other.spellPpmRate5 = 0.5;
  EXPECT_FALSE(other == bare);
}

TEST_F(ItemTemplateRepositoryDbTest, WritesAndTheirFailures) {
  // Taken before the refused stores, so the comparison after them proves that none of them changed
  // the table.
  const std::string before = checksum("item_template");
  auto record = *items.getItemTemplate(25);
  EXPECT_EQ(failureText<DuplicateKeyException>([&] { items.storeItemTemplate(record, test::freshWrite()); }),
            "duplicate key in item_template");
  // Negative entries are refused in the same way as zero.
  for (std::int64_t bad : {0, -5}) {
    record.entry = bad;
    EXPECT_EQ(failureText<InvalidPrimaryKeyException>([&] { items.storeItemTemplate(record, test::freshWrite()); }),
              "primary key must be assigned before store");
  }
  EXPECT_EQ(checksum("item_template"), before);

  record.entry = 900000;
  EXPECT_EQ(items.storeItemTemplate(record, test::freshWrite()), 900000);
  // Entry 17 is taken, so re-keying 900000 to it must fail.
  record.entry = 17;
  EXPECT_EQ(failureText<DuplicateKeyException>([&] { items.updateItemTemplate(900000, record, test::freshWrite()); }),
            "duplicate key in item_template");
  // The record still carries the taken key 17, but no row 900001 exists to be updated, and that is
  // the failure reported.
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { items.updateItemTemplate(900001, record, test::freshWrite()); }),
            "item_template record not found");
  // This succeeds only if the failed re-keying left the row at 900000. The second call then finds
  // nothing.
  items.destroyItemTemplate(900000, test::freshWrite());
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { items.destroyItemTemplate(900000, test::freshWrite()); }),
            "item_template record not found");
}

TEST_F(ItemTemplateRepositoryDbTest, CopyAndNewRecordTakeTheNextEntry) {
  const std::int64_t next = std::stoll(scalar("SELECT MAX(entry) + 1 FROM " + table("item_template")));
  const auto fresh = items.createItemTemplate();
  EXPECT_EQ(fresh.entry, next);
  EXPECT_EQ(fresh.stackable, 1);
  EXPECT_EQ(fresh.verifiedBuild, 0);
  EXPECT_EQ(fresh.allowableClass, -1);
  // The copy gets the same entry as the new record above, which shows that creating a record
  // stores nothing.
  EXPECT_EQ(items.copyItemTemplate(25, test::freshWrite()), next);
  EXPECT_EQ(count("entry = " + std::to_string(next) + " AND name = 'Worn Shortsword'"), "1");
  EXPECT_EQ(failureText<RecordNotFoundException>([&] { items.copyItemTemplate(999999, test::freshWrite()); }), "record not found");
}

TEST_F(ItemTemplateRepositoryDbTest, ListShowsIconAndZhCnNameWhileLocalesAreOn) {
  const ItemTemplateFilter fury{.entry = "17", .name = "", .description = ""};
  setLocale(true);
  auto rows = items.getBriefItemTemplates(fury, 1);
  ASSERT_EQ(rows.size(), 1u);
  // The row text pins values from three tables at once: the item's own columns, the zhCN name and
  // the icon. The own name stays in its field, and displayName prefers the translation.
  EXPECT_EQ(rows[0].toString(),
            "BriefItemTemplateEntity(entry: 17, name: Martin Fury, quality: 6, subclass: 4, inventoryType: 4, "
            "itemLevel: 5, requiredLevel: 0, localeName: 马丁之怒, classId: 4, inventoryIcon: INV_Sword_Martin)");
  EXPECT_EQ(rows[0].displayName(), "马丁之怒");
  // Only the beginning of the translated name, so a partial match has to be enough.
  const ItemTemplateFilter zhName{.entry = "", .name = "破损的短", .description = ""};
  EXPECT_EQ(entries(items.getBriefItemTemplates(zhName, 1)), std::vector<std::int64_t>{25});
  EXPECT_EQ(items.countItemTemplates(zhName), 1);
  EXPECT_EQ(items.getBriefItemTemplates(zhName, 1)[0].inventoryIcon, "");  // NULL icon

  setLocale(false);
  rows = items.getBriefItemTemplates(fury, 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].localeName, "");
  EXPECT_TRUE(items.getBriefItemTemplates(zhName, 1).empty());
  EXPECT_EQ(items.countItemTemplates(zhName), 0);

  const std::string total = count("1 = 1");
  // An item without a zhCN name or an icon must still be listed, and once only, so the totals may
  // not depend on the switch.
  for (bool on : {true, false}) {
    setLocale(on);
    EXPECT_EQ(std::to_string(items.countItemTemplates(ItemTemplateFilter{})), total);
    EXPECT_EQ(std::to_string(items.getBriefItemTemplates(ItemTemplateFilter{}, 2).size() + 50), total);
  }
  // Added after the totals are checked, because total was read earlier. If % and _ worked as
  // wildcards, 100% would also match 1000 and x_y would also match xzy.
  exec("INSERT INTO " + table("item_template") + " (entry, name, description) VALUES (800001, '100%', 'x_y'), "
       "(800002, '1000', 'xzy')");
  EXPECT_EQ(entries(items.getBriefItemTemplates(ItemTemplateFilter{.entry = "", .name = "100%", .description = ""}, 1)),
            std::vector<std::int64_t>{800001});
  EXPECT_EQ(items.countItemTemplates(ItemTemplateFilter{.entry = "", .name = "", .description = "x_y"}), 1);
}

TEST_F(ItemTemplateRepositoryDbTest, EnchantmentMembersComeFromTheKindsTable) {
  using Kind = ItemEnchantmentKind;
  // Group 61 has ids 6 and 8 in the property table and one more in the suffix table, so the kind
  // decides which members count.
  EXPECT_EQ(enchantments.countItemEnchantmentTemplatesByEntry(61, Kind::randomProperty), 2);
  const auto members = enchantments.getBriefItemEnchantmentTemplatesByEntry(61, Kind::randomProperty, 1);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0].ench, 6);
  EXPECT_EQ(members[0].name, "猛熊");
  EXPECT_EQ(members[1].ench, 8);
  // The NULL name of id 8 becomes an empty text, and the member itself is not left out.
  EXPECT_EQ(members[1].name, "");
  EXPECT_EQ(members[1].key(), (ItemEnchantmentTemplateKey{.entry = 61, .ench = 8}));
  EXPECT_EQ(enchantments.countItemEnchantmentTemplatesByEntry(61, Kind::randomSuffix), 1);
  // The only suffix member fits on page 1, so page 2 is empty.
  EXPECT_TRUE(enchantments.getBriefItemEnchantmentTemplatesByEntry(61, Kind::randomSuffix, 2).empty());

  // Groups 61 (6, 8) and 63 (5, 6, 7, 8) have members in the property table.
  EXPECT_EQ(enchantments.countItemEnchantmentGroups(std::nullopt, Kind::randomProperty), 2);
  const auto groups = enchantments.getBriefItemEnchantmentGroups(std::nullopt, Kind::randomProperty, 1);
  ASSERT_EQ(groups.size(), 2u);
  // A group row stands for all its members, so ench, chance and name keep their empty defaults.
  // The count of 4 takes in ids 7 and 8, which have no usable name.
  EXPECT_EQ(groups[1].toString(),
            "BriefItemEnchantmentTemplateEntity(entry: 63, ench: 0, chance: 0.0, name: , itemCount: 4)");
  EXPECT_EQ(enchantments.countItemEnchantmentGroups(ItemEnchantmentTemplateFilter{.entry = "63"},
                                                    Kind::randomProperty),
            1);
  // An entry filter that is no number matches no group; treating it as absent would give 2.
  EXPECT_EQ(enchantments.countItemEnchantmentGroups(ItemEnchantmentTemplateFilter{.entry = "abc"},
                                                    Kind::randomProperty),
            0);
  EXPECT_EQ(enchantments.countItemEnchantmentGroups(std::nullopt, Kind::randomSuffix), 2);
}

TEST_F(ItemTemplateRepositoryDbTest, EnchantmentWritesByTheCompositeKey) {
  const ItemEnchantmentTemplateKey key{.entry = 61, .ench = 6};
  // Kept unchanged so that it can be stored again once its key is free.
  auto row = *enchantments.getItemEnchantmentTemplate(key);
  EXPECT_EQ(row.toString(), "ItemEnchantmentTemplateEntity(entry: 61, ench: 6, chance: 7.73)");
  EXPECT_EQ(failureText<DuplicateKeyException>([&] { enchantments.storeItemEnchantmentTemplate(row, test::freshWrite()); }),
            "duplicate key in item_enchantment_template");
  // Only the entry is filled in; ench starts at 0 and is set before the record is used.
  auto moved = enchantments.createItemEnchantmentTemplate(70);
  EXPECT_EQ(moved.toString(), "ItemEnchantmentTemplateEntity(entry: 70, ench: 0, chance: 0.0)");
  moved.ench = 6;
  // Moves the row from 61 and 6 to 70 and 6, so the old key must no longer find anything.
  enchantments.updateItemEnchantmentTemplate(key, moved, test::freshWrite());
  EXPECT_FALSE(enchantments.getItemEnchantmentTemplate(key));
  // The same store was refused as a duplicate above and works now that the key is free. It returns
  // the whole key, not just the entry.
  EXPECT_EQ(enchantments.storeItemEnchantmentTemplate(row, test::freshWrite()), key);
  // Entry 61 exists but has no ench 7, so both parts of the key must match before a row is
  // deleted.
  EXPECT_EQ(failureText<RecordNotFoundException>(
                [&] { enchantments.destroyItemEnchantmentTemplate({.entry = 61, .ench = 7}, test::freshWrite()); }),
            "item_enchantment_template record not found");
}

}  // namespace
