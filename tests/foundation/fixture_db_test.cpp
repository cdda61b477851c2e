// The private instance of scripts/db is up and holds the world fixture.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "support/test_database.hpp"

namespace {

std::string run(const std::string& cmd) {
  std::array<char, 256> buf{};
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
  if (!pipe) return out;
  while (fgets(buf.data(), buf.size(), pipe.get())) out += buf.data();
  return out;
}

TEST(Fixture, SystemClientCountsCreatureTemplates) {
  const auto& env = zelk::test::dbEnv();
  // The system's own client tool, as an operator would check the instance. The
  // password travels in the environment, not on the command line.
  std::string cmd = "MYSQL_PWD='" + env.password + "' mariadb --protocol=TCP -h " + env.host + " -P " +
                    std::to_string(env.port) + " -u " + env.user + " -N -B -e " +
                    "'SELECT COUNT(*) FROM creature_template' " + env.worldDatabase;
  std::string out = run(cmd);
  ASSERT_FALSE(out.empty()) << "mariadb client gave no output";
  EXPECT_GT(std::stoi(out), 50);
}

TEST(Fixture, ScratchDatabaseCopiesWorldTablesAndIsDropped) {
  std::string name;
  {
    zelk::test::ScratchDatabase db({"creature_template"});
    name = db.name();
    auto world = db.admin().scalar("SELECT COUNT(*) FROM `" + zelk::test::dbEnv().worldDatabase +
                                   "`.creature_template");
    auto copy = db.admin().scalar("SELECT COUNT(*) FROM `" + name + "`.creature_template");
    EXPECT_EQ(world, copy);
  }
  zelk::test::AdminConnection admin;
  EXPECT_FALSE(admin.scalar("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME='" +
                            name + "'"));
}

}  // namespace
