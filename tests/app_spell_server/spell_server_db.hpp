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
#include "app_view_model/view_model_test_support.hpp"
#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace zelk::test {

inline const std::vector<std::string> kSpellServerTables = {"spell_ranks",      "spell_group",
                                                            "spell_linked_spell", "spell_area",
                                                            "spell_bonus_data", "spell_custom_attr"};

class SpellServerDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureCoreApplication();
    guard_ = std::make_unique<ZelkSchemaGuard>();
    auto& admin = guard_->admin();
    admin.exec("CREATE DATABASE zelk CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    admin.exec("CREATE TABLE zelk.dbc_spell (`ID` INT NOT NULL PRIMARY KEY, `Name_lang_zhCN` TEXT, "
               "`NameSubtext_lang_zhCN` TEXT) DEFAULT CHARSET=utf8mb4");
    admin.exec("INSERT INTO zelk.dbc_spell VALUES (133, '火球术', '等级 1'), (143, '火球术', '等级 2'), "
               "(145, '火球术', ''), (78, '英勇打击', NULL)");
    scratch_ = std::make_unique<ScratchDatabase>(kSpellServerTables);
    ServiceLocator::instance().registerSingleton(locale_);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_->name())), nullptr);
  }
  void TearDown() override {
    Database::instance().disconnect();
    ServiceLocator::instance().reset();
    scratch_.reset();
    guard_.reset();
  }

  std::string table(const std::string& name) const { return "`" + scratch_->name() + "`.`" + name + "`"; }
  void exec(const std::string& sql) { scratch_->admin().exec(sql); }
  std::string scalar(const std::string& sql) { return scratch_->admin().scalar(sql).value_or("NULL"); }
  std::string checksum(const std::string& name) {
    return scratch_->admin().query("CHECKSUM TABLE " + table(name)).at(0).at(1).value_or("NULL");
  }
  // The named columns of the rows matching `where`, "a|b|c" per row, sorted.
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

  std::unique_ptr<ZelkSchemaGuard> guard_;
  std::unique_ptr<ScratchDatabase> scratch_;
  std::shared_ptr<LocaleQuerySettings> locale_ = std::make_shared<LocaleQuerySettings>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  ActivityRecorder recorder{*bus};
};

}  // namespace zelk::test
