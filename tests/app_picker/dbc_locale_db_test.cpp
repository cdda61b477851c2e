// The localised fields of client-data records: their definitions, the codec
// and the load and store of the 16 texts against the real server.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "constant/dbc_locale_fields.hpp"
#include "database/database.hpp"
#include "infrastructure/dbc/dbc_locale_field_codec.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "repository/dbc_locale_repository_mixin.hpp"
#include "support/editor_config.hpp"
#include "support/fresh_write.hpp"
#include "support/test_database.hpp"

namespace {

using namespace zelk;

// Exercises the locale model and codec in memory first, then loads and stores through the
// repository mixin, to which TableLocales supplies nothing but a table name. The database tests
// each start from one row, ID 133, which SetUp creates afresh in zelk.dbc_spell, and they also
// read it back through the admin connection, so a store is not judged by the matching load alone.
// Mixin calls go through the global Database instance and work only between connect and
// disconnect. valuesWith builds input whose texts name their slots, and failureOf turns a thrown
// message into a string to compare.
class TableLocales final : public DbcLocaleRepositoryMixin {
 public:
  explicit TableLocales(std::string table) : table_(std::move(table)) {}
  std::string dbcLocaleTableName() const override { return table_; }

 private:
  std::string table_;
};

// Gives each slot its own code plus the suffix, in dbcLocaleValues() order, so "-t" puts "zhCN-t"
// at index 4. As the texts differ, one that lands in the wrong slot shows up in a comparison. An
// empty suffix leaves the bare code, not an empty text.
std::vector<DbcLocaleFieldValue> valuesWith(const QString& suffix) {
  std::vector<DbcLocaleFieldValue> out;
  for (DbcLocale l : dbcLocaleValues()) out.push_back({l, dbcLocaleCode(l) + suffix});
  return out;
}

// Returns the what() text of the std::exception that f throws. Anything thrown that does not
// derive from std::exception passes through to the test framework.
template <class F>
std::string failureOf(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  // A plain text instead of an empty one makes a missing exception readable in the failed
  // comparison.
  return "no failure";
}

TEST(DbcLocaleModel, SlotsDefinitionsAndListOperations) {
  EXPECT_EQ(dbcLocaleText(DbcLocale::zhCN), QStringLiteral("DbcLocale(4, zhCN)"));
  EXPECT_EQ(dbcLocaleDisplayName(DbcLocale::unk3), QStringLiteral("未知语言 3"));
  const auto& name = DbcLocaleFields::spellName();
  // Compares addresses, not contents: the accessor must hand out one shared definition, so callers
  // may hold on to the reference.
  EXPECT_EQ(&name, &DbcLocaleFields::spellName());
  const auto columns = name.columnNames();
  ASSERT_EQ(columns.size(), 16u);
  // A column name is the prefix, an underscore and the locale code, in slot order from enUS at
  // index 0 to unk3 at index 15.
  EXPECT_EQ(columns.front(), QStringLiteral("Name_lang_enUS"));
  EXPECT_EQ(columns.back(), QStringLiteral("Name_lang_unk3"));
  EXPECT_EQ(name.toString(), QStringLiteral("DbcLocaleFieldDefinition(dbc_spell.Name_lang, 法术名称)"));
  // Every member of the catalogue passes its schema check.
  for (auto member : {&DbcLocaleFields::achievementTitle, &DbcLocaleFields::achievementDescription,
                      &DbcLocaleFields::achievementReward, &DbcLocaleFields::areaTableAreaName,
                      &DbcLocaleFields::itemSetName, &DbcLocaleFields::questInfoInfoName,
                      &DbcLocaleFields::questSortSortName, &DbcLocaleFields::spellNameSubtext,
                      &DbcLocaleFields::spellDescription, &DbcLocaleFields::spellAuraDescription,
                      &DbcLocaleFields::spellItemEnchantmentName}) {
    EXPECT_NO_THROW(member());
  }
  // The constructor itself validates. An unknown table is reported as such, and for a known table
  // the first slot's missing column, enUS, is the one named.
  EXPECT_EQ(failureOf([] { DbcLocaleFieldDefinition(QStringLiteral("dbc_nope"), QStringLiteral("Name_lang"), {}); }),
            "unknown DBC table: dbc_nope");
  EXPECT_EQ(failureOf([] { DbcLocaleFieldDefinition(QStringLiteral("dbc_spell"), QStringLiteral("Nope_lang"), {}); }),
            "Schema Spell is missing locale column Nope_lang_enUS (prefix Nope_lang)");

  auto values = valuesWith(QStringLiteral("-t"));
  EXPECT_EQ(dbcLocaleZhCN(values), QStringLiteral("zhCN-t"));
  // A code that no entry carries gives an empty text and does not throw.
  EXPECT_EQ(dbcLocaleValueOf(values, QStringLiteral("xxXX")), QString());
  // The draft replaces the zhCN text in a returned list; the other slots must come through
  // unchanged.
  auto drafted = withPrimaryDraft(values, QStringLiteral("火球术"));
  EXPECT_EQ(dbcLocaleZhCN(drafted), QStringLiteral("火球术"));
  EXPECT_EQ(drafted[0], values[0]);
  EXPECT_EQ(drafted[4].toString(), QStringLiteral("DbcLocaleFieldValue(zhCN: 火球术)"));
  // Without a zhCN entry the list comes back as it was: the draft is dropped and no slot is added
  // for it.
  std::vector<DbcLocaleFieldValue> noZh{values[0]};
  EXPECT_EQ(withPrimaryDraft(noZh, QStringLiteral("x")), noZh);
}

TEST(DbcLocaleModel, CodecReadsMissingAndNumbersAndChecksTheList) {
  const auto& name = DbcLocaleFields::spellName();
  // Covers a text, a NULL, an integer and a column outside the field; the other 13 locale columns
  // are absent from the row altogether.
  auto row = quib::QuibResult::fromMap({{"Name_lang_enUS", quib::Value{std::string("Fireball")}},
                                        {"Name_lang_zhTW", quib::Value{}},
                                        {"Name_lang_zhCN", quib::Value{std::int64_t{42}}},
                                        {"Other", quib::Value{std::string("x")}}});
  auto decoded = DbcLocaleFieldCodec::decode(name, row);
  ASSERT_EQ(decoded.size(), 16u);
  EXPECT_EQ(decoded[0].value, QStringLiteral("Fireball"));
  EXPECT_EQ(decoded[4].value, QStringLiteral("42"));
  // QString treats null and empty as equal, so this accepts either form for a slot without a text.
  EXPECT_EQ(decoded[5].value, QString());
  EXPECT_EQ(decoded[15].value, QString());

  auto values = valuesWith(QStringLiteral("-t"));
  auto encoded = DbcLocaleFieldCodec::encode(name, values);
  ASSERT_EQ(encoded.size(), 16u);
  // Encoded entries pair a column name with its value and keep the slot order, so index 4 is again
  // zhCN.
  EXPECT_EQ(encoded[4].first, "Name_lang_zhCN");
  auto fifteen = values;
  fifteen.pop_back();
  EXPECT_EQ(failureOf([&] { DbcLocaleFieldCodec::encode(name, fifteen); }), "expected 16 locale values, got 15");
  // The count is right here and only the order is wrong, so the length check cannot catch it.
  // Swapping the first two puts koKR at index 0, the first mismatch, which the message names.
  auto swapped = values;
  std::swap(swapped[0], swapped[1]);
  EXPECT_EQ(failureOf([&] { DbcLocaleFieldCodec::encode(name, swapped); }),
            "invalid locale order: index 0 expected enUS, got koKR");
}

class DbcLocaleStoreDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<test::ScratchDatabase>();
    auto& admin = scratch_->admin();
    // The mirror tables live in a database with a fixed name, outside the scratch one, so a table
    // left by an earlier run has to be dropped before it is created.
    admin.exec("CREATE DATABASE IF NOT EXISTS zelk DEFAULT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    admin.exec("DROP TABLE IF EXISTS zelk.dbc_spell");
    std::string ddl = "CREATE TABLE zelk.dbc_spell (`ID` INT NOT NULL PRIMARY KEY";
    // Taking the names from the definition keeps the table in step with the columns that the load
    // and store address.
    for (const QString& c : DbcLocaleFields::spellName().columnNames()) ddl += ", `" + c.toStdString() + "` TEXT";
    ddl += ", `Name_lang_Flags` INT NOT NULL DEFAULT 0, `SpellIconID` INT NOT NULL DEFAULT 0)";
    admin.exec(ddl + " DEFAULT CHARSET=utf8mb4");
    // The 14 locale columns not listed stay NULL. Flags and icon get values other than their
    // default 0, so a store that reset them would be noticed.
    admin.exec(
        "INSERT INTO zelk.dbc_spell (ID, Name_lang_enUS, Name_lang_zhCN, Name_lang_Flags, SpellIconID) VALUES "
        "(133, 'Fireball', '火球术', 16712190, 185)");
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(test::editorConfig(scratch_->name())), nullptr);
  }
  void TearDown() override {
    Database::instance().disconnect();
    scratch_->admin().exec("DROP TABLE IF EXISTS zelk.dbc_spell");
  }
  std::unique_ptr<test::ScratchDatabase> scratch_;
};

