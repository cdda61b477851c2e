// Shared set-up of the player creation and reference loot tests against the
// server: a scratch database with copies of the fixture's playercreateinfo
// tables, reference_loot_template and the items its list joins, the editor's
// connection, an event bus with a recorder of its activity entries, and
// helpers to read the tables beside the code under test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include <memory>
#include <string>
#include <vector>

#include "support/editor_db_test.hpp"

namespace zelk::test {

inline const std::vector<std::string> kPlayerCreateTables = {
    "playercreateinfo",        "playercreateinfo_action",       "playercreateinfo_item",
    "playercreateinfo_skills", "playercreateinfo_spell_custom", "playercreateinfo_cast_spell",
    "reference_loot_template", "item_template",                 "item_template_locale"};

// The widget tests share the process: the application is a QApplication, offscreen.
inline void ensureWidgetApplication() {
  if (QCoreApplication::instance()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "app_player_create_editor_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

class PlayerCreateDbTest : public EditorDbTest {
 protected:
  PlayerCreateDbTest() : EditorDbTest(kPlayerCreateTables) {}

  void SetUp() override {
    ensureWidgetApplication();
    ensureCoreApplication();
    copyTables();
    // The reference loot list joins the item icons of the client data.
    exec("CREATE DATABASE IF NOT EXISTS zelk DEFAULT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    exec("CREATE TABLE IF NOT EXISTS zelk.dbc_item_display_info (ID INT NOT NULL PRIMARY KEY, InventoryIcon0 TEXT)");
    connectEditor();
  }
};

}  // namespace zelk::test
