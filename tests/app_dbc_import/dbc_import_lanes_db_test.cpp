// The import with its side lanes against the one-connection import: the same
// messages in the same order, the same tables, nothing left behind, for a
// directory where files fail, are skipped, replace tables and need several
// statements; a cancel at a file while the lanes hold the files after it; and
// a kill while a lane waits on a lock.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include "database/database.hpp"
#include "dbc_import_support.hpp"
#include "dbc_synthetic.hpp"
#include "gravik/dbc/writer.hpp"
#include "infrastructure/dbc/dbc_import_control.hpp"
#include "infrastructure/dbc/dbc_import_worker.hpp"
#include "quib_mysql/mysql_driver.hpp"

namespace zelk::test {
namespace {

// Every message of the worker as one line, in order; onStatus runs on the worker's thread.
class LaneRecordingPort : public DbcImportWorkerPort {
 public:
  void sendControl() override { lines.push_back("control"); }
  void sendStatus(const std::string& stage, const std::string& text,
                  const std::optional<std::string>& fileName) override {
    lines.push_back("status " + stage + " " + text + " " + fileName.value_or("-"));
    if (onStatus) onStatus(text);
  }
  void sendCount(const std::string& fileName, int filesFinished, int fileCount, long long written,
                 std::optional<long long> total) override {
    lines.push_back("count " + fileName + " " + std::to_string(filesFinished) + "/" + std::to_string(fileCount) + " " +
                    std::to_string(written) + "/" + (total ? std::to_string(*total) : "-"));
  }
  void sendResult(int written, int skipped, const std::vector<DbcWorkerError>& errors, bool cancelled) override {
    std::string line = "result " + std::to_string(written) + " " + std::to_string(skipped) +
                       (cancelled ? " cancelled" : "");
    for (const auto& e : errors) {
      line += "\n  " + e.tableName.value_or("-") + " " + e.fileName.value_or("-") + " " + e.stage + " " + e.message;
    }
    lines.push_back(line);
  }
  void sendSkipped(const std::string& fileName) override { lines.push_back("skipped " + fileName); }

