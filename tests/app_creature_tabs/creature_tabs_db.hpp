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

#include "app_view_model/view_model_test_support.hpp"
#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace zelk::test {

inline const std::vector<std::string> kCreatureTabTables = {
    "creature_template_resistance", "creature_template_spell", "trainer_spell",       "creature_default_trainer",
    "npc_vendor",                   "item_template",           "item_template_locale"};

class CreatureTabsDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureCoreApplication();
    scratch_ = std::make_unique<ScratchDatabase>(kCreatureTabTables);
    exec("CREATE DATABASE IF NOT EXISTS zelk DEFAULT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    exec("DROP TABLE IF EXISTS zelk.dbc_spell");
    exec("CREATE TABLE zelk.dbc_spell (`ID` INT NOT NULL PRIMARY KEY, `Name_lang_zhCN` TEXT, "
         "`NameSubtext_lang_zhCN` TEXT) DEFAULT CHARSET=utf8mb4");
    exec("INSERT INTO zelk.dbc_spell VALUES (744, '毒药', NULL), (6016, '刺穿护甲', ''), "
         "(72, '盾击', '等级 1'), (100, '', '等级 1')");
    ServiceLocator::instance().registerSingleton(locale_);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_->name())), nullptr);
  }
  void TearDown() override {
    Database::instance().disconnect();
    ServiceLocator::instance().reset();
    exec("DROP TABLE IF EXISTS zelk.dbc_spell");
  }

  void setLocale(bool on) { locale_->setEnabled(on); }
  std::string table(const std::string& name) const { return "`" + scratch_->name() + "`.`" + name + "`"; }
  void exec(const std::string& sql) { scratch_->admin().exec(sql); }
  std::string scalar(const std::string& sql) { return scratch_->admin().scalar(sql).value_or("NULL"); }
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
  // The action and entity name of each activity entry, in order.
  std::vector<std::string> activity() {
    drainEvents();
    std::vector<std::string> out;
    for (const auto& e : recorder.entries) out.push_back(e.module + " " + activityActionTypeName(e.actionType) + " " + e.entityName);
    return out;
  }

  std::unique_ptr<ScratchDatabase> scratch_;
  std::shared_ptr<LocaleQuerySettings> locale_ = std::make_shared<LocaleQuerySettings>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  ActivityRecorder recorder{*bus};
};

}  // namespace zelk::test
