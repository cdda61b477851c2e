// The import against the real server: every definition written with the
// library's writer, imported, and read back value for value; replacement,
// skipping, failures of single files, cancellation, a lost connection and a
// login held past the user's connect limit.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <span>
#include <string>

#include "dbc_import_support.hpp"
#include "dbc_synthetic.hpp"
#include "gravik/dbc/writer.hpp"

namespace zelk::test {
namespace {

TEST_F(ImportTest, EveryDefinitionImportsAndReadsBackExactly) {
  constexpr int kRecords = 4;
  for (const auto& d : dbcDefinitions()) writeSyntheticFile(dir_, d, kRecords);
  std::filesystem::create_directory(dir_ / "Spell_subdir.dbc");  // a directory is no file
  std::ofstream(dir_ / "Unknown.dbc") << "not ours";

  DbcSyncUtil sync;
  const DbcSyncResult result = run(sync);
  EXPECT_EQ(result.written, 61);
  EXPECT_EQ(result.skipped, 0);
  EXPECT_TRUE(result.errors.empty()) << (result.errors.empty() ? "" : result.errors[0].toString());
  EXPECT_TRUE(result.success());
  EXPECT_FALSE(sync.isBusy());

  std::string problems;
  for (const auto& d : dbcDefinitions()) problems += dbcTableDifferences(admin_, d, syntheticRecords(d.schema, kRecords));
  EXPECT_EQ(problems, "");
  EXPECT_EQ(leftoverTables(), std::vector<std::string>{});

  // The worker's own layout: column types by field type, key on ID.
  // MySQL shows no display width.
  const std::string operandType =
      admin_.scalar("select column_type from information_schema.columns where table_schema = 'zelk' and "
                    "table_name = 'dbc_spell_item_enchantment_condition' and column_name = 'Lt_operandType0'")
          .value_or("");
  EXPECT_TRUE(operandType == "tinyint(3) unsigned" || operandType == "tinyint unsigned") << operandType;
  EXPECT_EQ(admin_.scalar("select column_key from information_schema.columns where table_schema = 'zelk' and "
                          "table_name = 'dbc_spell' and column_name = 'ID'"),
            "PRI");

  // The events: scan, then per file in schema-name order its statuses and counts.
  std::vector<std::string> names;
  for (const auto& d : dbcDefinitions()) names.push_back(d.schema.name);
  std::sort(names.begin(), names.end());
  std::vector<DbcSyncProgress> expected = {DbcSyncStatus{"正在扫描 DBC 目录..."},
                                           DbcSyncCount{"扫描完成", 0, 61, 0, std::nullopt}};
  for (int i = 0; i < 61; ++i) {
    const std::string f = names[static_cast<std::size_t>(i)] + ".dbc";
    expected.push_back(DbcSyncStatus{"正在处理 " + f + "..."});
    expected.push_back(DbcSyncStatus{"正在准备 " + f + " 导入表..."});
    expected.push_back(DbcSyncCount{f, i, 61, kRecords, kRecords});  // the one batch
    expected.push_back(DbcSyncStatus{"正在验证 " + f + "..."});
    expected.push_back(DbcSyncStatus{"正在提交 " + f + "..."});
    expected.push_back(DbcSyncCount{f, i + 1, 61, kRecords, kRecords});
  }
  expected.push_back(result);
  ASSERT_EQ(events_.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(events_[i], expected[i]) << "event " << i;
}

TEST_F(ImportTest, ReimportReplacesRowsAndOverwritesEdits) {
  const auto& spell = definitionOf("dbc_spell");
  writeSyntheticFile(dir_, spell, 5);
  DbcSyncUtil sync;
  ASSERT_TRUE(run(sync).success());
  ASSERT_EQ(rowCount("dbc_spell"), 5);
  // Edits of the table, and a column the schema does not know.
  admin_.exec("update zelk.dbc_spell set `Name_lang_enUS` = 'edited' where `ID` = 1");
  admin_.exec("insert into zelk.dbc_spell (`ID`) values (999999)");
  admin_.exec("alter table zelk.dbc_spell add column `extra` int not null default 7");

  writeSyntheticFile(dir_, spell, 3, 1);
  const auto result = run(sync);
  ASSERT_TRUE(result.success());
  EXPECT_EQ(dbcTableDifferences(admin_, spell, syntheticRecords(spell.schema, 3, 1)), "");
  EXPECT_EQ(admin_.scalar("select count(*) from zelk.dbc_spell where `extra` = 7"), "3");
  EXPECT_EQ(leftoverTables(), std::vector<std::string>{});
}

TEST_F(ImportTest, ZeroRecordFileIsSkippedAndItsTableKept) {
  const auto& spell = definitionOf("dbc_spell");
  const auto& talent = definitionOf("dbc_talent");
  writeSyntheticFile(dir_, spell, 3);
  DbcSyncUtil sync;
  ASSERT_TRUE(run(sync).success());

  writeSyntheticFile(dir_, spell, 0);
  writeSyntheticFile(dir_, talent, 2);
  const auto result = run(sync);
  EXPECT_TRUE(result.success());
  EXPECT_EQ(result.written, 1);
  EXPECT_EQ(result.skipped, 1);
  EXPECT_EQ(result.skippedFiles, std::vector<std::string>{"Spell.dbc"});
  EXPECT_EQ(dbcTableDifferences(admin_, spell, syntheticRecords(spell.schema, 3)), "");
  EXPECT_EQ(rowCount("dbc_talent"), 2);
  const DbcSyncProgress zero = DbcSyncCount{"Spell.dbc", 1, 2, 0, 0};
  EXPECT_NE(std::find(events_.begin(), events_.end(), zero), events_.end());
  EXPECT_EQ(leftoverTables(), std::vector<std::string>{});
}

TEST_F(ImportTest, BrokenFilesAreReportedAndTheOthersImported) {
  const auto& map = definitionOf("dbc_map");
  writeSyntheticFile(dir_, map, 2);
  DbcSyncUtil sync;
  ASSERT_TRUE(run(sync).success());

  // Map: wrong signature; Spell: shorter than its header says; Talent: repeated
  // IDs; TaxiPath: fine.
  {
    std::ofstream out(dir_ / "Map.dbc", std::ios::binary | std::ios::trunc);
    out.write("WDBX\0\0\0\0\1\0\0\0\4\0\0\0\0\0\0\0", 20);
  }
  const auto& spell = definitionOf("dbc_spell");
  {
    gravik::DbcWriter((dir_ / "Spell.dbc").string(), spell.schema.format).write(syntheticRecords(spell.schema, 2));
    std::filesystem::resize_file(dir_ / "Spell.dbc", 20 + 936);
  }
  const auto& talent = definitionOf("dbc_talent");
  auto dup = syntheticRecords(talent.schema, 2);
  dup[1][0] = std::int64_t{1};
  gravik::DbcWriter((dir_ / "Talent.dbc").string(), talent.schema.format).write(dup);
  writeSyntheticFile(dir_, definitionOf("dbc_taxi_path"), 2);

  const auto result = run(sync);
  EXPECT_FALSE(result.success());
  EXPECT_EQ(result.written, 1);
  ASSERT_EQ(result.errors.size(), 3u);
  EXPECT_EQ(result.errors[0].fileName, "Map.dbc");
  EXPECT_EQ(result.errors[0].tableName, "dbc_map");
  EXPECT_EQ(result.errors[0].stage, DbcSyncStage::writing);
  EXPECT_EQ(result.errors[0].message.rfind("DBC 文件无法读取或写入，文件可能已损坏或不是本版本的格式（详情：", 0), 0u)
      << result.errors[0].message;
  EXPECT_NE(result.errors[0].message.find("InvalidSignatureException: Invalid signature: 0x58424457"),
            std::string::npos)
      << result.errors[0].message;
  EXPECT_EQ(result.errors[1].fileName, "Spell.dbc");
  EXPECT_NE(result.errors[1].message.find("FileReadException: DBC file too short: 936 data bytes (expected"),
            std::string::npos)
      << result.errors[1].message;
  EXPECT_EQ(result.errors[2].fileName, "Talent.dbc");
  EXPECT_EQ(result.errors[2].stage, DbcSyncStage::writing);  // the primary key refuses the second row
  EXPECT_EQ(result.errors[2].message.rfind("文件中有键值重复的记录，该文件未导入（详情：Duplicate entry ", 0), 0u)
      << result.errors[2].message;
  EXPECT_EQ(dbcTableDifferences(admin_, map, syntheticRecords(map.schema, 2)), "");  // untouched
  EXPECT_EQ(rowCount("dbc_taxi_path"), 2);
  EXPECT_EQ(admin_.scalar("select count(*) from information_schema.tables where table_schema = 'zelk' and "
                          "table_name = 'dbc_talent'"),
            "0");
  EXPECT_EQ(leftoverTables(), std::vector<std::string>{});
  const std::string summary = formatDbcSyncFailureSummary(result, "导入");
  EXPECT_EQ(summary.rfind("导入结束，部分文件失败（成功 1，跳过 0）：\nMap.dbc: ", 0), 0u) << summary;
}

TEST_F(ImportTest, DuplicateIdsInACopiedTableWithoutKeyFailValidation) {
  const auto& talent = definitionOf("dbc_talent");
  writeSyntheticFile(dir_, talent, 2);
  DbcSyncUtil sync;
  ASSERT_TRUE(run(sync).success());
  admin_.exec("alter table zelk.dbc_talent drop primary key");
  auto dup = syntheticRecords(talent.schema, 3, 2);
  dup[2][0] = dup[0][0];
  gravik::DbcWriter((dir_ / "Talent.dbc").string(), talent.schema.format).write(dup);
  const auto result = run(sync);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].stage, DbcSyncStage::validating);
  EXPECT_EQ(result.errors[0].message, "文件中有重复的 ID，该文件未导入");
  EXPECT_EQ(dbcTableDifferences(admin_, talent, syntheticRecords(talent.schema, 2)), "");
  EXPECT_EQ(leftoverTables(), std::vector<std::string>{});
}

TEST_F(ImportTest, DirectoryProblemsEndTheRun) {
  DbcSyncUtil sync;
  std::ofstream(dir_ / "readme.txt") << "x";
  auto result = run(sync);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].stage, DbcSyncStage::scanning);
  EXPECT_EQ(result.errors[0].message, "未在目录中找到需要的 DBC 文件。\n目录：" + dir_.string());
  EXPECT_EQ(result.written, 0);

  writeSyntheticFile(dir_, definitionOf("dbc_spell"), 1);
  std::filesystem::copy_file(dir_ / "Spell.dbc", dir_ / "SPELL.DBC");
  result = run(sync);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].stage, DbcSyncStage::scanning);
  EXPECT_EQ(result.errors[0].message, "Worker 错误: multiple files match Spell.dbc in the directory");
  EXPECT_EQ(admin_.scalar("select count(*) from information_schema.tables where table_schema = 'zelk' and "
                          "table_name like 'dbc\\_%'"),
            "0");

  // A name that differs only in case is that definition's file.
  std::filesystem::remove(dir_ / "Spell.dbc");
  result = run(sync);
  EXPECT_TRUE(result.success());
  EXPECT_EQ(rowCount("dbc_spell"), 1);
}