TEST_F(DbcLocaleStoreDbTest, LoadsAndStoresTheSixteenTextsOnly) {
  TableLocales spells("zelk.dbc_spell");
  auto loaded = spells.loadDbcLocaleField(133, DbcLocaleFields::spellName());
  EXPECT_EQ(loaded[0].value, QStringLiteral("Fireball"));
  EXPECT_EQ(dbcLocaleZhCN(loaded), QStringLiteral("火球术"));
  EXPECT_EQ(loaded[5].value, QString());  // NULL

  auto values = valuesWith(QStringLiteral("-新"));
  spells.storeDbcLocaleField(133, DbcLocaleFields::spellName(), values, test::freshWrite());
  EXPECT_EQ(spells.loadDbcLocaleField(133, DbcLocaleFields::spellName()), values);
  // Looks past the texts: flags and icon must keep their inserted values, and the last slot must
  // have been reached. The single row also shows that the store updated and did not insert.
  auto row = scratch_->admin().query("SELECT Name_lang_Flags, SpellIconID, Name_lang_unk3 FROM zelk.dbc_spell");
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0][0], "16712190");
  EXPECT_EQ(row[0][1], "185");
  EXPECT_EQ(row[0][2], "unk3-新");

  // Without the schema the repository accepts the fields of its table too
  // (the scratch database has no such table, so the server refuses the read).
  TableLocales bare("dbc_spell");
  try {
    bare.loadDbcLocaleField(133, DbcLocaleFields::spellName());
  } catch (const std::invalid_argument& e) {
    ADD_FAILURE() << e.what();
  } catch (const std::exception&) {
  }
}

