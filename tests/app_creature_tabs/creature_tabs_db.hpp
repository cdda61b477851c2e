// Shared set-up of the creature tab tests against the server: a scratch
// database with copies of the fixture's child tables (and the items the vendor
// list joins), a small zelk.dbc_spell for the spell names, the editor's
// connection, the locale switch, an event bus with a recorder of its activity
// entries, and helpers to read the tables beside the code under test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/editor_db_test.hpp"

namespace zelk::test {

inline const std::vector<std::string> kCreatureTabTables = {
    "creature_template_resistance", "creature_template_spell", "trainer_spell",       "creature_default_trainer",
    "npc_vendor",                   "item_template",           "item_template_locale"};

class CreatureTabsDbTest : public EditorDbTest {
 protected:
  CreatureTabsDbTest() : EditorDbTest(kCreatureTabTables) {}

  void SetUp() override {
    ensureCoreApplication();
    copyTables();
    exec("CREATE DATABASE IF NOT EXISTS zelk DEFAULT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    exec("DROP TABLE IF EXISTS zelk.dbc_spell");
    exec("CREATE TABLE zelk.dbc_spell (`ID` INT NOT NULL PRIMARY KEY, `Name_lang_zhCN` TEXT, "
         "`NameSubtext_lang_zhCN` TEXT) DEFAULT CHARSET=utf8mb4");
    exec("INSERT INTO zelk.dbc_spell VALUES (744, '毒药', NULL), (6016, '刺穿护甲', ''), "
         "(72, '盾击', '等级 1'), (100, '', '等级 1')");
    connectEditor();
  }
  void TearDown() override {
    disconnectEditor();
    exec("DROP TABLE IF EXISTS zelk.dbc_spell");
  }
};

}  // namespace zelk::test
