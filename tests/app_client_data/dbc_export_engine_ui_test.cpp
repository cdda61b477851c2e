// The DBC export engine without a database: rows to records and the value
// rules, the file swap with its roll-back, the registry's refusals and order,
// and the per-table loop over a scripted row loader (events, skips, failures,
// cancel, the busy refusal, the next table loading during a write), and a
// write that outlives its engine.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPromise>
#include <QThreadPool>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "constant/dbc_definition.hpp"
#include "gravik/dbc/exception.hpp"
#include "gravik/dbc/loader.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/dbc/dbc_export_util.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "support/gate.hpp"
#include "support/qt_wait.hpp"
#include "support/temp_dir.hpp"
#include "use_case/dbc/dbc_export_registry.hpp"
#include "use_case/dbc/dbc_sync_util.hpp"

namespace zelk {
namespace {

using test::pumpUntil;
namespace fs = std::filesystem;

const DbcDefinition& definitionOf(const std::string& table) { return *dbcDefinitionByTable().find(table); }

// A row of the schema with every field set by its letter.
DbcExportRow rowFor(const gravik::DbcSchema& schema, std::int64_t id) {
  DbcExportRow row;
  for (const auto& field : schema.fields) {
    const char c = schema.format[static_cast<std::size_t>(field.index)];
    if (field.index == 0) {
      row.emplace_back(field.name, quib::Value{id});
    } else if (c == 's') {
      row.emplace_back(field.name, quib::Value{std::string("text ") + std::to_string(id)});
    } else if (c == 'f') {
      row.emplace_back(field.name, quib::Value{0.5 * static_cast<double>(id)});
    } else {
      row.emplace_back(field.name, quib::Value{std::int64_t{id * 10}});
    }
  }
  return row;
}

std::string formatFailure(const quib::Value& value, char format) {
  try {
    DbcExportUtil::normalizeValue(value, "Field", format, 2, "Thing");
  } catch (const gravik::DbcFormatException& e) {
    return e.message();
  }
  return "";
}

TEST(DbcExportValues, AcceptedAndRejectedByFormatLetter) {
  using quib::Value;
  struct Case {
    Value value;
    char format;
    std::string expected;  // "" when accepted
  };
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Case> cases = {
      {Value{std::int64_t{-2147483648LL}}, 'i', ""},
      {Value{std::int64_t{2147483648LL}}, 'i', "32-bit signed integer"},
      {Value{3.0}, 'n', ""},
      {Value{3.5}, 'i', "32-bit signed integer"},
      {Value{std::string("3")}, 'i', "32-bit signed integer"},
      {Value{std::int64_t{255}}, 'b', ""},
      {Value{std::int64_t{256}}, 'b', "integer in 0-255"},
      {Value{std::int64_t{-1}}, 'b', "integer in 0-255"},
      {Value{3.4e38}, 'f', ""},
      {Value{std::int64_t{7}}, 'f', ""},
      {Value{3.5e38}, 'f', "32-bit float"},
      {Value{inf}, 'f', "finite float"},
      {Value{std::nan("")}, 'f', "finite float"},
      {Value{std::string("x")}, 'f', "finite float"},
      {Value{std::int64_t{1}}, 'l', ""},
      {Value{0.0}, 'l', ""},
      {Value{std::int64_t{2}}, 'l', "boolean or 0/1"},
      {Value{std::string("ok")}, 's', ""},
      {Value{std::string("a\0b", 3)}, 's', "string without NUL"},
      {Value{std::int64_t{1}}, 's', "string without NUL"},
      {Value{std::string("anything")}, 'x', ""},
      {Value{}, 'd', ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.format) + " " + std::to_string(c.value.index()));
    const std::string failure = formatFailure(c.value, c.format);
    if (c.expected.empty()) {
      EXPECT_EQ(failure, "");
    } else {
      EXPECT_NE(failure.find("Thing record 3 field Field expected " + c.expected + ", got "), std::string::npos)
          << failure;
    }
  }
  EXPECT_EQ(std::get<std::int64_t>(DbcExportUtil::normalizeValue(quib::Value{3.0}, "F", 'i', 0, "T")), 3);
  EXPECT_EQ(std::get<bool>(DbcExportUtil::normalizeValue(quib::Value{std::int64_t{1}}, "F", 'l', 0, "T")), true);
  EXPECT_EQ(formatFailure(quib::Value{std::int64_t{1}}, 'q'), "Thing unknown DBC format: q");
  EXPECT_EQ(formatFailure(quib::Value{std::int64_t{2147483648LL}}, 'i'),
            "Thing record 3 field Field expected 32-bit signed integer, got int: 2147483648");
}

TEST(DbcExportValues, RowsMapByFieldNameWhateverTheirKeyOrder) {
  const gravik::DbcSchema schema = gravik::buildSchema("Thing", "nixsf", {gravik::one("ID"), gravik::one("A"),
                                                                         gravik::one("Gap"), gravik::one("Name"),
                                                                         gravik::one("Scale")});
  DbcExportRow row = {{"Scale", quib::Value{1.5}},
                      {"Name", quib::Value{std::string("n")}},
                      {"Extra", quib::Value{std::string("ignored")}},
                      {"Gap", quib::Value{std::string("never read")}},
                      {"A", quib::Value{std::int64_t{-4}}},
                      {"ID", quib::Value{std::int64_t{9}}}};
  const auto record = DbcExportUtil::rowToRecord(row, schema, 0);
  ASSERT_EQ(record.size(), 5u);
  EXPECT_EQ(std::get<std::int64_t>(record[0]), 9);
  EXPECT_EQ(std::get<std::int64_t>(record[1]), -4);
  EXPECT_EQ(std::get<std::int64_t>(record[2]), 0);
  EXPECT_EQ(std::get<std::string>(record[3]), "n");
  EXPECT_DOUBLE_EQ(std::get<double>(record[4]), 1.5);

  row.erase(row.begin() + 1);
  try {
    DbcExportUtil::rowToRecord(row, schema, 4);
    FAIL() << "a missing field must fail";
  } catch (const gravik::DbcFormatException& e) {
    EXPECT_EQ(e.message(), "Thing record 5 missing field Name");
  }
}

TEST(DbcExportRows, SortedNumericallyById) {
  std::vector<DbcExportRow> rows;
  for (std::int64_t id : {10, 2, 33, 1}) rows.push_back({{"ID", quib::Value{id}}, {"Charlevel", quib::Value{-id}}});
  sortDbcExportRowsById(rows);
  std::vector<std::int64_t> ids;
  for (const auto& row : rows) ids.push_back(std::get<std::int64_t>(*dbcExportRowValue(row, "ID")));
  EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 10, 33}));
}

