// Shared set-up of the spell editor tests: zelk.dbc_spell and its lookup
// tables filled by the DBC import from synthetic files written here, with
// values at the edges (bit 31, negative ints, 1.14286 and 0.1, quotes, CR/LF,
// multi-byte UTF-8), and the editor's connection to a scratch database.
#pragma once

#include <gtest/gtest.h>


#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app_view_model/view_model_test_support.hpp"
#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/dbc_sample_files.hpp"
#include "support/editor_config.hpp"
#include "support/temp_dir.hpp"
#include "support/test_database.hpp"

namespace zelk::test {

using SpellFileRow = DbcFileRow;

// The lowest 32-bit integer, -2147483648, has only bit 31 set, the pattern 0x80000000. It is held
// as 64 bits because integer cells of a row are std::int64_t, and a signed flag column reads it
// back as the negative number.
inline constexpr std::int64_t kBit31 = std::numeric_limits<std::int32_t>::min();

// The spells every test starts from.
inline std::vector<SpellFileRow> spellRows() {
  // Tests count on these exact rows. The highest ID is 100, so a copy or a rekeyed new spell is
  // expected at 101, and the count starts at 3. Spell 100 has an English name only, which shows
  // the fallback of the displayed name.
  return {
      {{"ID", std::int64_t{1}},
       {"Name_lang_enUS", std::string("Fireball")},
       {"Name_lang_zhCN", std::string("火球术 \"炎\" it's")},
       {"Name_lang_deDE", std::string("Feuerball")},
       {"Description_lang_zhCN", std::string("第一行\r\n第二行 ✓ 𝄞")},
       {"AuraDescription_lang_enUS", std::string("burning")},
       {"Attributes", kBit31},
       {"AttributesExG", std::int64_t{-1}},
       {"PowerType", std::int64_t{-2}},
       {"Mechanic", std::int64_t{37}},
       {"Category", std::int64_t{-5}},
       {"Speed", 1.14286},
       {"EffectRealPointsPerLevel0", 0.1},
       {"SpellIconID", std::int64_t{1}},
       {"Effect0", std::int64_t{6}},
       {"EffectAura0", std::int64_t{22}},
       {"EffectMiscValue0", std::int64_t{2}},
       {"EffectBasePoints0", std::int64_t{-10}},
       {"Effect1", std::int64_t{80}},
       {"EffectPointsPerCombo1", 2.5},
       {"EffectSpellClassMaskA2", kBit31}},
      {{"ID", std::int64_t{2}},
       {"Name_lang_enUS", std::string("Frost Ward")},
       {"Effect0", std::int64_t{6}},
       {"EffectAura0", std::int64_t{13}},
       {"EffectMiscValue0", std::int64_t{6}}},
      {{"ID", std::int64_t{100}}, {"Name_lang_enUS", std::string("Plain")}},
  };
}

// Every table that SetUp writes a file for must be listed here, since dropTables works from this
// list alone and a table left out would outlive the test.
inline const std::vector<std::string>& spellTables() {
  static const std::vector<std::string> all = {"dbc_spell", "dbc_spell_icon", "dbc_spell_range",
                                               "dbc_spell_duration"};
  return all;
}

// Each test gets freshly imported zelk tables and an editor connection whose default database is
// the scratch one. The zelk database has a fixed name, so two runs against the same server at once
// would drop each other's tables.
class SpellEditorDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureCoreApplication();
    admin_.exec("create database if not exists zelk");
    // Dropping first clears what a run that was killed before its TearDown left behind.
    dropTables();
    writeDbcFile(tmp_.path(), "dbc_spell", spellRows());
    // ID 1 is the SpellIconID of spell 1, so the list can resolve that spell's texture through
    // this row.
    writeDbcFile(tmp_.path(), "dbc_spell_icon",
                 {{{"ID", std::int64_t{1}}, {"TextureFilename", std::string("Interface\\Icons\\Spell_Fire_Fireball")}}});
    writeDbcFile(tmp_.path(), "dbc_spell_range",
                 {{{"ID", std::int64_t{1}}, {"RangeMax0", 1.25}, {"DisplayName_lang_zhCN", std::string("自身")}}});
    writeDbcFile(tmp_.path(), "dbc_spell_duration",
                 {{{"ID", std::int64_t{1}}, {"Duration", std::int64_t{10000}}, {"MaxDuration", std::int64_t{-1}}}});
    // A failed import ends SetUp here, before the editor connects, and GoogleTest then skips the
    // test body but still runs TearDown.
    ASSERT_TRUE(import());
    ServiceLocator::instance().registerSingleton(locale_);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_.name())), nullptr);
  }
  void TearDown() override {
    // The editor's connection goes first: a transaction still open on it would hold a metadata
    // lock that the drop below has to wait for.
    Database::instance().disconnect();
    ServiceLocator::instance().reset();
    dropTables();
  }

  // This is the scratch database's own connection; admin_ is a separate one, used here for the
  // zelk tables.
  AdminConnection& admin() { return scratch_.admin(); }
  // The column name is spliced into the statement, so it must be a real column of dbc_spell. A
  // missing value comes back as the text "NULL", which a stored string of that spelling would
  // equal.
  std::string spellColumn(std::int64_t id, const std::string& column) {
    return admin_.scalar("select `" + column + "` from zelk.dbc_spell where ID = " + std::to_string(id))
        .value_or("NULL");
  }
  // CHECKSUM TABLE answers with one row of table name and checksum, hence the second cell.
  std::string checksum() { return admin_.query("checksum table zelk.dbc_spell").at(0).at(1).value_or("NULL"); }
  long long spellCount() { return std::stoll(admin_.scalar("select count(*) from zelk.dbc_spell").value_or("-1")); }

  // The loot tab names its items from item_template and its translations.
  ScratchDatabase scratch_{std::vector<std::string>{"spell_loot_template", "item_template", "item_template_locale"}};
  AdminConnection admin_;

 private:
  // ASSERT macros need a function returning void, so the failure text is reported by EXPECT here
  // and the bool lets SetUp stop.
  bool import() {
    const std::string failure = importDbcDirectory(tmp_.path(), editorConfig(scratch_.name()));
    EXPECT_EQ(failure, "");
    return failure.empty();
  }
  void dropTables() {
    for (const auto& table : spellTables()) admin_.exec("drop table if exists zelk." + table);
  }

  TempDir tmp_{"spell-editor"};
  std::shared_ptr<LocaleQuerySettings> locale_ = std::make_shared<LocaleQuerySettings>();
};

}  // namespace zelk::test