  std::vector<std::string> lines;
  std::function<void(const std::string&)> onStatus;
};

struct WorkerRun {
  std::vector<std::string> lines;
  bool laneConnected = false;  // a lane ran a statement
};

class LanesTest : public ImportTest {
 protected:
  using OnStatus = std::function<void(DbcImportControl&, const std::string&)>;
  WorkerRun runWorker(int lanes, bool localInfile, const OnStatus& onStatus = {}) {
    DbcImportWorkerArguments a = workerArguments("1700000000000003", localInfile);
    a.sideLanes = lanes;
    LaneRecordingPort port;
    DbcImportControl control;
    if (onStatus) port.onStatus = [&](const std::string& text) { onStatus(control, text); };
    runDbcImportWorker(a, port, control);
    return {port.lines, control.serverConnectionId(1) > 0};
  }
  std::string checksum(const std::string& table) {
    return admin_.query("checksum table zelk." + table).at(0).at(1).value_or("NULL");
  }
  std::map<std::string, std::string> checksums() {
    std::map<std::string, std::string> out;
    for (const auto& row : admin_.query("select table_name from information_schema.tables where table_schema = "
                                        "'zelk' and table_name like 'dbc\\_%'")) {
      out[*row[0]] = checksum(*row[0]);
    }
    return out;
  }
  void write(const std::string& table, int records, int seed = 0) {
    writeSyntheticFile(dir_, definitionOf(table), records, seed);
  }
};

// In file order: the first fills by the worker; then a replaced table, repeated
// IDs, no records, a bad signature, rows that take several statements, and two
// more replaced tables, each of which a lane may have made and filled.
void writeMixedLaneDirectory(const std::filesystem::path& dir) {
  writeSyntheticFile(dir, definitionOf("dbc_achievement"), 3);
  writeSyntheticFile(dir, definitionOf("dbc_char_titles"), 4, 1);
  const auto& faction = definitionOf("dbc_faction");
  auto repeated = syntheticRecords(faction.schema, 3);
  repeated[2][0] = repeated[0][0];
  gravik::DbcWriter((dir / faction.fileName()).string(), faction.schema.format).write(repeated);
  writeSyntheticFile(dir, definitionOf("dbc_item_set"), 0);
  {
    std::ofstream out(dir / definitionOf("dbc_map").fileName(), std::ios::binary | std::ios::trunc);
    out.write("WDBX\0\0\0\0\1\0\0\0\4\0\0\0\0\0\0\0", 20);
  }
  writeSyntheticFile(dir, definitionOf("dbc_spell"), 2500, 1);
  writeSyntheticFile(dir, definitionOf("dbc_talent"), 5, 1);
  writeSyntheticFile(dir, definitionOf("dbc_taxi_path"), 2, 1);
}

TEST_F(LanesTest, EveryMessageAndTableIsTheOneConnectionImports) {
  for (const bool localInfile : {true, false}) {
    SCOPED_TRACE(localInfile ? "LOAD DATA where the server takes it" : "INSERT batches");
    std::map<int, WorkerRun> runs;
    std::map<int, std::map<std::string, std::string>> tables;
    for (const int lanes : {0, 3}) {
      dropDbcTables(admin_);
      for (const char* table : {"dbc_char_titles", "dbc_map", "dbc_spell", "dbc_talent", "dbc_taxi_path"}) {
        write(table, 2);
      }
      ASSERT_EQ(runWorker(0, localInfile).lines.back(), "result 5 0");
      writeMixedLaneDirectory(dir_);
      runs[lanes] = runWorker(lanes, localInfile);
      tables[lanes] = checksums();
      EXPECT_EQ(leftoverTables(), std::vector<std::string>{}) << lanes << " lanes";
      for (const auto& entry : std::filesystem::directory_iterator(dir_)) std::filesystem::remove(entry.path());
    }
    EXPECT_TRUE(runs[3].laneConnected);
    EXPECT_FALSE(runs[0].laneConnected);
    EXPECT_EQ(runs[3].lines, runs[0].lines);
    EXPECT_EQ(tables[3], tables[0]);
    const std::string& result = runs[3].lines.back();
    EXPECT_EQ(result.rfind("result 5 1\n  dbc_faction Faction.dbc ", 0), 0u) << result;
    EXPECT_NE(result.find("\n  dbc_map Map.dbc writing "), std::string::npos) << result;
    EXPECT_EQ(rowCount("dbc_spell"), 2500);
    EXPECT_EQ(rowCount("dbc_map"), 2);  // the old table stays
  }
}

TEST_F(LanesTest, ACancelAtAFileLeavesItAndTheFilesAfterItAsTheyWere) {
  const char* tables[] = {"dbc_achievement", "dbc_char_titles", "dbc_faction", "dbc_item_set", "dbc_map", "dbc_talent"};
  std::map<int, WorkerRun> runs;
  for (const int lanes : {0, 3}) {
    dropDbcTables(admin_);
    for (const char* table : tables) write(table, 2);
    ASSERT_EQ(runWorker(0, true).lines.back(), "result 6 0");
    for (const char* table : tables) write(table, 3, 1);
    // At the third file the lanes hold (made, and maybe filled) the three after it.
    runs[lanes] = runWorker(lanes, true, [](DbcImportControl& control, const std::string& text) {
      if (text == "正在处理 Faction.dbc...") control.cancel();
    });
    EXPECT_EQ(runs[lanes].lines.back(), "result 2 0 cancelled");
    for (int k = 0; k < 6; ++k) EXPECT_EQ(rowCount(tables[k]), k < 2 ? 3 : 2) << tables[k] << ", " << lanes << " lanes";
    EXPECT_EQ(leftoverTables(), std::vector<std::string>{}) << lanes << " lanes";
  }
  EXPECT_TRUE(runs[3].laneConnected);
  EXPECT_EQ(runs[3].lines, runs[0].lines);
}

TEST_F(LanesTest, AKillWhileALaneWaitsOnALockLeavesNoTable) {
  const auto& spell = definitionOf("dbc_spell");
  writeSyntheticFile(dir_, spell, 3);
  DbcSyncUtil sync;
  ASSERT_TRUE(run(sync).success());

  Database::instance().connect(std::make_shared<quib::MysqlDriver>(config()), nullptr);
  write("dbc_achievement", 2);
  write("dbc_char_titles", 2);
  writeSyntheticFile(dir_, spell, 5, 1);
  AdminConnection locker;
  // A lane's copy of the table's layout waits on the lock; so does the worker, for that lane.
  locker.exec("lock tables zelk.dbc_spell write");
  sync.setCancelGraceMs(300);
  const auto result = run(sync, [&](const DbcSyncProgress& e) {
    const auto* status = std::get_if<DbcSyncStatus>(&e);
    if (status && status->message == "正在处理 Spell.dbc...") sync.cancel();
  });
  locker.exec("unlock tables");
  EXPECT_TRUE(result.cancelled);
  EXPECT_FALSE(sync.isBusy());
  EXPECT_EQ(rowCount("dbc_spell"), 3);
  EXPECT_EQ(leftoverTables(), std::vector<std::string>{});

  sync.setCancelGraceMs(3000);
  EXPECT_TRUE(run(sync).success());
  EXPECT_EQ(rowCount("dbc_spell"), 5);
  EXPECT_EQ(leftoverTables(), std::vector<std::string>{});
  Database::instance().disconnect();
}

}  // namespace
}  // namespace zelk::test
