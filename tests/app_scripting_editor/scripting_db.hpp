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

#include "di/subsystem_registration.hpp"
#include "repository/scripting/condition_repository.hpp"
#include "repository/scripting/smart_script_repository.hpp"
#include "support/editor_db_test.hpp"

namespace zelk::test {

inline void ensureScriptingApplication() {
  if (QCoreApplication::instance()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "app_scripting_editor_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

class ScriptingDbTest : public EditorDbTest {
 protected:
  ScriptingDbTest() : EditorDbTest({"smart_scripts", "conditions"}) {}

  void SetUp() override {
    ensureScriptingApplication();
    copyTables();
    connectEditor();
    for (const auto group : {di::Group::Repositories, di::Group::InteractionViewModels}) {
      registerScriptingServices(ServiceLocator::instance(), group);
    }
    ServiceLocator::instance().registerSingleton(scripts);
    ServiceLocator::instance().registerSingleton(conditions);
    ServiceLocator::instance().registerSingleton(bus);
  }

  std::shared_ptr<SmartScriptRepository> scripts = std::make_shared<SmartScriptRepository>();
  std::shared_ptr<ConditionRepository> conditions = std::make_shared<ConditionRepository>();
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
