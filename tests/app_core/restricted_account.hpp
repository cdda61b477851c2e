// A throwaway account of the test's own: created by the admin account with
// the grants the test gives it, dropped with its roles when the test ends.
// Its sessions must be closed before then.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "quib_mysql/mysql_config.hpp"
#include "support/test_database.hpp"

namespace zelk::test {

class RestrictedAccount {
 public:
  RestrictedAccount() : name_(uniqueName("zr")), password_(randomPassword()) {
    admin_.exec("CREATE USER " + account() + " IDENTIFIED BY '" + password_ + "'");
  }
  ~RestrictedAccount() {
    try {
      admin_.exec("DROP USER IF EXISTS " + account());
      for (const auto& role : roles_) admin_.exec("DROP ROLE IF EXISTS " + role);
    } catch (...) {
    }
  }
  RestrictedAccount(const RestrictedAccount&) = delete;
  RestrictedAccount& operator=(const RestrictedAccount&) = delete;

  const std::string& name() const { return name_; }
  const std::string& password() const { return password_; }
  std::string account() const { return "'" + name_ + "'@'%'"; }
  bool mariadb() { return admin_.scalar("SELECT VERSION()").value_or("").find("MariaDB") != std::string::npos; }

  // GRANT privileges ON on TO the account.
  void grant(const std::string& privileges, const std::string& on) {
    admin_.exec("GRANT " + privileges + " ON " + on + " TO " + account());
  }
  // A role holding the grant, granted to the account; active at each login when byDefault.
  void grantRole(const std::string& privileges, const std::string& on, bool byDefault) {
    const std::string role = uniqueName("zrr");
    admin_.exec("CREATE ROLE " + role);
    roles_.push_back(role);
    admin_.exec("GRANT " + privileges + " ON " + on + " TO " + role);
    admin_.exec("GRANT " + role + " TO " + account());
    if (byDefault) admin_.exec("SET DEFAULT ROLE " + role + (mariadb() ? " FOR " : " TO ") + account());
  }

  // A session of the account over TCP; the password travels as the server's login asks.
  quib::MysqlConfig config(const std::string& database) const {
    const auto& env = dbEnv();
    quib::MysqlConfig config;
    config.host = env.host;
    config.port = env.port;
    config.username = name_;
    config.password = password_;
    config.database = database;
    config.allowPublicKeyRetrieval = true;
    return config;
  }

 private:
  static std::string uniqueName(const std::string& prefix) {
    static std::atomic<int> counter{0};
    return prefix + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  }
  static std::string randomPassword() {
    std::random_device random;
    std::string out = "Zr-";
    for (int i = 0; i < 4; ++i) {
      char part[9];
      std::snprintf(part, sizeof part, "%08x", random());
      out += part;
    }
    return out;
  }

  AdminConnection admin_;
  std::string name_;
  std::string password_;
  std::vector<std::string> roles_;
};

}  // namespace zelk::test
