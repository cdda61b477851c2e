// Shared set-up of the spell server tab tests against the server: a scratch
// database with copies of the fixture's six spell server tables, a zelk schema
// holding a few client spell names, the editor's connection, an event bus
// with a recorder of activity entries, and helpers to read the tables beside
// the code under test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_core/zelk_schema_guard.hpp"
#include "support/editor_db_test.hpp"

namespace zelk::test {

inline const std::vector<std::string> kSpellServerTables = {"spell_ranks",      "spell_group",
                                                            "spell_linked_spell", "spell_area",
                                                            "spell_bonus_data", "spell_custom_attr"};

class SpellServerDbTest : public EditorDbTest {
 protected:
  SpellServerDbTest() : EditorDbTest(kSpellServerTables) {}

  void SetUp() override {
    ensureCoreApplication();
    guard_ = std::make_unique<ZelkSchemaGuard>();
    auto& admin = guard_->admin();
    admin.exec("CREATE DATABASE zelk CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    admin.exec("CREATE TABLE zelk.dbc_spell (`ID` INT NOT NULL PRIMARY KEY, `Name_lang_zhCN` TEXT, "
               "`NameSubtext_lang_zhCN` TEXT) DEFAULT CHARSET=utf8mb4");
    admin.exec("INSERT INTO zelk.dbc_spell VALUES (133, '火球术', '等级 1'), (143, '火球术', '等级 2'), "
               "(145, '火球术', ''), (78, '英勇打击', NULL)");
    copyTables();
    connectEditor();
  }
  void TearDown() override {
    disconnectEditor();
    scratch_.reset();
    guard_.reset();
  }

  std::unique_ptr<ZelkSchemaGuard> guard_;
};

}  // namespace zelk::test
