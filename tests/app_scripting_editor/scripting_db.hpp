// Shared set-up of the scripting editor tests: a scratch database with the
// fixture's smart_scripts and conditions, the editor's connection to it, the
// scripting services in the locator, one offscreen QApplication, and waits.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app_view_model/view_model_test_support.hpp"
#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "di/subsystem_registration.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "repository/scripting/condition_repository.hpp"
#include "repository/scripting/smart_script_repository.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace zelk::test {

inline void ensureScriptingApplication() {
  if (QCoreApplication::instance()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "app_scripting_editor_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

class ScriptingDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureScriptingApplication();
    scratch_ = std::make_unique<ScratchDatabase>(std::vector<std::string>{"smart_scripts", "conditions"});
    ServiceLocator::instance().registerSingleton(locale_);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_->name())), nullptr);
    for (const auto group : {di::Group::Repositories, di::Group::InteractionViewModels}) {
      registerScriptingServices(ServiceLocator::instance(), group);
    }
    ServiceLocator::instance().registerSingleton(scripts);
    ServiceLocator::instance().registerSingleton(conditions);
    ServiceLocator::instance().registerSingleton(bus);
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
  std::string checksum(const std::string& name) {
    return scratch_->admin().query("CHECKSUM TABLE " + table(name)).at(0).at(1).value_or("NULL");
  }

  std::unique_ptr<ScratchDatabase> scratch_;
  std::shared_ptr<LocaleQuerySettings> locale_ = std::make_shared<LocaleQuerySettings>();
  std::shared_ptr<SmartScriptRepository> scripts = std::make_shared<SmartScriptRepository>();
  std::shared_ptr<ConditionRepository> conditions = std::make_shared<ConditionRepository>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  ActivityRecorder recorder{*bus};
};

// The text of the exception E that call throws, "no failure" when none.
template <class E>
std::string thrownText(const std::function<void()>& call) {
  try {
    call();
  } catch (const E& e) {
    return e.what();
  }
  return "no failure";
}

}  // namespace zelk::test