TEST_F(DbcLocaleStoreDbTest, StoresOnlyTheSlotsItIsGiven) {
  TableLocales spells("zelk.dbc_spell");
  const auto& name = DbcLocaleFields::spellName();
  auto& admin = scratch_->admin();
  // Another user's koKR and a stored enUS that is no UTF-8 (an encoded surrogate); MySQL
  // refuses such bytes, so there a four-byte character stands in for them.
  const std::string odd = test::onMysql() ? "F09F9880" : "EDA080";
  admin.exec("UPDATE zelk.dbc_spell SET Name_lang_koKR = '다른 사용자', Name_lang_enUS = X'" + odd + "' WHERE ID = 133");
  const auto stored = [&] {
    return admin.query("SELECT HEX(Name_lang_enUS), Name_lang_koKR, Name_lang_frFR, Name_lang_deDE, Name_lang_zhCN, "
                       "Name_lang_Flags FROM zelk.dbc_spell WHERE ID = 133")
        .at(0);
  };
  // Only frFR and deDE may change. A store that loaded all 16 texts and wrote them back could
  // alter the odd enUS bytes or overwrite another user's koKR.
  spells.storeDbcLocaleSlots(
      133, name, {{DbcLocale::frFR, QStringLiteral("Boule de feu")}, {DbcLocale::deDE, QStringLiteral("Feuerball")}}, test::freshWrite());
  EXPECT_EQ(stored(), (test::Row{odd, "다른 사용자", "Boule de feu", "Feuerball", "火球术", "16712190"}));

  const test::Row written = stored();
  const struct {
    const char* label;
    std::vector<DbcLocaleFieldValue> values;
  } refused[] = {
      {"out of slot order", {{DbcLocale::deDE, QStringLiteral("x")}, {DbcLocale::frFR, QStringLiteral("x")}}},
      {"a slot twice", {{DbcLocale::koKR, QStringLiteral("x")}, {DbcLocale::koKR, QStringLiteral("y")}}},
  };
  for (const auto& c : refused) {
    EXPECT_THROW(spells.storeDbcLocaleSlots(133, name, c.values, test::freshWrite()), std::invalid_argument) << c.label;
    EXPECT_EQ(stored(), written) << c.label;
  }
  // No slot writes nothing, yet a row that is gone still fails.
  EXPECT_NO_THROW(spells.storeDbcLocaleSlots(133, name, {}, test::freshWrite()));
  EXPECT_EQ(stored(), written);
  EXPECT_EQ(failureOf([&] { spells.storeDbcLocaleSlots(7, name, {}, test::freshWrite()); }),
            "DBC record not found, cannot save locale: zelk.dbc_spell ID=7");
}

