// The common ground of the editors' database test fixtures: a scratch
// database with copies of the fixture tables a suite names, the editor's
// connection to it, the locale switch, an event bus with a recorder of
// activity-log entries, and helpers to read the tables beside the code under
// test. A fixture adds its own client-data tables and services around
// copyTables() and connectEditor(). Header-only: the support library does not
// link Qt.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_view_model/view_model_test_support.hpp"
#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace zelk::test {

class EditorDbTest : public ::testing::Test {
 public:
  void setLocale(bool on) { locale_->setEnabled(on); }
  std::string table(const std::string& name) const { return "`" + scratch_->name() + "`.`" + name + "`"; }
  void exec(const std::string& sql) { scratch_->admin().exec(sql); }
  std::string scalar(const std::string& sql) { return scratch_->admin().scalar(sql).value_or("NULL"); }
  std::string count(const std::string& name, const std::string& where = "1") {
    return scalar("SELECT COUNT(*) FROM " + table(name) + " WHERE " + where);
  }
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
  // The activity-log entries so far as "module action name".
  std::vector<std::string> activity() {
    drainEvents();
    std::vector<std::string> out;
    for (const auto& e : recorder.entries) out.push_back(activityLine(e));
    return out;
  }
  static std::string activityLine(const ActivityLogEntity& e) {
    return e.module + " " + activityActionTypeName(e.actionType) + " " + e.entityName;
  }

 protected:
  explicit EditorDbTest(std::vector<std::string> tables) : tables_(std::move(tables)) {}

  void SetUp() override {
    ensureCoreApplication();
    copyTables();
    connectEditor();
  }
  void TearDown() override { disconnectEditor(); }

  void copyTables() { scratch_ = std::make_unique<ScratchDatabase>(tables_); }
  // Registers the locale switch and connects the editor to the scratch database.
  void connectEditor() {
    ServiceLocator::instance().registerSingleton(locale_);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_->name())), nullptr);
  }
  // Every write of the editor's connection stores its receipt, as once the
  // migrations ran.
  void useWriteReceipts() {
    exec("CREATE DATABASE IF NOT EXISTS zelk DEFAULT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    exec("CREATE TABLE IF NOT EXISTS zelk.write_receipts (token char(32) character set ascii not null primary key, "
         "written_at timestamp not null default current_timestamp, key written_at (written_at)) "
         "engine=InnoDB default charset=utf8mb4 collate=utf8mb4_unicode_ci");
    Database::instance().useWriteReceipts();
  }
  void disconnectEditor() {
    Database::instance().disconnect();
    ServiceLocator::instance().reset();
  }

  std::vector<std::string> tables_;
  std::unique_ptr<ScratchDatabase> scratch_;
  std::shared_ptr<LocaleQuerySettings> locale_ = std::make_shared<LocaleQuerySettings>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  ActivityRecorder recorder{*bus};
};

}  // namespace zelk::test
