// Set-up shared by the loot editor tests: one widget application on the offscreen platform (the
// view tests and the view model tests run in one binary against the server), the loot tables with
// the item tables they join, and the client display-info table those lists also join.
#pragma once

#include <QApplication>
#include <QThreadPool>

#include <string>
#include <vector>

#include "app_world_data/world_db_fixture.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk::test {

inline void ensureLootApplication() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "app_loot_editor_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  // Held calls occupy pool threads; keep enough for the calls behind them.
  zelk::backgroundPool()->setMaxThreadCount(16);
}

class LootDbTest : public WorldDbTest {
 protected:
  void openLoot(const std::string& lootTable, const std::vector<std::string>& more = {}) {
    ensureLootApplication();
    std::vector<std::string> tables{lootTable, "item_template", "item_template_locale"};
    tables.insert(tables.end(), more.begin(), more.end());
    open(tables);
    admin().exec("CREATE DATABASE IF NOT EXISTS zelk DEFAULT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    admin().exec(
        "CREATE TABLE IF NOT EXISTS zelk.dbc_item_display_info (ID INT NOT NULL PRIMARY KEY, InventoryIcon0 TEXT)");
  }
};

}  // namespace zelk::test