std::vector<std::uint8_t> bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

class ExportFiles : public ::testing::Test {
 protected:
  const DbcDefinition& definition = definitionOf("dbc_item_set");
  std::vector<DbcExportRow> rows(int n) const {
    std::vector<DbcExportRow> out;
    for (int i = 1; i <= n; ++i) out.push_back(rowFor(definition.schema, i));
    return out;
  }
  fs::path target() const { return tmp_.path() / "ItemSet.dbc"; }
  test::TempDir tmp_{"dbc-export-files"};
  DbcExportUtil util_;
};

TEST_F(ExportFiles, WritesOverAnOldFileAndLeavesNothingBeside) {
  std::vector<DbcExportPhase> phases;
  util_.write(definition, tmp_.path().string(), rows(2), [&](DbcExportPhase p) { phases.push_back(p); });
  util_.write(definition, tmp_.path().string(), rows(3), [&](DbcExportPhase p) { phases.push_back(p); });
  EXPECT_EQ(phases.size(), 6u);
  EXPECT_EQ(phases[0], DbcExportPhase::writing);
  EXPECT_EQ(phases[1], DbcExportPhase::validating);
  EXPECT_EQ(phases[2], DbcExportPhase::committing);
  EXPECT_EQ(namesIn(tmp_.path()), std::vector<std::string>{"ItemSet.dbc"});
  const gravik::DbcLoader loader(target().string(), definition.schema.format);
  ASSERT_EQ(loader.header().recordCount, 3);
  EXPECT_EQ(loader.getRecord(2).getInt(0), 3);
  EXPECT_EQ(loader.getRecord(1).getString(1), "text 2");
}

