// The sync vocabulary, the failure summary, the event stream's buffering, and
// the worker's pure pieces: string literals and the payload guard.
#include "infrastructure/dbc/dbc_sync_progress.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "infrastructure/dbc/dbc_import_worker.hpp"
#include "infrastructure/dbc/dbc_payload_guard.hpp"
#include "infrastructure/dbc/dbc_row_values.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "support/temp_dir.hpp"
#include "use_case/dbc/dbc_sync_util.hpp"

namespace zelk {
namespace {

// Checks value types, message texts and pure helpers of the DBC sync with hand-built inputs, so no
// import runs and no database server is reached. Results are built positionally and compared with
// whole expected texts, which makes wording, limits and order part of the contract. The stream and
// busy-state tests depend on the order of their calls, as each step builds on the state left by
// the one before. The payload test writes tiny files to a temporary directory. Errors made here
// all carry the writing stage, which does not show in the texts compared.
DbcSyncError err(std::optional<std::string> table, std::optional<std::string> file, std::string message) {
  return {std::move(table), std::move(file), DbcSyncStage::writing, std::move(message)};
}

TEST(DbcSyncResult, SuccessRules) {
  // Cancellation alone rules out success. The next two lines set the other bounds: 0 written with
  // 3 skipped still succeeds, while one error fails a run that wrote 2.
  EXPECT_FALSE(DbcSyncResult::cancelledResult(DbcSyncOperation::import_).success());
  EXPECT_TRUE((DbcSyncResult{DbcSyncOperation::import_, 0, 3, {}, false}.success()));
  EXPECT_FALSE((DbcSyncResult{DbcSyncOperation::import_, 2, 0, {err({}, {}, "x")}, false}.success()));
}

TEST(DbcSyncError, TextForms) {
  // The file name wins over the table name when both are set; the table name is the second choice,
  // and with neither the message stands without a prefix.
  EXPECT_EQ(err("dbc_spell", "Spell.dbc", "boom").toString(), "Spell.dbc: boom");
  EXPECT_EQ(err("dbc_spell", std::nullopt, "boom").toString(), "dbc_spell: boom");
  EXPECT_EQ(err(std::nullopt, std::nullopt, "boom").toString(), "boom");
}

TEST(DbcSyncStage, NamesRoundTrip) {
  for (auto s : {DbcSyncStage::preparing, DbcSyncStage::scanning, DbcSyncStage::reading, DbcSyncStage::writing,
                 DbcSyncStage::validating, DbcSyncStage::committing}) {
    EXPECT_EQ(parseDbcSyncStage(dbcSyncStageName(s)), s);
  }
  // Unknown text falls back to preparing instead of failing, and matching is case-sensitive, so
  // "Writing" counts as unknown. A caller therefore cannot tell an unknown name from a real
  // preparing.
  EXPECT_EQ(parseDbcSyncStage(""), DbcSyncStage::preparing);
  EXPECT_EQ(parseDbcSyncStage("Writing"), DbcSyncStage::preparing);
}

TEST(DbcSyncSummary, FiveAndSixErrors) {
  DbcSyncResult result{DbcSyncOperation::import_, 3, 1, {}, false};
  // Five errors are the most that are printed in full, so this list still gets no closing line.
  for (int i = 1; i <= 5; ++i) result.errors.push_back(err({}, "F" + std::to_string(i) + ".dbc", "e"));
  EXPECT_EQ(formatDbcSyncFailureSummary(result, "导入"),
            "导入结束，部分文件失败（成功 3，跳过 1）：\nF1.dbc: e\nF2.dbc: e\nF3.dbc: e\nF4.dbc: e\nF5.dbc: e");
  // The sixth error is not printed, only counted: the closing line gives the total of 6, not the 1
  // left out.
  result.errors.push_back(err("dbc_x", {}, "six"));
  EXPECT_EQ(formatDbcSyncFailureSummary(result, "导出"),
            "导出结束，部分文件失败（成功 3，跳过 1）：\nF1.dbc: e\nF2.dbc: e\nF3.dbc: e\nF4.dbc: e\nF5.dbc: e\n...等 "
            "6 个错误");
}

// A run that failed before any file says so, without counts of files it never saw.
TEST(DbcSyncSummary, AFailureBeforeAnyFileHasNoCounts) {
  const DbcSyncResult none = DbcSyncResult::failure(DbcSyncOperation::import_, DbcSyncStage::scanning,
                                                    "未在目录中找到需要的 DBC 文件。\n目录：/srv/dbc");
  EXPECT_EQ(formatDbcSyncFailureSummary(none, "导入"), "导入失败：\n未在目录中找到需要的 DBC 文件。\n目录：/srv/dbc");
  // Every file failed: the counts stay, they name what was tried.
  DbcSyncResult allFailed{DbcSyncOperation::import_, 0, 0, {err({}, "Map.dbc", "broken")}, false};
  // Both counts are 0 here as well, so zero counts alone must not select the short form used for
  // the failure above.
  EXPECT_EQ(formatDbcSyncFailureSummary(allFailed, "导入"), "导入结束，部分文件失败（成功 0，跳过 0）：\nMap.dbc: broken");
}

TEST(DbcSyncSummary, SkippedFilesAreNamedUpToTen) {
  const struct {
    int files;
    std::string text;
  } cases[] = {
      {0, ""},
      {1, "跳过的空文件：F1.dbc"},
      {3, "跳过的空文件：F1.dbc、F2.dbc、F3.dbc"},
      {10, "跳过的空文件：F1.dbc、F2.dbc、F3.dbc、F4.dbc、F5.dbc、F6.dbc、F7.dbc、F8.dbc、F9.dbc、F10.dbc"},
      {12, "跳过的空文件：F1.dbc、F2.dbc、F3.dbc、F4.dbc、F5.dbc、F6.dbc、F7.dbc、F8.dbc、F9.dbc、F10.dbc 等 12 个"},
  };
  // Ten names are the limit. With 12 files the first ten are named and the tail gives the total of
  // 12, not the 2 left out; with none the text is empty.
  for (const auto& c : cases) {
    std::vector<std::string> files;
    for (int i = 1; i <= c.files; ++i) files.push_back("F" + std::to_string(i) + ".dbc");
    EXPECT_EQ(formatDbcSkippedFiles(files), c.text) << c.files;
  }
  // A run with failures names its empty files after the errors.
  DbcSyncResult result{DbcSyncOperation::import_, 1, 2, {err({}, "Map.dbc", "broken")}, false, {"Light.dbc", "Lock.dbc"}};
  // The names come from the file list, not from the skipped count: the five-error case above has a
  // count of 1 but no names, and its text has no such line.
  EXPECT_EQ(formatDbcSyncFailureSummary(result, "导入"),
            "导入结束，部分文件失败（成功 1，跳过 2）：\nMap.dbc: broken\n跳过的空文件：Light.dbc、Lock.dbc");
}

TEST(DbcSyncStream, BuffersUntilListenedAndEndsOnce) {
  DbcSyncStream stream;
  stream.add(DbcSyncStatus{"a"});
  stream.add(DbcSyncCount{"扫描完成", 0, 2, 0, std::nullopt});
  std::vector<DbcSyncProgress> seen;
  int closed = 0;
  stream.listen([&](const DbcSyncProgress& e) { seen.push_back(e); }, [&] { ++closed; });
  // The two buffered events arrive inside listen() itself, with no event loop turning.
  EXPECT_EQ(seen.size(), 2u);
  stream.add(DbcSyncResult{});
  stream.close();
  stream.close();
  // An event added after close is dropped, so the result stays last. The import tests' run()
  // relies on this when it takes the last event as the outcome.
  stream.add(DbcSyncStatus{"late"});
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(std::holds_alternative<DbcSyncResult>(seen.back()));
}

TEST(DbcSyncUtil, RefusesWhileBusyAndCancelIdleDoesNothing) {
  DbcSyncUtil sync;
  EXPECT_FALSE(sync.refuseIfBusy(DbcSyncOperation::export_).has_value());
  sync.cancel();  // nothing runs: no effect
  EXPECT_FALSE(sync.isBusy());
  sync.beginExport();
  const auto refusal = sync.refuseIfBusy(DbcSyncOperation::import_);
  ASSERT_TRUE(refusal);
  // The refusal names the operation that was asked for, not the export that is running.
  EXPECT_EQ(refusal->operation, DbcSyncOperation::import_);
  ASSERT_EQ(refusal->errors.size(), 1u);
  EXPECT_EQ(refusal->errors[0].message, "已有 DBC 任务正在运行");
  EXPECT_EQ(refusal->errors[0].stage, DbcSyncStage::preparing);
  // An import started during an export gets the refusal and leaves the export alone.
  auto stream = sync.import("/nonexistent", {});
  std::vector<DbcSyncProgress> seen;
  stream->listen([&](const DbcSyncProgress& e) { seen.push_back(e); });
  ASSERT_EQ(seen.size(), 1u);
  // Getting the same refusal, rather than an error about the nonexistent directory, shows that the
  // busy check decides first.
  EXPECT_EQ(std::get<DbcSyncResult>(seen[0]), *refusal);
  EXPECT_TRUE(stream->isClosed());
  EXPECT_EQ(sync.activeOperation(), DbcSyncOperation::export_);
  sync.cancel();  // an export's cancel only raises its flag
  EXPECT_TRUE(sync.exportCancelled());
  // Cancelling does not free the slot; the task stays active until clearActiveTask(), which also
  // resets the flag so that it cannot cancel the next export.
  EXPECT_TRUE(sync.isBusy());
  sync.clearActiveTask();
  EXPECT_FALSE(sync.isBusy());
  EXPECT_FALSE(sync.exportCancelled());
}

TEST(DbcImportWorker, StringLiterals) {
  EXPECT_EQ(dbcEscapeString("plain \"double\" %_"), "'plain \"double\" %_'");
  EXPECT_EQ(dbcEscapeString(""), "''");
  // One quote, backslash or control character turns the whole string into hex, not just that
  // character: 69 74 27 73 is "it's". Hex digits need no escaping under any sql_mode, and the
  // conversion makes the binary literal text again.
  EXPECT_EQ(dbcEscapeString("it's"), "convert(X'69742773' using utf8mb4)");
  EXPECT_EQ(dbcEscapeString("a\\"), "convert(X'615c' using utf8mb4)");
  EXPECT_EQ(dbcEscapeString("\r\n"), "convert(X'0d0a' using utf8mb4)");
  // The explicit length matters: built from a plain C string, this would be empty and miss the NUL
  // case.
  EXPECT_EQ(dbcEscapeString(std::string("\0", 1)), "convert(X'00' using utf8mb4)");
  EXPECT_EQ(dbcEscapeString("\x1a"), "convert(X'1a' using utf8mb4)");
  EXPECT_EQ(dbcEscapeString("é"), "'é'");
}

// The worker's connections are the user's: what only the worker decides is
// set over them, everything else (the connect limit, the pool, TLS) kept.
TEST(DbcImportWorker, ConnectsWithTheUsersSettings) {
  DbcImportWorkerArguments arguments;
  // A reference, so the later change to secure reaches the second call through arguments.
  quib::MysqlConfig& user = arguments.connection;
  user.host = "db.example";
  user.database = "world";
  user.secure = true;
  user.sslCa = "/etc/ca.pem";
  user.sslVerifyIdentity = false;
  user.allowPublicKeyRetrieval = true;
  user.maxConnections = 4;
  user.connectTimeout = std::chrono::seconds(3);
  // The command timeout and the local infile switch differ from the worker's arguments below, so a
  // value merely copied from the user would show.
  user.commandTimeout = std::chrono::seconds(7);
  user.allowLocalInfile = false;
  user.sqlMode = "STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION";
  arguments.commandTimeout = std::chrono::minutes(2);
  arguments.localInfile = true;

  const quib::MysqlConfig worker = dbcWorkerConnectionConfig(arguments);
  EXPECT_EQ(worker.host, "db.example");
  EXPECT_EQ(worker.database, "world");
  EXPECT_TRUE(worker.secure);
  EXPECT_EQ(worker.sslCa, "/etc/ca.pem");
  EXPECT_FALSE(worker.sslVerifyIdentity);
  EXPECT_EQ(worker.maxConnections, 4);
  EXPECT_EQ(worker.connectTimeout, std::chrono::seconds(3));
  EXPECT_EQ(worker.commandTimeout, std::chrono::minutes(2));
  EXPECT_TRUE(worker.allowLocalInfile);
  EXPECT_EQ(worker.sqlMode, "");
  // The RSA key is asked for only where TLS does not carry the password.
  EXPECT_FALSE(worker.allowPublicKeyRetrieval);
  user.secure = false;
  EXPECT_TRUE(dbcWorkerConnectionConfig(arguments).allowPublicKeyRetrieval);
}

TEST(DbcImportWorker, PayloadGuard) {
  const test::TempDir tmp("dbc-guard");
  const auto& dir = tmp.path();
  auto write = [&](const std::string& name, std::int32_t records, std::int32_t size, std::int32_t block) {
    const auto path = (dir / name).string();
    std::ofstream out(path, std::ios::binary);
    out.write("WDBC", 4);
    // Only the 20-byte header is written, never the records it announces, so the guard has to
    // judge by the header's numbers.
    for (std::int32_t v : {records, std::int32_t{1}, size, block}) out.write(reinterpret_cast<const char*>(&v), 4);
    return path;
  };
  // 65536 × 8193 is 536936448, which is 65536 bytes over the cap.
  const auto big = write("Big.dbc", 65536, 8193, 0);
  try {
    assertDbcPayloadSafe(big);
    FAIL();
  } catch (const ValidationException& e) {
    EXPECT_EQ(e.message(),
              "DBC payload too large: 65536 records × 8193 bytes + 0 string block exceeds the "
              "536870912 byte safety cap (" +
                  big + ")");
  }
  // 65536 × 8192 is exactly 536870912: a payload equal to the cap passes.
  EXPECT_NO_THROW(assertDbcPayloadSafe(write("Edge.dbc", 65536, 8192, 0)));
  // A negative record count does not trip the guard, nor does a file too short to hold a header,
  // as the last case shows.
  EXPECT_NO_THROW(assertDbcPayloadSafe(write("Neg.dbc", -1, 8193, 0)));
  // The temporary stream closes at the end of this statement, so the three bytes are on disk
  // before the guard reads them.
  std::ofstream((dir / "Tiny.dbc").string()) << "WDB";
  EXPECT_NO_THROW(assertDbcPayloadSafe((dir / "Tiny.dbc").string()));
}

}  // namespace
}  // namespace zelk
