// Shared set-up of the text editor tests against the server: a scratch database with copies of the
// fixture's gossip, NPC text and page text tables (and the lookups their pickers read), the editor's
// connection, the locale switch, an event bus with a recorder of the view models' activity entries, a
// sink for the use cases' entries, and helpers to read the tables beside the code under test.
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
#include "use_case/text/text_activity.hpp"

namespace zelk::test {

inline const std::vector<std::string> kTextTables = {
    "gossip_menu",     "gossip_menu_option", "gossip_menu_option_locale", "npc_text", "npc_text_locale",
    "page_text",       "page_text_locale",   "broadcast_text",            "points_of_interest",
    "points_of_interest_locale"};

class TextEditorDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureCoreApplication();
    scratch_ = std::make_unique<ScratchDatabase>(kTextTables);
    ServiceLocator::instance().registerSingleton(locale_);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_->name())), nullptr);
  }
  void TearDown() override {
    Database::instance().disconnect();
    ServiceLocator::instance().reset();
  }

  void setLocale(bool on) { locale_->setEnabled(on); }
  std::string table(const std::string& name) const { return "`" + scratch_->name() + "`.`" + name + "`"; }
  void exec(const std::string& sql) { scratch_->admin().exec(sql); }
  std::string scalar(const std::string& sql) { return scratch_->admin().scalar(sql).value_or("NULL"); }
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
  // The view models' entries (module, action, name), in order.
  std::vector<std::string> activity() {
    drainEvents();
    std::vector<std::string> out;
    for (const auto& e : recorder.entries) out.push_back(line(e));
    return out;
  }
  // The use cases' entries, in order.
  std::vector<std::string> useCaseActivity() const {
    std::vector<std::string> out;
    for (const auto& e : *recorded) out.push_back(line(e));
    return out;
  }
  ActivityRecord sink() {
    return [entries = recorded](const ActivityLogEntity& e) { entries->push_back(e); };
  }

  std::unique_ptr<ScratchDatabase> scratch_;
  std::shared_ptr<LocaleQuerySettings> locale_ = std::make_shared<LocaleQuerySettings>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  ActivityRecorder recorder{*bus};
  std::shared_ptr<std::vector<ActivityLogEntity>> recorded = std::make_shared<std::vector<ActivityLogEntity>>();

 private:
  static std::string line(const ActivityLogEntity& e) {
    return e.module + " " + activityActionTypeName(e.actionType) + " " + e.entityName;
  }
};

}  // namespace zelk::test