TEST_F(ImportTest, CancelMidFileKeepsTheOldTable) {
  const auto& spell = definitionOf("dbc_spell");
  writeSyntheticFile(dir_, spell, 3);
  DbcSyncUtil sync;
  ASSERT_TRUE(run(sync).success());

  writeSyntheticFile(dir_, definitionOf("dbc_item_set"), 4);
  writeSyntheticFile(dir_, definitionOf("dbc_map"), 4);
  writeSyntheticFile(dir_, spell, 6000, 3);  // many batches
  int spellBatches = 0;
  const auto result = run(sync, [&](const DbcSyncProgress& e) {
    const auto* count = std::get_if<DbcSyncCount>(&e);
    if (count && count->fileName == "Spell.dbc" && count->written > 0 && ++spellBatches == 1) sync.cancel();
  });
  EXPECT_TRUE(result.cancelled);
  EXPECT_FALSE(result.success());
  EXPECT_EQ(result.written, 2);
  EXPECT_TRUE(result.errors.empty());
  // The cancel is seen between batches: a batch already under way may still
  // report, but the file never completes.
  EXPECT_GE(spellBatches, 1);
  EXPECT_LE(spellBatches, 2);
  EXPECT_EQ(dbcTableDifferences(admin_, spell, syntheticRecords(spell.schema, 3)), "");
  EXPECT_EQ(rowCount("dbc_item_set"), 4);
  EXPECT_EQ(rowCount("dbc_map"), 4);
  EXPECT_EQ(leftoverTables(), std::vector<std::string>{});
  EXPECT_FALSE(sync.isBusy());
}