TEST_F(ExportFiles, AFailedStepLeavesTheOldFileInPlace) {
  util_.write(definition, tmp_.path().string(), rows(2), {});
  const auto before = bytesOf(target());
  ASSERT_FALSE(before.empty());

  // A row that does not fit: nothing is touched.
  auto bad = rows(3);
  bad[2][0].second = quib::Value{std::string("not an id")};
  EXPECT_THROW(util_.write(definition, tmp_.path().string(), bad, {}), gravik::DbcFormatException);
  EXPECT_EQ(bytesOf(target()), before);

  // The new file cannot take the target's place: the old one is put back.
  util_.setRename([](const fs::path& from, const fs::path& to) {
    if (from.extension() == ".tmp") throw FileSystemException("rename refused: " + to.string());
    fs::rename(from, to);
  });
  try {
    util_.write(definition, tmp_.path().string(), rows(5), {});
    FAIL() << "the swap must fail";
  } catch (const FileSystemException& e) {
    EXPECT_NE(std::string(e.what()).find("rename refused"), std::string::npos);
  }
  EXPECT_EQ(bytesOf(target()), before);
  EXPECT_EQ(namesIn(tmp_.path()), std::vector<std::string>{"ItemSet.dbc"});

  // The old file cannot be moved aside: the target is unchanged too.
  util_.setRename([](const fs::path& from, const fs::path& to) {
    if (from.extension() == ".dbc") throw FileSystemException("busy");
    fs::rename(from, to);
  });
  EXPECT_THROW(util_.write(definition, tmp_.path().string(), rows(5), {}), FileSystemException);
  EXPECT_EQ(bytesOf(target()), before);
  EXPECT_EQ(namesIn(tmp_.path()), std::vector<std::string>{"ItemSet.dbc"});

  EXPECT_THROW(util_.write(definition, (tmp_.path() / "gone").string(), rows(1), {}), FileSystemException);
}

TEST(DbcExportRegistryTest, UnregisteredNamesAreRefusedAndCountsNeverFail) {
  DbcExportRegistry::Entries entries;
  entries.emplace_back("dbc_ok", DbcExportDelegate{[] { return std::int64_t{4}; },
                                                   [] { return std::vector<DbcExportRow>{}; }});
  entries.emplace_back("dbc_broken", DbcExportDelegate{[]() -> std::int64_t { throw StateError("no table"); },
                                                       [] { return std::vector<DbcExportRow>{}; }});
  const DbcExportRegistry registry(std::move(entries));
  EXPECT_EQ(registry.countRowsNow("dbc_ok").count, 4);
  const auto broken = registry.countRowsNow("dbc_broken");
  EXPECT_FALSE(broken.count);
  ASSERT_TRUE(broken.error);
  const auto missing = registry.countRowsNow("DBC_OK");
  ASSERT_TRUE(missing.error);
  try {
    std::rethrow_exception(missing.error);
  } catch (const StateError& e) {
    EXPECT_STREQ(e.what(), "unregistered DBC export table: DBC_OK");
  }
  QFuture<std::vector<DbcExportRow>> load = registry.loadRows("dbc_nope");
  ASSERT_TRUE(load.isFinished());
  EXPECT_THROW(load.waitForFinished(), StateError);
}

// A row loader whose tables are given in the test; a table named in `held`
// waits until the test releases it.
class ScriptedRows {
 public:
  std::map<std::string, std::vector<DbcExportRow>> tables;
  std::string failing;
  std::string held;
  std::shared_ptr<QPromise<std::vector<DbcExportRow>>> pending;

  DbcRowLoader loader() {
    return [this](const std::string& table) -> QFuture<std::vector<DbcExportRow>> {
      if (table == failing) return failedFuture<std::vector<DbcExportRow>>(std::make_exception_ptr(StateError("query failed")));
      if (table == held) {
        pending = std::make_shared<QPromise<std::vector<DbcExportRow>>>();
        pending->start();
        return pending->future();
      }
      return readyFuture(tables[table]);
    };
  }
};

class ExportLoop : public ExportFiles {
 protected:
  DbcSyncResult run(std::vector<const DbcDefinition*> definitions, const std::string& directory) {
    events_.clear();
    auto stream = sync_.exportTables(std::move(definitions), rows_.loader(), directory);
    bool closed = false;
    stream->listen([&](const DbcSyncProgress& e) { events_.push_back(e); }, [&] { closed = true; });
    EXPECT_TRUE(pumpUntil([&] { return closed; }));
    EXPECT_FALSE(sync_.isBusy());
    return std::get<DbcSyncResult>(events_.back());
  }
  std::vector<DbcSyncCount> counts() const {
    std::vector<DbcSyncCount> out;
    for (const auto& e : events_) {
      if (const auto* c = std::get_if<DbcSyncCount>(&e)) out.push_back(*c);
    }
    return out;
  }
  std::vector<std::string> statuses() const {
    std::vector<std::string> out;
    for (const auto& e : events_) {
      if (const auto* s = std::get_if<DbcSyncStatus>(&e)) out.push_back(s->message);
    }
    return out;
  }
  DbcSyncUtil sync_;
  ScriptedRows rows_;
  std::vector<DbcSyncProgress> events_;
};

