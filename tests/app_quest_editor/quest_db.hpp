// Shared set-up of the quest editor tests: a scratch database with copies of
// the quest, locale, starter/ender and template fixture tables, the editor's
// connection, the locale switch, an event bus with a recorder of activity-log
// entries, and helpers to read the tables beside the code under test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_view_model/view_model_test_support.hpp"
#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"
#include "widget/editor/record_form.hpp"
#include "widget/form/field_controller.hpp"

namespace zelk::test {

// Types into a number field of a record form, as the user would.
inline void typeInto(const RecordFormFields& form, const char* field, const char* text) {
  auto& c = form.controller(field);
  if (auto* i = dynamic_cast<IntFieldController*>(&c)) {
    i->editingController().setText(QString::fromUtf8(text));
  } else if (auto* d = dynamic_cast<DoubleFieldController*>(&c)) {
    d->editingController().setText(QString::fromUtf8(text));
  } else {
    ADD_FAILURE() << field << " is not a number field";
  }
}

inline const std::vector<std::string> kQuestTables = {
    "quest_template",          "quest_template_locale",      "quest_template_addon",
    "quest_offer_reward",      "quest_offer_reward_locale",  "quest_request_items",
    "quest_request_items_locale", "creature_queststarter",   "creature_questender",
    "gameobject_queststarter", "gameobject_questender",      "creature_template",
    "creature_template_locale", "gameobject_template",       "gameobject_template_locale"};

class QuestDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureCoreApplication();
    scratch_ = std::make_unique<ScratchDatabase>(kQuestTables);
    ServiceLocator::instance().registerSingleton(locale_);
    ServiceLocator::instance().registerSingleton(bus);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_->name())), nullptr);
  }
  void TearDown() override {
    Database::instance().disconnect();
    ServiceLocator::instance().reset();
    scratch_.reset();
  }


 public:
  // Shared by the tests' helper functions too.
  void setLocale(bool on) { locale_->setEnabled(on); }
  std::string table(const std::string& name) const { return "`" + scratch_->name() + "`.`" + name + "`"; }
  void exec(const std::string& sql) { scratch_->admin().exec(sql); }
  std::string scalar(const std::string& sql) { return scratch_->admin().scalar(sql).value_or("NULL"); }
  std::string count(const std::string& name, const std::string& where) {
    return scalar("SELECT COUNT(*) FROM " + table(name) + " WHERE " + where);
  }
  std::string checksum(const std::string& name) {
    return scratch_->admin().query("CHECKSUM TABLE " + table(name)).at(0).at(1).value_or("NULL");
  }
  // The named columns of the rows matching `where`, "a|b|c" per row, in order.
  std::vector<std::string> rows(const std::string& name, const std::string& columns, const std::string& where) {
    std::vector<std::string> out;
    for (const auto& row : scratch_->admin().query("SELECT CONCAT_WS('|', " + columns + ") FROM " + table(name) +
                                                   " WHERE " + where + " ORDER BY 1")) {
      out.push_back(row.at(0).value_or("NULL"));
    }
    return out;
  }
  std::vector<std::int64_t> ids(const std::string& name, const std::string& column) {
    std::vector<std::int64_t> out;
    for (const auto& row : scratch_->admin().query("SELECT " + column + " FROM " + table(name) + " ORDER BY 1")) {
      out.push_back(std::stoll(row.at(0).value_or("0")));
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

  std::unique_ptr<ScratchDatabase> scratch_;
  std::shared_ptr<LocaleQuerySettings> locale_ = std::make_shared<LocaleQuerySettings>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  ActivityRecorder recorder{*bus};
};

}  // namespace zelk::test
