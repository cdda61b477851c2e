// The import's guards against the real server: leftovers of a killed run, the
// batch limit, tables that do not fit the schema, the table check, and a
// worker that fails or ends without a result.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <thread>

#include "database/database.hpp"
#include "dbc_import_support.hpp"
#include "dbc_synthetic.hpp"
#include "gravik/dbc/writer.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib_mysql/mysql_driver.hpp"

namespace zelk::test {
namespace {

// Names come back in table order, so a test can compare layout as well as content. A table that
// does not exist gives an empty vector.
std::vector<std::string> columnsOf(AdminConnection& admin, const std::string& table) {
  std::vector<std::string> out;
  for (const auto& row : admin.query("select column_name from information_schema.columns where table_schema = 'zelk' "
                                     "and table_name = '" +
                                     table + "' order by ordinal_position")) {
    out.push_back(row[0].value_or(""));
  }
  return out;
}

TEST_F(ImportTest, LeftoversOfAKilledRunAreDroppedBeforeTheImport) {
  // Names the clean-up takes for its own: a definition's table, then __staging_ or __backup_, then
  // a 16-digit number.
  admin_.exec("create table zelk.dbc_spell__staging_1700000000000001 (ID int)");
  admin_.exec("create table zelk.dbc_map__backup_1700000000000001 (ID int)");
  admin_.exec("create table zelk.dbc_talent__staging_1700000000000002 (ID int)");
  // Not the import's by name: kept.
  admin_.exec("create table zelk.dbc_spell__staging_notes (ID int)");
  // The suffix fits, but no definition has the table dbc_unknown, so this one has to survive too.
  admin_.exec("create table zelk.dbc_unknown__staging_1700000000000001 (ID int)");
  // Only TaxiPath is imported, so the leftovers of Spell, Map and Talent must go even though their
  // files are not in this run.
  writeSyntheticFile(dir_, definitionOf("dbc_taxi_path"), 2);

  DbcSyncUtil sync;
  const auto result = run(sync);
  EXPECT_TRUE(result.success()) << (result.errors.empty() ? "" : result.errors[0].toString());
  EXPECT_EQ(rowCount("dbc_taxi_path"), 2);
  EXPECT_EQ(leftoverTables(),
            (std::vector<std::string>{"dbc_spell__staging_notes", "dbc_unknown__staging_1700000000000001"}));
}

TEST_F(ImportTest, ARowOverTheBatchLimitFailsItsFileOnly) {
  const auto& icon = definitionOf("dbc_spell_icon");
  writeSyntheticFile(dir_, icon, 2);
  DbcSyncUtil sync;
  ASSERT_TRUE(run(sync).success());
  // 1048576 bytes is 1 MiB for the text alone, so the row passes the limit once its ID is added.
  const std::string huge(1048576, 'a');
  struct Case {
    std::vector<gravik::DbcRecordValues> records;
    int refused;  // 1-based
  };
  // In the second case record 1 is acceptable and still waiting when record 2 is refused. The
  // message must then name 2, and the waiting row must not reach the table.
  const Case cases[] = {
      {{{std::int64_t{7}, huge}}, 1},                                      // nothing pending before it
      {{{std::int64_t{7}, std::string("ok")}, {std::int64_t{8}, huge}}, 2},  // after a pending row
  };
  for (const auto& c : cases) {
    gravik::DbcWriter((dir_ / "SpellIcon.dbc").string(), icon.schema.format).write(c.records);
    writeSyntheticFile(dir_, definitionOf("dbc_taxi_path"), 1);
    const auto result = run(sync);
    ASSERT_EQ(result.errors.size(), 1u) << c.refused;
    EXPECT_EQ(result.errors[0].fileName, "SpellIcon.dbc");
    EXPECT_EQ(result.errors[0].stage, DbcSyncStage::writing);
    EXPECT_EQ(result.errors[0].message,
              "第 " + std::to_string(c.refused) + " 条记录超过单次导入 1 MiB 的上限，该文件未导入");
    EXPECT_EQ(result.written, 1);  // TaxiPath
    // These are the two rows of the first import: a refused file leaves its old table as it was,
    // in both rounds.
    EXPECT_EQ(rowCount("dbc_spell_icon"), 2);
    EXPECT_EQ(leftoverTables(), std::vector<std::string>{});
  }
}

// The existing table lacks most of the schema's columns, so its layout cannot be taken over and
// the import builds its own. A table that has all the columns is copied instead, and keeps extra
// columns and keys.
TEST_F(ImportTest, AnIncompatibleTableIsReplacedByTheImportLayout) {
  admin_.exec("create table zelk.dbc_talent (ID int primary key, TabID int, note text)");
  admin_.exec("insert into zelk.dbc_talent values (1, 2, 'old')");
  const auto& talent = definitionOf("dbc_talent");
  writeSyntheticFile(dir_, talent, 3);
  DbcSyncUtil sync;
  const auto result = run(sync);
  ASSERT_TRUE(result.success()) << (result.errors.empty() ? "" : result.errors[0].toString());
  std::vector<std::string> expected;
  for (const auto& f : talent.schema.fields) expected.push_back(f.name);
  EXPECT_EQ(columnsOf(admin_, "dbc_talent"), expected);  // the old extra column is gone
  EXPECT_EQ(rowCount("dbc_talent"), 3);
  EXPECT_EQ(leftoverTables(), std::vector<std::string>{});
}

TEST_F(ImportTest, AnotherUniqueKeyOfACopiedTableIsEnforced) {
  const auto& talent = definitionOf("dbc_talent");
  writeSyntheticFile(dir_, talent, 2);
  DbcSyncUtil sync;
  ASSERT_TRUE(run(sync).success());
  // The key is added to the live table after a first import. The next run copies that layout, so
  // the key is enforced while the new rows are being written, before validation.
  admin_.exec("alter table zelk.dbc_talent add unique key tab_tier (`TabID`, `TierID`)");
  // Two rows that differ in ID but share the unique pair.
  auto records = syntheticRecords(talent.schema, 2, 5);
  // Fields 1 and 2 are the pair the key covers. Field 0, the ID, stays different, so the primary
  // key cannot be what refuses the second row.
  records[1][1] = records[0][1];
  records[1][2] = records[0][2];
  gravik::DbcWriter((dir_ / "Talent.dbc").string(), talent.schema.format).write(records);
  const auto result = run(sync);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].stage, DbcSyncStage::writing);
  EXPECT_EQ(result.errors[0].message.rfind("文件中有键值重复的记录，该文件未导入（详情：Duplicate entry ", 0), 0u)
      << result.errors[0].message;
  // The server's text names the key that was violated, which tells this failure from a repeated
  // ID.
  EXPECT_NE(result.errors[0].message.find("tab_tier"), std::string::npos) << result.errors[0].message;
  // IDs 1 and 2 are from the first import; the rejected file changed nothing.
  EXPECT_EQ(admin_.scalar("select group_concat(`ID` order by `ID`) from zelk.dbc_talent"), "1,2");
  EXPECT_EQ(leftoverTables(), std::vector<std::string>{});
}