TEST_F(ImportTest, CancelBeforeTheScanOpensNoConnection) {
  writeSyntheticFile(dir_, definitionOf("dbc_map"), 1);
  DbcSyncUtil sync;
  auto stream = sync.import(dir_.string(), config());
  sync.cancel();  // before the worker's first cancellation point is certain: the flag is set at once
  QEventLoop loop;
  std::optional<DbcSyncResult> result;
  stream->listen(
      [&](const DbcSyncProgress& e) {
        if (auto* r = std::get_if<DbcSyncResult>(&e)) result = *r;
      },
      [&] { loop.quit(); });
  if (!stream->isClosed()) {
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
  }
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->cancelled);
  EXPECT_EQ(result->written, 0);
  EXPECT_TRUE(result->errors.empty());
  EXPECT_EQ(admin_.scalar("select count(*) from information_schema.tables where table_schema = 'zelk' and "
                          "table_name like 'dbc\\_%'"),
            "0");
}

// The worker logs in under the user's connect limit: a login held at the
// relay ends the run at that limit, well before any limit of the worker's own.
TEST_F(ImportTest, AHeldLoginEndsAtTheUsersConnectLimit) {
  writeSyntheticFile(dir_, definitionOf("dbc_taxi_path"), 2);
  relay_ = std::make_unique<TcpRelay>(editorConfig(scratch_.name()).host, editorConfig(scratch_.name()).port);
  relay_->holdWhen([](std::span<const std::uint8_t>) { return true; });
  connectTimeout_ = std::chrono::milliseconds(300);
  DbcSyncUtil sync;
  const auto result = run(sync, {}, 8000);
  EXPECT_TRUE(relay_->holding()) << "the login never reached the relay";
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].stage, DbcSyncStage::preparing) << result.errors[0].toString();
  EXPECT_EQ(result.written, 0);
  EXPECT_FALSE(sync.isBusy());
}