TEST_F(ExportLoop, WritesSkipsAndRecordsFailuresTableByTable) {
  const auto& map = definitionOf("dbc_map");
  const auto& lock = definitionOf("dbc_lock");
  const auto& light = definitionOf("dbc_light");
  rows_.tables["dbc_item_set"] = rows(2);
  rows_.tables["dbc_map"] = {};
  rows_.failing = "dbc_lock";
  auto badLight = std::vector<DbcExportRow>{rowFor(light.schema, 1)};
  badLight[0].pop_back();
  rows_.tables["dbc_light"] = badLight;
  // An empty table leaves a file of its name as it was.
  test::touch(tmp_.path() / "Map.dbc");

  const auto result = run({&definition, &map, &lock, &light}, tmp_.path().string());
  EXPECT_EQ(result.operation, DbcSyncOperation::export_);
  EXPECT_EQ(result.written, 1);
  EXPECT_EQ(result.skipped, 1);
  EXPECT_FALSE(result.cancelled);
  ASSERT_EQ(result.errors.size(), 2u);
  EXPECT_EQ(result.errors[0].tableName, "dbc_lock");
  EXPECT_EQ(result.errors[0].fileName, "Lock.dbc");
  EXPECT_EQ(result.errors[0].stage, DbcSyncStage::reading);
  EXPECT_EQ(result.errors[0].message, "query failed");
  EXPECT_EQ(result.errors[1].stage, DbcSyncStage::writing);
  EXPECT_NE(result.errors[1].message.find("DbcFormatException: Light record 1 missing field"), std::string::npos)
      << result.errors[1].message;
  EXPECT_EQ(fs::file_size(tmp_.path() / "Map.dbc"), 0u);
  EXPECT_FALSE(fs::exists(tmp_.path() / "Light.dbc"));

  const auto c = counts();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0], (DbcSyncCount{"ItemSet.dbc", 1, 4, 2, 2}));
  EXPECT_EQ(c[1], (DbcSyncCount{"Map.dbc", 2, 4, 0, 0}));
  EXPECT_EQ(c[2], (DbcSyncCount{"Lock.dbc", 3, 4, 0, 0}));
  EXPECT_EQ(c[3], (DbcSyncCount{"Light.dbc", 4, 4, 1, 1}));
  const auto s = statuses();
  ASSERT_GE(s.size(), 4u);
  EXPECT_EQ(s[0], "正在读取 ItemSet.dbc...");
  EXPECT_EQ(s[1], "正在写入 ItemSet.dbc...");
  EXPECT_EQ(s[2], "正在验证 ItemSet.dbc...");
  EXPECT_EQ(s[3], "正在提交 ItemSet.dbc...");
}

TEST_F(ExportLoop, AMissingDirectoryEndsBeforeTheFirstTable) {
  const auto result = run({&definition}, (tmp_.path() / "nowhere").string());
  EXPECT_EQ(result.written, 0);
  EXPECT_EQ(result.skipped, 0);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0].stage, DbcSyncStage::preparing);
  EXPECT_FALSE(result.errors[0].tableName);
  EXPECT_EQ(result.errors[0].message,
            "输出目录不存在：" + (tmp_.path() / "nowhere").string() + "，请检查路径后重试");
  EXPECT_TRUE(counts().empty());
}

TEST_F(ExportLoop, ACancelWhileRowsLoadStopsBeforeThatTable) {
  const auto& map = definitionOf("dbc_map");
  rows_.tables["dbc_item_set"] = rows(2);
  rows_.held = "dbc_map";
  events_.clear();
  auto stream = sync_.exportTables({&definition, &map}, rows_.loader(), tmp_.path().string());
  bool closed = false;
  stream->listen([&](const DbcSyncProgress& e) { events_.push_back(e); }, [&] { closed = true; });
  ASSERT_TRUE(pumpUntil([&] { return rows_.pending != nullptr; }));
  // A second task is refused while this one runs.
  auto second = sync_.exportTables({&definition}, rows_.loader(), tmp_.path().string());
  std::vector<DbcSyncProgress> refused;
  second->listen([&](const DbcSyncProgress& e) { refused.push_back(e); });
  ASSERT_EQ(refused.size(), 1u);
  const auto& refusal = std::get<DbcSyncResult>(refused[0]);
  ASSERT_EQ(refusal.errors.size(), 1u);
  EXPECT_EQ(refusal.errors[0].message, "已有 DBC 任务正在运行");
  EXPECT_EQ(refusal.operation, DbcSyncOperation::export_);

  sync_.cancel();
  rows_.pending->addResult(rows(4));
  rows_.pending->finish();
  ASSERT_TRUE(pumpUntil([&] { return closed; }));
  const auto& result = std::get<DbcSyncResult>(events_.back());
  EXPECT_TRUE(result.cancelled);
  EXPECT_FALSE(result.success());
  EXPECT_EQ(result.written, 1);
  EXPECT_EQ(counts().size(), 1u);
  EXPECT_FALSE(fs::exists(tmp_.path() / "Map.dbc"));
  EXPECT_FALSE(sync_.isBusy());
}

