// The DBC import and export of all 61 client tables as a user runs them: a
// directory of synthetic files (kRecords records each, values at the edges of
// their types) imported by the engine into the zelk schema over tables that
// exist already (staging table, check, swap), then exported by the export use
// case through the application's registry and repositories into a folder.
// Prints the median of kTurns turns of each, and the export's two halves
// measured apart: every table's rows loaded from the database, and the files
// written from rows already loaded. ZELK_BENCH_TLS=1 runs both over TLS, as a
// config with use_ssl does. Replaces the server's zelk.dbc_* tables, as the
// database tests do.
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_dbc_table/dbc_table_db_support.hpp"
#include "di/di.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/dbc/dbc_export_util.hpp"
#include "support/qt_wait.hpp"
#include "use_case/dbc/dbc_export_registry.hpp"
#include "use_case/dbc/export_dbc_use_case.hpp"

namespace {

constexpr int kRecords = 1000;
constexpr int kTurns = 5;

// The shared set-up of the DBC table tests, run outside a test.
class Tables : public zelk::test::DbcTableDbTest {
 public:
  void SetUp() override { DbcTableDbTest::SetUp(); }
  void TearDown() override { DbcTableDbTest::TearDown(); }
  void TestBody() override {}

  void importAll() {
    std::vector<std::string> names;
    for (const auto& definition : zelk::dbcDefinitions()) names.push_back(definition.tableName);
    // The currency type count reads the world's item table beside it.
    scratch_.copyWorldTable("item_template");
    importTables(names, kRecords);
  }
  // The import as the application starts it, over the editor's session settings.
  bool importAgain(const quib::MysqlConfig& session) {
    zelk::DbcSyncUtil sync;
    auto stream = sync.import(dir_.string(), session);
    bool closed = false;
    bool success = false;
    stream->listen(
        [&](const zelk::DbcSyncProgress& event) {
          if (const auto* result = std::get_if<zelk::DbcSyncResult>(&event)) success = result->success();
        },
        [&] { closed = true; });
    return zelk::test::pumpUntil([&] { return closed; }, 120000) && success;
  }
  std::string database() const { return scratch_.name(); }
};

quib::MysqlConfig sessionConfig(const std::string& database) {
  quib::MysqlConfig config = zelk::test::editorConfig(database);
  const char* tls = std::getenv("ZELK_BENCH_TLS");
  if (tls && std::string(tls) == "1") {
    const auto& env = zelk::test::dbEnv();
    config.secure = true;
    config.sslCa = env.caFile;
    config.sslVerifyIdentity = !env.serverName.empty();
    if (!env.serverName.empty()) config.host = env.serverName;
  }
  return config;
}

double millisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void report(const char* what, const std::vector<double>& turns) {
  std::printf("%-44s median %8.1f ms  (", what, median(turns));
  for (std::size_t k = 0; k < turns.size(); ++k) std::printf("%s%.0f", k ? " " : "", turns[k]);
  std::printf(")\n");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Tables tables;
  try {
    tables.SetUp();
    tables.importAll();
    const quib::MysqlConfig session = sessionConfig(tables.database());
    zelk::Database::instance().connect(session, nullptr);
    auto& locator = zelk::ServiceLocator::instance();
    locator.reset();
    zelk::DI::registerAll(locator);
    auto registry = std::make_shared<zelk::DbcExportRegistry>(locator);
    zelk::ExportDbcUseCase useCase(registry, std::make_shared<zelk::DbcSyncUtil>());
    std::vector<const zelk::DbcDefinition*> definitions;
    for (const auto& definition : zelk::dbcDefinitions()) definitions.push_back(&definition);
    zelk::test::TempDir out{"dbc-sync-bench"};

    std::vector<double> imports, exports, loads, writes;
    for (int turn = 0; turn < kTurns; ++turn) {
      bool imported = false;
      imports.push_back(millisecondsOf([&] { imported = tables.importAgain(session); }));
      if (!imported) throw std::runtime_error("the import failed");

      zelk::DbcSyncResult result;
      exports.push_back(millisecondsOf([&] {
        QFuture<zelk::DbcSyncResult> run = useCase.execute({definitions, out.path().string(), {}});
        if (!zelk::test::pumpUntil([&] { return run.isFinished(); }, 120000)) throw std::runtime_error("export hung");
        result = run.result();
      }));
      if (result.written != static_cast<int>(definitions.size())) {
        throw std::runtime_error("the export wrote " + std::to_string(result.written) + " files" +
                                 (result.errors.empty() ? "" : ": " + result.errors[0].toString()));
      }

      std::vector<std::vector<zelk::DbcExportRow>> rows;
      loads.push_back(millisecondsOf([&] {
        for (const auto* definition : definitions) rows.push_back(registry->loadRowsNow(definition->tableName));
      }));
      const zelk::DbcExportUtil util;
      writes.push_back(millisecondsOf([&] {
        for (std::size_t k = 0; k < definitions.size(); ++k) util.write(*definitions[k], out.path().string(), rows[k], {});
      }));
    }
    std::printf("%zu files, %d records each%s\n", definitions.size(), kRecords, session.secure ? ", over TLS" : "");
    report("import (engine, over existing tables)", imports);
    report("export (use case, every table)", exports);
    report("  rows of every table loaded", loads);
    report("  files written from loaded rows", writes);
    locator.reset();
    tables.TearDown();
    return 0;
  } catch (const std::exception& e) {
    zelk::ServiceLocator::instance().reset();
    tables.TearDown();
    std::fprintf(stderr, "dbc sync bench failed: %s\n", e.what());
    return 1;
  }
}