TEST_F(ImportTest, CheckTablesReportsEveryState) {
  DbcSyncUtil sync;
  // The table check works over the shared Database connection, not one of its own as the import
  // worker does, so without a connection it throws instead of reporting tables as missing.
  Database::instance().disconnect();
  EXPECT_THROW(sync.checkTables(), DatabaseNotConnectedException);
  Database::instance().connect(std::make_shared<quib::MysqlDriver>(config()), nullptr);

  auto results = sync.checkTables();
  ASSERT_EQ(results.size(), 61u);
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_EQ(results[i].tableName, dbcDefinitions()[i].tableName);  // registry order when nothing exists
    EXPECT_EQ(results[i].state, DbcTableState::missing);
  }

  writeSyntheticFile(dir_, definitionOf("dbc_spell_icon"), 2);
  writeSyntheticFile(dir_, definitionOf("dbc_taxi_path"), 2);
  ASSERT_TRUE(run(sync).success());
  // Deleting the rows leaves the table in place with the right columns, which separates the state
  // empty from missing.
  admin_.exec("delete from zelk.dbc_taxi_path");
  // Only two of the schema's columns exist here, so the check has to report the rest by name.
  admin_.exec("create table zelk.dbc_emotes_text_data (ID int primary key, Text_lang_enUS text)");
  results = sync.checkTables();
  ASSERT_EQ(results.size(), 61u);
  EXPECT_TRUE(std::is_sorted(results.begin(), results.end(),
                             [](const auto& a, const auto& b) { return a.tableName < b.tableName; }));
  std::map<std::string, DbcTableCheckResult> byTable;
  for (const auto& r : results) byTable.emplace(r.tableName, r);
  EXPECT_EQ(byTable.at("dbc_spell_icon").state, DbcTableState::ready);
  EXPECT_EQ(byTable.at("dbc_taxi_path").state, DbcTableState::empty);
  EXPECT_EQ(byTable.at("dbc_spell").state, DbcTableState::missing);
  const auto& incompatible = byTable.at("dbc_emotes_text_data");
  EXPECT_EQ(incompatible.state, DbcTableState::incompatible);
  // Builds the expected detail: the absent columns in schema order, in lower case, joined by ", ".
  // Text_lang_enUS is left out because the check finds it whatever its case.
  std::string missing;
  for (const auto& f : definitionOf("dbc_emotes_text_data").schema.fields) {
    std::string name = f.name;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "id" || name == "text_lang_enus") continue;
    missing += (missing.empty() ? "" : ", ") + name;
  }
  EXPECT_EQ(incompatible.detail, "缺少字段: " + missing);
  // The Database instance is shared by the whole process, so a connection left open here would
  // carry over into later tests.
  Database::instance().disconnect();
}

