// Shared set-up of the import tests: an event loop, the shared zelk schema
// cleared of dbc_* tables before and after, a temporary DBC directory, and a
// run of the engine to its result under a poll deadline.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "constant/dbc_definition.hpp"
#include "infrastructure/dbc/dbc_import_worker.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "use_case/dbc/dbc_sync_util.hpp"
#include "dbc_synthetic.hpp"
#include "support/editor_config.hpp"
#include "support/real_cases.hpp"
#include "support/tcp_relay.hpp"
#include "support/temp_dir.hpp"
#include "support/test_database.hpp"

namespace zelk::test {

inline void ensureCoreApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "app_dbc_import_tests";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);
}

inline void dropDbcTables(AdminConnection& admin) {
  const auto rows = admin.query(
      "select table_name from information_schema.tables where table_schema = 'zelk' and table_name like 'dbc\\_%'");
  for (const auto& row : rows) {
    if (row.empty() || !row[0]) continue;
    admin.exec("drop table if exists zelk.`" + *row[0] + "`");
  }
}

class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureCoreApplication();
    admin_.exec("create database if not exists zelk");
    dropDbcTables(admin_);
  }
  void TearDown() override { dropDbcTables(admin_); }

  // The editor's settings, through relay_ once a test made one.
  quib::MysqlConfig config() const {
    quib::MysqlConfig config = editorConfig(scratch_.name());
    if (relay_) {
      config.host = "127.0.0.1";
      config.port = relay_->port();
    }
    if (connectTimeout_) config.connectTimeout = *connectTimeout_;
    return config;
  }

  // The worker's arguments for an import of dir_ under the editor's settings.
  DbcImportWorkerArguments workerArguments(std::string jobId, bool localInfile) const {
    DbcImportWorkerArguments a;
    a.connection = config();
    a.directory = dir_.string();
    a.jobId = std::move(jobId);
    a.localInfile = localInfile;
    return a;
  }

  // Runs the import to its result (or the deadline); every event is kept.
  DbcSyncResult run(DbcSyncUtil& sync, const std::function<void(const DbcSyncProgress&)>& onEvent = {},
                    int deadlineMs = 120000) {
    events_.clear();
    auto stream = sync.import(dir_.string(), config());
    QEventLoop loop;
    bool closed = false;
    stream->listen(
        [&](const DbcSyncProgress& e) {
          events_.push_back(e);
          if (onEvent) onEvent(e);
        },
        [&] {
          closed = true;
          loop.quit();
        });
    if (!closed) {
      QTimer::singleShot(deadlineMs, &loop, &QEventLoop::quit);
      loop.exec();
    }
    EXPECT_TRUE(closed) << "the import did not end within " << deadlineMs << " ms";
    if (!closed || events_.empty() || !std::holds_alternative<DbcSyncResult>(events_.back())) return {};
    return std::get<DbcSyncResult>(events_.back());
  }

  long long rowCount(const std::string& table) {
    return std::stoll(admin_.scalar("select count(*) from zelk." + table).value_or("-1"));
  }
  std::vector<std::string> leftoverTables() {
    std::vector<std::string> out;
    for (const auto& row : admin_.query("select table_name from information_schema.tables where table_schema = "
                                        "'zelk' and (table_name like '%\\_\\_staging\\_%' or table_name like "
                                        "'%\\_\\_backup\\_%')")) {
      out.push_back(row[0].value_or(""));
    }
    return out;
  }

  ScratchDatabase scratch_;
  // The user's connect limit, when a test sets one.
  std::optional<std::chrono::milliseconds> connectTimeout_;
  AdminConnection admin_;
  std::unique_ptr<TcpRelay> relay_;
  TempDir tmp_{"dbc-import"};
  const std::filesystem::path dir_ = tmp_.path();
  std::vector<DbcSyncProgress> events_;
};

// Every value of every row of the table against the records that were written;
// "" when all match. Floats by their bits, as the server keeps them (MariaDB
// stores -0.0 as 0).
inline std::string dbcTableDifferences(AdminConnection& admin, const DbcDefinition& d,
                                       const std::vector<gravik::DbcRecordValues>& records) {
  std::string select;
  for (const auto& f : d.schema.fields) {
    if (!select.empty()) select += ", ";
    select += f.type == gravik::FieldType::float_ ? "cast(`" + f.name + "` as double)" : "`" + f.name + "`";
  }
  const auto rows = admin.query("select " + select + " from zelk." + d.tableName + " order by `ID`");
  if (rows.size() != records.size()) {
    return d.tableName + ": " + std::to_string(rows.size()) + " rows, expected " + std::to_string(records.size()) +
           "\n";
  }
  const bool mysql = onMysql();
  std::string problems;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t k = 0; k < d.schema.fields.size(); ++k) {
      const auto& field = d.schema.fields[k];
      const auto& got = rows[r][k];
      std::string want = expectedText(field, records[r][k]);
      bool same;
      if (!got) {
        same = false;
      } else if (field.type == gravik::FieldType::float_) {
        const double stored = storedBy(mysql, std::strtod(want.c_str(), nullptr));
        same = bitsOf(realOfText(got)) == bitsOf(stored);
        want = realLiteral(stored);
      } else {
        same = *got == want;
      }
      if (!same) {
        problems += d.tableName + " row " + std::to_string(r) + " " + field.name + ": got '" + got.value_or("NULL") +
                    "', expected '" + want + "'\n";
      }
    }
  }
  return problems;
}

inline const DbcDefinition& definitionOf(const std::string& table) { return *dbcDefinitionByTable().find(table); }

}  // namespace zelk::test
