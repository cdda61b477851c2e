#include "support/test_database.hpp"

#include <mysql.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zelk::test {
namespace {

std::map<std::string, std::string> readEnvFile(const std::string& path) {
  std::map<std::string, std::string> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    auto eq = line.find('=');
    if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
    out[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return out;
}

std::vector<std::string> splitPaths(const std::string& list) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= list.size()) {
    const auto end = std::min(list.find(':', start), list.size());
    if (end > start) out.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Takes the lock beside one server's settings: the descriptor, or -1 when
// another process holds it and `wait` is false. Kept open for the rest of the
// process on purpose; the kernel drops the lock however the process ends, so a
// killed run leaves nothing held.
int lockServer(const std::string& envPath, bool wait) {
  const auto slash = envPath.rfind('/');
  const std::string lock = (slash == std::string::npos ? std::string(".") : envPath.substr(0, slash)) +
                           "/zelk-schema.lock";
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot open " + lock);
  int result = 0;
  do {
    result = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
  } while (result != 0 && errno == EINTR);
  if (result == 0) return fd;
  ::close(fd);
  if (wait) throw std::runtime_error("cannot lock " + lock);
  return -1;
}

// How many servers a process holds to itself: one for a suite that writes the
// editor's shared `zelk` schema (ZELK_TEST_OWN_SERVER=1), two for a suite of
// two-server tests (ZELK_TEST_SERVERS=2; the test scripts set both), else none.
std::size_t serversToHold() {
  const char* two = std::getenv("ZELK_TEST_SERVERS");
  if (two && std::string(two) == "2") return 2;
  const char* own = std::getenv("ZELK_TEST_OWN_SERVER");
  return own && std::string(own) == "1" ? 1 : 0;
}

// The pool indexes ctest handed this test from scripts/test's resource file
// (resource "zelk_servers"; id k is the pool's k-th settings file), in order.
std::vector<std::size_t> handedByCtest(std::size_t poolSize) {
  std::vector<std::size_t> out;
  const char* count = std::getenv("CTEST_RESOURCE_GROUP_COUNT");
  if (!count || !*count) return out;
  const int groups = std::atoi(count);
  for (int g = 0; g < groups; ++g) {
    const char* given = std::getenv(("CTEST_RESOURCE_GROUP_" + std::to_string(g) + "_ZELK_SERVERS").c_str());
    if (!given || std::string_view(given).rfind("id:", 0) != 0) continue;  // "id:3,slots:1"
    const int id = std::atoi(given + 3);
    if (id >= 1 && static_cast<std::size_t>(id) <= poolSize) out.push_back(static_cast<std::size_t>(id) - 1);
  }
  return out;
}

// The servers this process uses: the one dbEnv() reads and, for a suite of
// two-server tests, a second one. A process that holds its servers
// takes what it holds from the pool ZELK_TEST_DB_POOL (settings files separated
// by ':') all at once when it starts, never one and then a wait for another, so
// no two processes can wait for each other: the ones ctest handed it, else free
// ones, else it waits for the pool's first ones in pool order, holding nothing
// meanwhile. Without a pool there is the one server, taken in turn.
struct HeldServers {
  std::string first;
  std::optional<std::string> second;
};

HeldServers takeServers() {
  const char* p = std::getenv("ZELK_TEST_DB_ENV");
  const std::string main = p && *p ? p : ZELK_TEST_DB_ENV_DEFAULT;
  const std::size_t hold = serversToHold();
  if (hold == 0) return {main, std::nullopt};
  const char* list = std::getenv("ZELK_TEST_DB_POOL");
  auto pool = splitPaths(list ? list : "");
  if (pool.empty()) pool.push_back(main);
  const std::size_t wanted = std::min(hold, pool.size());

  std::vector<std::size_t> taken = handedByCtest(pool.size());
  if (taken.size() >= wanted) {
    taken.resize(wanted);
    for (const auto i : taken) lockServer(pool[i], true);
  } else {
    taken.clear();
    std::vector<int> fds;
    const auto start = static_cast<std::size_t>(::getpid()) % pool.size();
    for (std::size_t k = 0; k < pool.size() && taken.size() < wanted; ++k) {
      const auto i = (start + k) % pool.size();
      if (const int fd = lockServer(pool[i], false); fd >= 0) {
        taken.push_back(i);
        fds.push_back(fd);
      }
    }
    if (taken.size() < wanted) {
      for (const int fd : fds) ::close(fd);
      taken.clear();
      // A process of one server waits for any; one of two waits in the pool's order.
      const std::size_t from = wanted == 1 ? start : 0;
      for (std::size_t k = 0; k < wanted; ++k) {
        taken.push_back((from + k) % pool.size());
        lockServer(pool[taken.back()], true);
      }
    }
  }
  HeldServers held{pool[taken[0]], std::nullopt};
  if (taken.size() == 2) held.second = pool[taken[1]];
  return held;
}

const HeldServers& heldServers() {
  static const HeldServers held = takeServers();
  return held;
}

// The settings file dbEnv() read.
std::string& usedEnvPath() {
  static std::string path;
  return path;
}

DbEnv loadEnvFrom(const std::string& path) {
  auto kv = readEnvFile(path);
  if (kv.empty()) {
    throw std::runtime_error("no test database settings at " + path +
                             " (run scripts/db start first)");
  }
  DbEnv env;
  env.flavor = kv["ZELK_DB_FLAVOR"];
  env.host = kv["ZELK_DB_HOST"];
  env.port = std::atoi(kv["ZELK_DB_PORT"].c_str());
  env.user = kv["ZELK_DB_USER"];
  env.password = kv["ZELK_DB_PASSWORD"];
  env.adminUser = kv["ZELK_DB_ADMIN_USER"];
  env.adminPassword = kv["ZELK_DB_ADMIN_PASSWORD"];
  env.limitedUser = kv["ZELK_DB_LIMITED_USER"];
  env.limitedPassword = kv["ZELK_DB_LIMITED_PASSWORD"];
  env.worldDatabase = kv["ZELK_DB_DATABASE"];
  env.caFile = kv["ZELK_DB_CA"];
  env.serverName = kv["ZELK_DB_SERVER_NAME"];
  return env;
}

DbEnv loadEnv() {
  usedEnvPath() = heldServers().first;
  return loadEnvFrom(usedEnvPath());
}

std::string uniqueName() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return "zt_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" +
         std::to_string((now ^ rd()) & 0xffffff);
}

}  // namespace