// The worker body is replaced: what the main side makes of a worker that
// fails or ends without a word.
TEST_F(ImportTest, AWorkerThatFailsOrEndsSilentlyStillEndsTheTask) {
  DbcSyncUtil sync;
  sync.setWorkerBody([](const DbcImportWorkerArguments&, DbcImportWorkerPort& port, DbcImportControl&) {
    port.sendControl();
    // The exception leaves the worker body itself; the main side has to turn it into a result with
    // one error, or run() would wait for an end that never comes.
    throw std::runtime_error("disk on fire");
  });
  auto result = run(sync);
  ASSERT_EQ(result.errors.size(), 1u);
  // Chinese first, the worker's own text as detail.
  EXPECT_EQ(result.errors[0].message,
            "Worker 异常退出: DBC 数据处理失败，请检查 DBC 文件和数据库后重试（详情：disk on fire）");
  EXPECT_EQ(result.errors[0].stage, DbcSyncStage::writing);
  EXPECT_FALSE(result.cancelled);
  EXPECT_FALSE(sync.isBusy());

  // This body returns normally but sends no result, so the main side must supply one itself.
  sync.setWorkerBody([](const DbcImportWorkerArguments&, DbcImportWorkerPort& port, DbcImportControl&) {
    port.sendControl();
  });
  result = run(sync);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].message, "Worker 未返回结果就已退出");
  EXPECT_EQ(result.errors[0].stage, DbcSyncStage::writing);
  EXPECT_FALSE(result.cancelled);

  // After a cancel, a failure or a silent end is the cancellation.
  for (const bool fails : {true, false}) {
    // The body spins until it sees the cancel, so it cannot end earlier and be counted as an
    // ordinary failure. With fails true it then throws, with false it just returns; both must come
    // out as cancelled, with no errors.
    sync.setWorkerBody([fails](const DbcImportWorkerArguments&, DbcImportWorkerPort& port, DbcImportControl& control) {
      port.sendControl();
      while (!control.cancelRequested()) std::this_thread::yield();
      if (fails) throw std::runtime_error("late");
    });
    // run() blocks until the task ends, so the cancel is queued beforehand and fires from the
    // event loop while run() is waiting.
    QTimer::singleShot(0, [&] { sync.cancel(); });  // once the task runs
    result = run(sync);
    EXPECT_TRUE(result.cancelled) << fails;
    EXPECT_TRUE(result.errors.empty()) << fails;
  }
  EXPECT_FALSE(sync.isBusy());
}

}  // namespace
}  // namespace zelk::test
