// For tests that need a server without (or with a made-up) `zelk` schema: the
// tables of an existing zelk are moved to a side database first and moved back
// afterwards, so the shared schema is as it was when the test ends.
#pragma once

#include <unistd.h>

#include <string>
#include <vector>

#include "support/test_database.hpp"

namespace zelk::test {

class ZelkSchemaGuard {
 public:
  ZelkSchemaGuard() : backup_("zelk_saved_" + std::to_string(::getpid())) {
    const auto tables = admin_.query(
        "select table_name from information_schema.tables where table_schema = 'zelk' and table_type = 'BASE TABLE'");
    if (!admin_.scalar("select schema_name from information_schema.schemata where schema_name = 'zelk'")) return;
    existed_ = true;
    admin_.exec("drop database if exists `" + backup_ + "`");
    admin_.exec("create database `" + backup_ + "`");
    for (const auto& row : tables) {
      const std::string name = row.at(0).value_or("");
      try {
        admin_.exec("rename table zelk.`" + name + "` to `" + backup_ + "`.`" + name + "`");
        saved_.push_back(name);
      } catch (const std::exception&) {
        // Another suite on this server dropped it meanwhile.
      }
    }
    admin_.exec("drop database if exists zelk");
  }
  ~ZelkSchemaGuard() {
    try {
      admin_.exec("drop database if exists zelk");
      if (!existed_) return;
      admin_.exec("create database zelk character set utf8mb4 collate utf8mb4_unicode_ci");
      for (const auto& name : saved_) {
        try {
          admin_.exec("rename table `" + backup_ + "`.`" + name + "` to zelk.`" + name + "`");
        } catch (const std::exception&) {
        }
      }
      admin_.exec("drop database `" + backup_ + "`");
    } catch (...) {
    }
  }
  ZelkSchemaGuard(const ZelkSchemaGuard&) = delete;
  ZelkSchemaGuard& operator=(const ZelkSchemaGuard&) = delete;

  AdminConnection& admin() { return admin_; }

 private:
  AdminConnection admin_;
  std::string backup_;
  bool existed_ = false;
  std::vector<std::string> saved_;
};

}  // namespace zelk::test