// The next table's rows load while a file is written; a cancel then lets the
// write end and be counted, and the result waits for the load ahead, whose
// table is neither written nor counted.
TEST_F(ExportLoop, ACancelWhileAFileIsWrittenWaitsForTheRowsLoadingAhead) {
  const auto& map = definitionOf("dbc_map");
  rows_.tables["dbc_item_set"] = rows(2);
  rows_.held = "dbc_map";
  auto gate = std::make_shared<test::Gate>();
  auto renames = std::make_shared<std::atomic<int>>(0);
  sync_.exportUtil().setRename([gate, renames](const fs::path& from, const fs::path& to) {
    if (renames->fetch_add(1) == 0) gate->wait();
    fs::rename(from, to);
  });
  events_.clear();
  auto stream = sync_.exportTables({&definition, &map}, rows_.loader(), tmp_.path().string());
  bool closed = false;
  stream->listen([&](const DbcSyncProgress& e) { events_.push_back(e); }, [&] { closed = true; });
  ASSERT_TRUE(pumpUntil([&] { return renames->load() > 0; }));
  ASSERT_TRUE(pumpUntil([&] { return rows_.pending != nullptr; }));  // loading while ItemSet.dbc is written

  sync_.cancel();
  gate->open();
  ASSERT_TRUE(pumpUntil([&] { return counts().size() == 1; }));
  EXPECT_FALSE(closed);
  EXPECT_TRUE(sync_.isBusy());
  rows_.pending->addResult(rows(4));
  rows_.pending->finish();
  ASSERT_TRUE(pumpUntil([&] { return closed; }));
  const auto& result = std::get<DbcSyncResult>(events_.back());
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(result.written, 1);
  EXPECT_TRUE(result.errors.empty());
  EXPECT_EQ(counts().size(), 1u);
  EXPECT_EQ(counts()[0], (DbcSyncCount{"ItemSet.dbc", 1, 2, 2, 2}));
  for (const auto& status : statuses()) EXPECT_EQ(status.find("Map.dbc"), std::string::npos) << status;
  EXPECT_EQ(namesIn(tmp_.path()), std::vector<std::string>{"ItemSet.dbc"});
  EXPECT_FALSE(sync_.isBusy());
}

// The editor closing while a file is written: the engine goes while the write
// has moved the old file aside; the write ends on the writer it holds (the
// new file in place, nothing left beside), and what it posts afterwards (its
// end) is dropped, not delivered to the engine.
TEST_F(ExportFiles, AWriteGoesOnToItsEndWhenTheEngineGoesMeanwhile) {
  util_.write(definition, tmp_.path().string(), rows(2), {});
  auto gate = std::make_shared<test::Gate>();
  auto renames = std::make_shared<std::atomic<int>>(0);
  auto sync = std::make_unique<DbcSyncUtil>();
  sync->exportUtil().setRename([gate, renames](const fs::path& from, const fs::path& to) {
    if (renames->fetch_add(1) == 0) gate->wait();
    fs::rename(from, to);
  });
  const std::vector<DbcExportRow> fresh = rows(3);
  auto stream = sync->exportTables({&definition}, [fresh](const std::string&) { return readyFuture(fresh); },
                                   tmp_.path().string());
  ASSERT_TRUE(pumpUntil([&] { return renames->load() > 0; }));
  sync.reset();
  gate->open();
  ASSERT_TRUE(zelk::backgroundPool()->waitForDone(30000));
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(renames->load(), 2);
  EXPECT_EQ(namesIn(tmp_.path()), std::vector<std::string>{"ItemSet.dbc"});
  EXPECT_EQ(gravik::DbcLoader(target().string(), definition.schema.format).header().recordCount, 3);
  EXPECT_FALSE(stream->isClosed());
}

}  // namespace
}  // namespace zelk