TEST_F(ImportTest, LostConnectionIsAFailureNotAHang) {
  const auto& spell = definitionOf("dbc_spell");
  writeSyntheticFile(dir_, spell, 6000);
  writeSyntheticFile(dir_, definitionOf("dbc_taxi_path"), 2);
  // The COMMIT of Spell.dbc's rows waits at a relay until the session that
  // sent it has been killed, so the kill lands
  // inside that file however fast the worker is. Only a statement that writes
  // those rows arms the hold (the staging table's CREATE does not).
  const auto rowsSent = std::make_shared<std::atomic<bool>>(false);
  relay_ = std::make_unique<TcpRelay>(editorConfig(scratch_.name()).host, editorConfig(scratch_.name()).port);
  relay_->holdWhen([rowsSent, commit = TcpRelay::query("COMMIT")](std::span<const std::uint8_t> payload) {
    if (!payload.empty() && payload[0] == 0x03) {
      std::string sql(payload.begin() + 1, payload.end());
      for (char& c : sql) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const bool writesRows = sql.rfind("insert into ", 0) == 0 || sql.rfind("load data ", 0) == 0;
      if (writesRows && sql.find("dbc_spell__staging") != std::string::npos) rowsSent->store(true);
    }
    return rowsSent->load() && commit(payload);
  });
  DbcSyncUtil sync;
  bool killed = false;
  bool held = false;
  long long holder = -1;  // the server's id of the session whose COMMIT is held
  const auto result = run(sync, [&](const DbcSyncProgress& e) {
    const auto* count = std::get_if<DbcSyncCount>(&e);
    if (killed || !count || count->fileName != "Spell.dbc" || count->written == 0) return;
    killed = true;
    held = relay_->waitHolding(std::chrono::seconds(60));
    // By the id its greeting gave: the server's process list can pass over an
    // idle session under load, and with it the kill.
    holder = relay_->heldConnectionId();
    if (holder > 0) {
      admin_.exec("kill connection " + std::to_string(holder));
    }
    relay_->resume();
  });
  ASSERT_TRUE(killed);
  EXPECT_TRUE(held) << "Spell.dbc's COMMIT never reached the relay";
  EXPECT_GT(holder, 0) << "the held session's id is not known";
  EXPECT_FALSE(result.cancelled);
  ASSERT_FALSE(result.errors.empty());
  EXPECT_EQ(result.errors[0].fileName, "Spell.dbc");
  EXPECT_EQ(result.errors[0].stage, DbcSyncStage::writing);
  // The worker goes on with a new connection for the next file.
  EXPECT_EQ(result.written, 1) << result.errors.back().toString();
  EXPECT_EQ(rowCount("dbc_taxi_path"), 2);
  EXPECT_EQ(leftoverTables(), std::vector<std::string>{});
  EXPECT_EQ(admin_.scalar("select count(*) from information_schema.tables where table_schema = 'zelk' and "
                          "table_name = 'dbc_spell'"),
            "0");
  EXPECT_FALSE(sync.isBusy());
}

}  // namespace
}  // namespace zelk::test
