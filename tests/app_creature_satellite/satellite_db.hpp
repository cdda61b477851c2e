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
#include "app_view_model/view_model_test_support.hpp"
#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace zelk::test {

inline const std::vector<std::string> kSatelliteTables = {
    "creature_template",       "creature_template_addon", "creature_onkill_reputation",
    "creature_equip_template", "creature_questitem",      "item_template",
    "item_template_locale"};

class SatelliteDbTest : public ::testing::Test {
 protected:
  // Another editor's tests copy their own fixture tables.
  explicit SatelliteDbTest(std::vector<std::string> tables = kSatelliteTables) : tables_(std::move(tables)) {}

  void SetUp() override {
    ensureCoreApplication();
    guard_ = std::make_unique<ZelkSchemaGuard>();
    auto& admin = guard_->admin();
    admin.exec("CREATE DATABASE zelk CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    admin.exec("CREATE TABLE zelk.dbc_item_display_info (ID INT PRIMARY KEY, InventoryIcon0 TEXT)");
    admin.exec("INSERT INTO zelk.dbc_item_display_info VALUES (7016, 'INV_Sword_Martin'), (1542, NULL)");
    scratch_ = std::make_unique<ScratchDatabase>(tables_);
    ServiceLocator::instance().registerSingleton(locale_);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_->name())), nullptr);
  }
  void TearDown() override {
    Database::instance().disconnect();
    ServiceLocator::instance().reset();
    scratch_.reset();
    guard_.reset();
  }

  void setLocale(bool on) { locale_->setEnabled(on); }
  std::string table(const std::string& name) const { return "`" + scratch_->name() + "`.`" + name + "`"; }
  void exec(const std::string& sql) { scratch_->admin().exec(sql); }
  std::string scalar(const std::string& sql) { return scratch_->admin().scalar(sql).value_or("NULL"); }
  std::string checksum(const std::string& name) {
    return scratch_->admin().query("CHECKSUM TABLE " + table(name)).at(0).at(1).value_or("NULL");
  }
  // The named columns of the rows matching `where`, "a|b|c" per row, in key order.
  std::vector<std::string> rows(const std::string& name, const std::string& columns, const std::string& where) {
    std::vector<std::string> out;
    for (const auto& row : scratch_->admin().query("SELECT CONCAT_WS('|', " + columns + ") FROM " + table(name) +
                                                   " WHERE " + where + " ORDER BY 1")) {
      out.push_back(row.at(0).value_or("NULL"));
    }
    return out;
  }
  // The activity-log entries so far as "module action name".
  std::vector<std::string> activity() {
    drainEvents();
    std::vector<std::string> out;
    for (const auto& e : recorder.entries) {
      out.push_back(e.module + " " + activityActionTypeName(e.actionType) + " " + e.entityName);
    }
    return out;
  }

  std::vector<std::string> tables_;
  std::unique_ptr<ZelkSchemaGuard> guard_;
  std::unique_ptr<ScratchDatabase> scratch_;
  std::shared_ptr<LocaleQuerySettings> locale_ = std::make_shared<LocaleQuerySettings>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  ActivityRecorder recorder{*bus};
};

}  // namespace zelk::test