const DbEnv& dbEnv() {
  static const DbEnv env = loadEnv();
  return env;
}

std::optional<DbEnv> secondServer() {
  static const std::optional<DbEnv> second = []() -> std::optional<DbEnv> {
    dbEnv();
    if (const auto& taken = heldServers().second) return loadEnvFrom(*taken);
    const char* list = std::getenv("ZELK_TEST_DB_POOL");
    std::vector<std::string> others;
    for (const auto& path : splitPaths(list ? list : "")) {
      if (path != usedEnvPath()) others.push_back(path);
    }
    if (others.empty()) return std::nullopt;
    if (serversToHold() > 0) {
      // Waiting for another server while holding one could wait for ever on a
      // process that waits for this one.
      throw std::runtime_error("a test of two servers belongs to a suite that takes both when it starts "
                               "(TWO_SERVERS in zelk_add_test_suite)");
    }
    for (const auto& path : others) {
      if (lockServer(path, false) >= 0) return loadEnvFrom(path);
    }
    lockServer(others.front(), true);
    return loadEnvFrom(others.front());
  }();
  return second;
}

bool onMysql() {
  static const bool mysql = [] {
    if (!dbEnv().flavor.empty()) return dbEnv().flavor == "mysql";
    AdminConnection admin;
    const auto version = admin.scalar("SELECT VERSION()").value_or("");
    return version.find("MariaDB") == std::string::npos;
  }();
  return mysql;
}

