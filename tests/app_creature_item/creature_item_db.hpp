// Shared set-up of the creature and item store tests: a scratch database
// with copies of the fixture tables, the editor's connection to it, the
// locale switch, and small helpers to read the tables beside the code under test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/database/locale_query_settings.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"

namespace zelk::test {

inline const std::vector<std::string> kCreatureItemTables = {"creature_template", "creature_template_locale",
                                                             "item_template", "item_template_locale",
                                                             "item_enchantment_template"};

class CreatureItemDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<ScratchDatabase>(kCreatureItemTables);
    ServiceLocator::instance().registerSingleton(locale_);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_->name())), nullptr);
  }
  void TearDown() override {
    Database::instance().disconnect();
    ServiceLocator::instance().reset();
  }

  void setLocale(bool on) { locale_->setEnabled(on); }
  AdminConnection& admin() { return scratch_->admin(); }
  std::string table(const std::string& name) const { return "`" + scratch_->name() + "`.`" + name + "`"; }
  void exec(const std::string& sql) { admin().exec(sql); }
  std::string scalar(const std::string& sql) { return admin().scalar(sql).value_or("NULL"); }
  std::string checksum(const std::string& name) {
    return admin().query("CHECKSUM TABLE " + table(name)).at(0).at(1).value_or("NULL");
  }

  std::unique_ptr<ScratchDatabase> scratch_;
  std::shared_ptr<LocaleQuerySettings> locale_ = std::make_shared<LocaleQuerySettings>();
};

// The text of the exception E that call throws, "no failure" when none.
template <class E>
std::string failureText(const std::function<void()>& call) {
  try {
    call();
  } catch (const E& e) {
    return e.what();
  }
  return "no failure";
}

}  // namespace zelk::test
