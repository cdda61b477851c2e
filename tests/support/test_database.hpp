// Test database harness. Reads the connection settings that `scripts/db start`
// wrote and gives each test its own scratch database, dropped at the end, so
// tests never see each other's rows. It talks to the server through the
// system's MariaDB client library, independent of the code under test.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zelk::test {

struct DbEnv {
  std::string flavor;        // "mariadb" or "mysql", as scripts/db started it
  std::string host;
  int port = 0;
  std::string user;          // the editor's account (the server's default authentication)
  std::string password;
  std::string adminUser;     // an account with every privilege, for set-up
  std::string adminPassword;
  std::string limitedUser;   // may read and write tables but create nothing
  std::string limitedPassword;
  std::string worldDatabase; // the loaded fixture, never modified by tests
  std::string caFile;        // the CA that signed the server certificate
  std::string serverName;    // the host name the server certificate is issued to; empty when it names none
};

// The settings of the running instance (ZELK_TEST_DB_ENV). A process of a
// suite that writes the shared `zelk` schema (ZELK_TEST_OWN_SERVER=1) first
// takes a server of the pool ZELK_TEST_DB_POOL to itself (two for a suite of
// two-server tests, ZELK_TEST_SERVERS=2, both at once), waiting if all are
// held. Fails the test (fatally) when scripts/db has not been started.
const DbEnv& dbEnv();

// A server of the pool ZELK_TEST_DB_POOL other than dbEnv()'s, of the same
// flavor, held by this process for the rest of it: for a test of two servers,
// in a suite declared TWO_SERVERS (it took both when it started; in a suite of
// one server this throws rather than wait for a second while holding one).
// None when the pool names no other (ZELK_DB_SERVERS=1).
std::optional<DbEnv> secondServer();

// Whether the test server is MySQL (else MariaDB). For the few tests that
// check something one server has and the other has not.
bool onMysql();

using Row = std::vector<std::optional<std::string>>;

// A connection of the admin account through the system client library.
class AdminConnection {
 public:
  AdminConnection();
  // The admin account of another server.
  explicit AdminConnection(const DbEnv& env);
  ~AdminConnection();
  AdminConnection(const AdminConnection&) = delete;
  AdminConnection& operator=(const AdminConnection&) = delete;

  void exec(const std::string& sql);
  std::vector<Row> query(const std::string& sql);
  // First column of the first row; nullopt for NULL or no rows.
  std::optional<std::string> scalar(const std::string& sql);

 private:
  void* mysql_;
};

// A uniquely named database, created empty (optionally with copies of fixture
// tables, structure and rows) and dropped by the destructor.
class ScratchDatabase {
 public:
  explicit ScratchDatabase(const std::vector<std::string>& worldTables = {});
  ~ScratchDatabase();
  ScratchDatabase(const ScratchDatabase&) = delete;
  ScratchDatabase& operator=(const ScratchDatabase&) = delete;

  const std::string& name() const { return name_; }
  // Copies one more fixture table (structure and rows) into this database.
  void copyWorldTable(const std::string& table);
  AdminConnection& admin() { return admin_; }

 private:
  AdminConnection admin_;
  std::string name_;
};

// Path of the world fixture folder (schema.sql, rows.sql).
std::string fixtureDir();
// Path of tests/data.
std::string testDataDir();

}  // namespace zelk::test