AdminConnection::AdminConnection() : AdminConnection(dbEnv()) {}

AdminConnection::AdminConnection(const DbEnv& env) {
  MYSQL* m = mysql_init(nullptr);
  mysql_options(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
  if (!mysql_real_connect(m, env.host.c_str(), env.adminUser.c_str(), env.adminPassword.c_str(),
                          nullptr, static_cast<unsigned>(env.port), nullptr, CLIENT_MULTI_STATEMENTS)) {
    std::string err = mysql_error(m);
    mysql_close(m);
    throw std::runtime_error("test harness cannot connect: " + err);
  }
  mysql_ = m;
}

AdminConnection::~AdminConnection() { mysql_close(static_cast<MYSQL*>(mysql_)); }

void AdminConnection::exec(const std::string& sql) {
  MYSQL* m = static_cast<MYSQL*>(mysql_);
  if (mysql_real_query(m, sql.data(), sql.size()) != 0) {
    throw std::runtime_error("test harness query failed: " + std::string(mysql_error(m)) + " in: " + sql);
  }
  // Drain every result of a multi-statement text.
  do {
    if (MYSQL_RES* r = mysql_store_result(m)) mysql_free_result(r);
  } while (mysql_next_result(m) == 0);
}

std::vector<Row> AdminConnection::query(const std::string& sql) {
  MYSQL* m = static_cast<MYSQL*>(mysql_);
  if (mysql_real_query(m, sql.data(), sql.size()) != 0) {
    throw std::runtime_error("test harness query failed: " + std::string(mysql_error(m)) + " in: " + sql);
  }
  std::vector<Row> rows;
  MYSQL_RES* r = mysql_store_result(m);
  if (!r) return rows;
  unsigned n = mysql_num_fields(r);
  while (MYSQL_ROW row = mysql_fetch_row(r)) {
    unsigned long* len = mysql_fetch_lengths(r);
    Row out;
    for (unsigned i = 0; i < n; ++i) {
      if (row[i]) out.emplace_back(std::string(row[i], len[i]));
      else out.emplace_back(std::nullopt);
    }
    rows.push_back(std::move(out));
  }
  mysql_free_result(r);
  return rows;
}

std::optional<std::string> AdminConnection::scalar(const std::string& sql) {
  auto rows = query(sql);
  if (rows.empty() || rows[0].empty()) return std::nullopt;
  return rows[0][0];
}

ScratchDatabase::ScratchDatabase(const std::vector<std::string>& worldTables) : name_(uniqueName()) {
  admin_.exec("CREATE DATABASE `" + name_ + "` DEFAULT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
  admin_.exec("GRANT ALL PRIVILEGES ON `" + name_ + "`.* TO '" + dbEnv().user + "'@'%'");
  for (const auto& t : worldTables) copyWorldTable(t);
}

ScratchDatabase::~ScratchDatabase() {
  try {
    admin_.exec("DROP DATABASE IF EXISTS `" + name_ + "`");
  } catch (...) {
  }
}

void ScratchDatabase::copyWorldTable(const std::string& table) {
  const std::string& world = dbEnv().worldDatabase;
  admin_.exec("CREATE TABLE `" + name_ + "`.`" + table + "` LIKE `" + world + "`.`" + table + "`");
  admin_.exec("INSERT INTO `" + name_ + "`.`" + table + "` SELECT * FROM `" + world + "`.`" + table + "`");
}

std::string fixtureDir() {
  const char* p = std::getenv("ZELK_FIXTURE_DIR");
  return p && *p ? p : ZELK_FIXTURE_DIR_DEFAULT;
}

std::string testDataDir() { return ZELK_TEST_DATA_DIR; }

}  // namespace zelk::test