TEST_F(DbcLocaleStoreDbTest, MissingRowsWrongTablesAndBadNamesFailBeforeWriting) {
  TableLocales spells("zelk.dbc_spell");
  const auto& name = DbcLocaleFields::spellName();
  EXPECT_THROW(spells.loadDbcLocaleField(7, name), RecordNotFoundException);
  EXPECT_EQ(failureOf([&] { spells.loadDbcLocaleField(7, name); }), "DBC record not found: zelk.dbc_spell ID=7");
  // The 16 values are valid here, so the absent row is the only reason left to fail.
  EXPECT_EQ(failureOf([&] { spells.storeDbcLocaleField(7, name, valuesWith({}), test::freshWrite()); }),
            "DBC record not found, cannot save locale: zelk.dbc_spell ID=7");
  auto fifteen = valuesWith(QStringLiteral("x"));
  fifteen.pop_back();
  EXPECT_THROW(spells.storeDbcLocaleField(133, name, fifteen, test::freshWrite()), std::invalid_argument);
  // The short list must be rejected as a whole; had the first slots been written before the count
  // was checked, enUS would now read "x"-suffixed text.
  EXPECT_EQ(scratch_->admin().scalar("SELECT Name_lang_enUS FROM zelk.dbc_spell"), "Fireball");

  TableLocales sets("zelk.dbc_item_set");
  // The fixture creates no dbc_item_set, yet the error speaks of the mismatch and not of a missing
  // table, so the check precedes the query.
  EXPECT_EQ(failureOf([&] { sets.loadDbcLocaleField(133, name); }),
            "field Name_lang belongs to table dbc_spell, which does not match the current repository table "
            "zelk.dbc_item_set");
  // A table text that is no plain name never reaches the server.
  TableLocales odd("zelk.dbc_spell` WHERE 1 --");
  EXPECT_THROW(odd.storeDbcLocaleField(133, name, valuesWith({}), test::freshWrite()), std::invalid_argument);
  EXPECT_EQ(scratch_->admin().scalar("SELECT Name_lang_enUS FROM zelk.dbc_spell"), "Fireball");

  // Has to come last, since nothing before it would work without the connection. TearDown
  // disconnects once more afterwards.
  Database::instance().disconnect();
  EXPECT_THROW(spells.loadDbcLocaleField(133, name), DatabaseNotConnectedException);
}

}  // namespace
