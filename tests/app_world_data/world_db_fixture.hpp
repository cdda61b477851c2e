// A scratch copy of some fixture tables, connected as the editor's account, with the locale switch
// registered (on) so a test can turn it off. The zelk item display info that the loot lists join is
// created empty when a test asks for it.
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

class WorldDbTest : public ::testing::Test {
 protected:
  void open(const std::vector<std::string>& tables) {
    scratch_ = std::make_unique<ScratchDatabase>(tables);
    locale_ = std::make_shared<LocaleQuerySettings>();
    ServiceLocator::instance().registerSingleton(locale_);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_->name())), nullptr);
  }
  void TearDown() override {
    Database::instance().disconnect();
    if (locale_) locale_->setEnabled(true);
  }

  AdminConnection& admin() { return scratch_->admin(); }
  std::string table(const std::string& name) const { return "`" + scratch_->name() + "`.`" + name + "`"; }
  std::string scalar(const std::string& sql) { return admin().scalar(sql).value_or("NULL"); }
  std::string count(const std::string& name, const std::string& where = "1 = 1") {
    return scalar("SELECT COUNT(*) FROM " + table(name) + " WHERE " + where);
  }
  void setLocale(bool on) { locale_->setEnabled(on); }

  std::unique_ptr<ScratchDatabase> scratch_;
  std::shared_ptr<LocaleQuerySettings> locale_;
};

// The text of the exception E that call throws, or "no failure".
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
