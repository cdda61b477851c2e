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

#include "app_view_model/view_model_test_support.hpp"
#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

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

class PlayerCreateDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureWidgetApplication();
    ensureCoreApplication();
    scratch_ = std::make_unique<ScratchDatabase>(kPlayerCreateTables);
    // The reference loot list joins the item icons of the client data.
    exec("CREATE DATABASE IF NOT EXISTS zelk DEFAULT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    exec("CREATE TABLE IF NOT EXISTS zelk.dbc_item_display_info (ID INT NOT NULL PRIMARY KEY, InventoryIcon0 TEXT)");
    ServiceLocator::instance().registerSingleton(locale_);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_->name())), nullptr);
  }
  void TearDown() override {
    Database::instance().disconnect();
    ServiceLocator::instance().reset();
  }

  std::string table(const std::string& name) const { return "`" + scratch_->name() + "`.`" + name + "`"; }
  void exec(const std::string& sql) { scratch_->admin().exec(sql); }
  std::string scalar(const std::string& sql) { return scratch_->admin().scalar(sql).value_or("NULL"); }
  std::string count(const std::string& name, const std::string& where = "1") {
    return scalar("SELECT COUNT(*) FROM " + table(name) + " WHERE " + where);
  }
  // The rows of a table that match, as "a,b,c" lines in the given order.
  std::vector<std::string> rows(const std::string& name, const std::string& columns, const std::string& where,
                                const std::string& order) {
    std::vector<std::string> out;
    for (const auto& row : scratch_->admin().query("SELECT " + columns + " FROM " + table(name) + " WHERE " + where +
                                                   " ORDER BY " + order)) {
      std::string line;
      for (const auto& value : row) line += (line.empty() ? "" : ",") + value.value_or("NULL");
      out.push_back(line);
    }
    return out;
  }
  std::string checksum(const std::string& name) {
    return scratch_->admin().query("CHECKSUM TABLE " + table(name)).at(0).at(1).value_or("NULL");
  }
  // "module action name" of each activity entry, in order.
  std::vector<std::string> activity() {
    drainEvents();
    std::vector<std::string> out;
    for (const auto& e : recorder.entries) {
      out.push_back(e.module + " " + activityActionTypeName(e.actionType) + " " + e.entityName);
    }
    return out;
  }

  std::unique_ptr<ScratchDatabase> scratch_;
  std::shared_ptr<LocaleQuerySettings> locale_ = std::make_shared<LocaleQuerySettings>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  ActivityRecorder recorder{*bus};
};

}  // namespace zelk::test
