// Shared set-up of the creature satellite tab tests: a scratch database with
// copies of the creature, satellite and item fixture tables, a zelk schema
// holding the item icons the list tabs join, the editor's connection, the
// locale switch, an event bus with a recorder of activity-log entries, and
// helpers to read the tables beside the code under test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_core/zelk_schema_guard.hpp"
#include "support/editor_db_test.hpp"

namespace zelk::test {

inline const std::vector<std::string> kSatelliteTables = {
    "creature_template",       "creature_template_addon", "creature_onkill_reputation",
    "creature_equip_template", "creature_questitem",      "item_template",
    "item_template_locale"};

class SatelliteDbTest : public EditorDbTest {
 protected:
  // Another editor's tests copy their own fixture tables.
  explicit SatelliteDbTest(std::vector<std::string> tables = kSatelliteTables) : EditorDbTest(std::move(tables)) {}

  void SetUp() override {
    ensureCoreApplication();
    guard_ = std::make_unique<ZelkSchemaGuard>();
    auto& admin = guard_->admin();
    admin.exec("CREATE DATABASE zelk CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    admin.exec("CREATE TABLE zelk.dbc_item_display_info (ID INT PRIMARY KEY, InventoryIcon0 TEXT)");
    admin.exec("INSERT INTO zelk.dbc_item_display_info VALUES (7016, 'INV_Sword_Martin'), (1542, NULL)");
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
