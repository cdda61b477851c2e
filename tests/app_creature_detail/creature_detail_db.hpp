// Shared set-up of the creature detail tests: the store tests' scratch
// database with the creature tables, the services the detail page takes from
// the locator, the client table its tabs join, one QApplication on the
// offscreen platform, and waits.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFuture>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "di/subsystem_registration.hpp"
#include "app_creature_item/creature_item_db.hpp"
#include "app_view_model/view_model_test_support.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/async/background_task.hpp"
#include "repository/creature/creature_template_locale_repository.hpp"
#include "repository/creature/creature_template_repository.hpp"
#include "view_model/creature/creature_template_detail_view_model.hpp"

namespace zelk::test {

inline void ensureWidgetApplication() {
  if (QCoreApplication::instance()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "app_creature_detail_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

class CreatureDetailDbTest : public CreatureItemDbTest {
 protected:
  void SetUp() override {
    ensureWidgetApplication();
    CreatureItemDbTest::SetUp();
    // The loot and quest-item tabs join the client's item display info; the suite holds the
    // shared-schema lock, so no other suite swaps that schema away meanwhile.
    exec("CREATE DATABASE IF NOT EXISTS zelk DEFAULT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    exec("CREATE TABLE IF NOT EXISTS zelk.dbc_item_display_info (ID INT NOT NULL PRIMARY KEY, InventoryIcon0 TEXT)");
    // The page's tabs take their view models from the locator.
    for (const auto group : {di::Group::Repositories, di::Group::UseCases, di::Group::InteractionViewModels}) {
      registerCreatureServices(ServiceLocator::instance(), group);
      registerLootServices(ServiceLocator::instance(), group);
    }
    ServiceLocator::instance().registerSingleton(repository);
    ServiceLocator::instance().registerSingleton(localeRepository);
    ServiceLocator::instance().registerSingleton(bus);
  }

  std::unique_ptr<CreatureTemplateDetailViewModel> makeViewModel() {
    return std::make_unique<CreatureTemplateDetailViewModel>(repository, bus);
  }
  std::string creatureCount(const std::string& where) {
    return scalar("SELECT COUNT(*) FROM " + table("creature_template") + " WHERE " + where);
  }
  std::string column(const std::string& name, std::int64_t entry) {
    return scalar("SELECT `" + name + "` FROM " + table("creature_template") + " WHERE entry = " +
                  std::to_string(entry));
  }

  std::shared_ptr<CreatureTemplateRepository> repository = std::make_shared<CreatureTemplateRepository>();
  std::shared_ptr<CreatureTemplateLocaleRepository> localeRepository =
      std::make_shared<CreatureTemplateLocaleRepository>();
  std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
  ActivityRecorder recorder{*bus};
};

// The failure of a future once it has finished (null when it succeeded).
inline std::exception_ptr failureOf(QFuture<void> future) {
  EXPECT_TRUE(pumpUntil([&] { return future.isFinished(); }));
  QCoreApplication::processEvents();
  return futureError(future);
}

}  // namespace zelk::test
