#include "infrastructure/dbc/dbc_import_worker.hpp"

#include <algorithm>
#include <future>
#include <map>
#include <set>

#include "constant/dbc_definition.hpp"
#include "gravik/dbc/loader.hpp"
#include "infrastructure/dbc/dbc_failure_text.hpp"
#include "infrastructure/dbc/dbc_folder_scan.hpp"
#include "infrastructure/dbc/dbc_killable_driver.hpp"
#include "infrastructure/dbc/dbc_result_cells.hpp"
#include "infrastructure/dbc/dbc_side_lane.hpp"
#include "infrastructure/dbc/dbc_staging_fill.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/util/ascii_text.hpp"
#include "quib/query_builder/quib.hpp"
#include "quib_mysql/mysql_config.hpp"

namespace zelk {
namespace {

// "<registered table>__staging_<digits>" or "__backup_<digits>" of a job other than this one.
bool isLeftoverOfAnotherJob(const std::string& name, const std::string& jobId) {
  for (const char* marker : {"__staging_", "__backup_"}) {
    const auto at = name.find(marker);
    if (at == std::string::npos) continue;
    const std::string id = name.substr(at + std::string_view(marker).size());
    if (id == jobId || !isAsciiDigits(id)) return false;
    return dbcDefinitionByTable().find(name.substr(0, at)) != nullptr;
  }
  return false;
}

// One run; lives on the worker thread.
class ImportRun {
 public:
  ImportRun(const DbcImportWorkerArguments& arguments, DbcImportWorkerPort& port, DbcImportControl& control)
      : args_(arguments), port_(port), control_(control) {}

  void run() {
    port_.sendControl();
    try {
      if (mainSequence()) {
        finishSide();
        port_.sendResult(written_, skipped_, errors_, false);
      }
    } catch (const DbcImportCancelled&) {
      finishSide();
      port_.sendResult(written_, skipped_, errors_, true);
    } catch (...) {
      errors_.push_back(
          {std::nullopt, std::nullopt, stage_, "Worker 错误: " + dbcFailureText(std::current_exception())});
      finishSide();
      port_.sendResult(written_, skipped_, errors_, false);
    }
    closeConnection();
    gravik::DbcLoader::releaseBuffers();
  }

 private:

  // One file's work on a lane; the lane writes it before `done`, the worker
  // reads it after.
  struct Ahead {
    std::string staging;
    std::string sql;
    bool created = false;
    bool failed = false;
    std::optional<DbcStagingFill::Filled> filled;
    std::int64_t total = -1;
    std::int64_t distinct = -1;
    std::promise<void> done;
    std::shared_future<void> ready;
  };

  void cancellationPoint() const { control_.throwIfCancelled(); }

  // False when it has sent the result itself.
  bool mainSequence() {
    cancellationPoint();
    stage_ = "scanning";
    port_.sendStatus("scanning", "正在扫描 DBC 目录...", std::nullopt);
    const std::vector<DbcScannedFile> files = scanDbcDirectory(args_.directory);
    if (files.empty()) {
      errors_.push_back(
          {std::nullopt, std::nullopt, "scanning", "未在目录中找到需要的 DBC 文件。\n目录：" + args_.directory});
      port_.sendResult(0, 0, errors_, false);
      return false;
    }
    const int n = static_cast<int>(files.size());
    port_.sendCount("扫描完成", 0, n, 0, std::nullopt);
    cancellationPoint();
    stage_ = "preparing";
    quib_ = createConnection(&driver_);
    for (const auto& row : quib_->select("select table_name from information_schema.tables where table_schema = "
                                         "'zelk' and table_name like 'dbc_%'")) {
      existing_.insert(dbcTextAt(row, 0));
    }
    // Every table's columns in one query, read before any file is imported: the
    // scan gives each table one file at most, so a table is looked up once.
    for (const auto& row : quib_->select("select table_name, column_name from information_schema.columns where "
                                         "table_schema = 'zelk' and table_name like 'dbc_%'")) {
      columns_[dbcTextAt(row, 0)].insert(lowerAscii(dbcTextAt(row, 1)));
    }
    dropLeftovers();
    const int lanes = std::clamp(std::min(n - 1, args_.sideLanes), 0, DbcImportControl::kConnectionSlots - 1);
    for (int k = 0; k < lanes; ++k) {
      DbcKillableDriver* driver = nullptr;
      auto connection = createConnection(&driver);
      lanes_.push_back(std::make_unique<DbcSideLane>(std::move(connection), *driver, control_, k + 1));
    }
    for (int i = 0; i < n; ++i) importOne(files, i);
    return true;
  }

  // Every table a lane was asked to drop is gone, and so is every staging
  // table a lane made for a file the run did not reach; what failed there is
  // dropped here. Before the result, so nothing of the run outlasts it.
  void finishSide() noexcept {
    if (lanes_.empty()) return;
    std::vector<std::string> failed;
    for (auto& lane : lanes_) {
      for (std::string& table : lane->drain()) failed.push_back(std::move(table));
    }
    for (const auto& [index, ahead] : ahead_) {
      if (ahead->created) lanes_[static_cast<std::size_t>(index) % lanes_.size()]->drop(ahead->staging);
    }
    ahead_.clear();
    for (auto& lane : lanes_) {
      for (std::string& table : lane->drain()) failed.push_back(std::move(table));
    }
    for (const std::string& table : failed) dropQuietly(table);
    lanes_.clear();
  }

  // A connection of the worker, killed with the others by the main side.
  std::unique_ptr<quib::Quib> createConnection(DbcKillableDriver** driverOut = nullptr) {
    quib::MysqlConfig config = dbcWorkerConnectionConfig(args_);
    auto driver = std::make_shared<DbcKillableDriver>(std::move(config));
    if (driverOut) *driverOut = driver.get();
    control_.adopt(driver);
    return std::make_unique<quib::Quib>(driver);
  }

  void closeConnection() {
    if (!quib_) return;
    try {
      quib_->close();
    } catch (...) {
    }
    control_.release();
    quib_.reset();
    driver_ = nullptr;
  }

  // The server-side id of the connection the next statements use, so that a
  // kill can also end a statement the server is still waiting on.
  void rememberServerConnection() {
    try {
      const auto rows = quib_->select("select connection_id() as id");
      if (!rows.empty()) control_.setServerConnectionId(dbcCountValue(rows[0].values()[0]));
    } catch (...) {
      // The file's own steps report a broken connection.
    }
  }

  bool tableMatchesSchema(const std::string& table, const std::vector<DbcImportField>& fields) const {
    const auto found = columns_.find(table);
    if (found == columns_.end()) return false;
    const std::set<std::string>& columns = found->second;
    for (const auto& field : fields) {
      if (!columns.count(lowerAscii(field.name))) return false;
    }
    return true;
  }

  // A run that was killed leaves its staging (and rarely its backup) tables
  // behind; they are ours by name, so the next run clears them first.
  void dropLeftovers() {
    std::vector<std::string> leftovers;
    for (const std::string& name : existing_) {
      if (isLeftoverOfAnotherJob(name, args_.jobId)) leftovers.push_back(name);
    }
    for (const std::string& name : leftovers) {
      dropQuietly("zelk." + name);
      existing_.erase(name);
    }
  }

  void dropQuietly(const std::string& table) {
    try {
      quib_->statement("drop table if exists " + table);
    } catch (...) {
    }
  }

  // The staging table's create statement; one of the import's layout unless
  // the table is there with every column the file has.
  std::string stagingSql(const DbcScannedFile& file, const std::string& staging) const {
    const std::string table = file.tableName.substr(5);
    if (existing_.count(table) && tableMatchesSchema(table, file.fields)) {
      return "create table " + staging + " like " + file.tableName;
    }
    return createTableSql(staging, file.fields);
  }

  std::string stagingName(const DbcScannedFile& file) const { return file.tableName + "__staging_" + args_.jobId; }

  // The files after the one in hand, up to one a lane, are made and (when one
  // statement fills them) filled and counted on the lanes meanwhile.
  void startAhead(const std::vector<DbcScannedFile>& files, int current) {
    if (lanes_.empty()) return;
    const int last = std::min(static_cast<int>(files.size()) - 1, current + static_cast<int>(lanes_.size()));
    for (int j = std::max(current + 1, nextAhead_); j <= last; ++j) {
      nextAhead_ = j + 1;
      const DbcScannedFile& file = files[static_cast<std::size_t>(j)];
      auto ahead = std::make_shared<Ahead>();
      ahead->staging = stagingName(file);
      try {
        ahead->sql = stagingSql(file, ahead->staging);
      } catch (...) {
        continue;  // the file's own turn reports it
      }
      ahead->ready = ahead->done.get_future().share();
      ahead_[j] = ahead;
      DbcSideLane& lane = *lanes_[static_cast<std::size_t>(j) % lanes_.size()];
      // The file by value: a cancel unwinds the scan's list before the lanes are drained.
      lane.post([this, &lane, file, ahead] { fillAhead(lane, file, *ahead); });
    }
  }

  // On the lane's thread. Whatever fails leaves the file to the worker.
  void fillAhead(DbcSideLane& lane, const DbcScannedFile& file, Ahead& ahead) {
    try {
      if (!control_.cancelRequested()) {
        quib::Quib& quib = lane.connection();
        quib.statement(ahead.sql);
        ahead.created = true;
        ahead.filled = fill_.fillAhead(quib, lane.driver(), file, ahead.staging);
        if (ahead.filled && ahead.filled->rows > 0) {
          const auto check = quib.select("select count(*) as total_rows, count(distinct `ID`) as distinct_ids from " +
                                         ahead.staging);
          if (!check.empty()) {
            ahead.total = dbcCountValue(check[0]["total_rows"]);
            ahead.distinct = dbcCountValue(check[0]["distinct_ids"]);
          }
        }
      }
    } catch (...) {
      lane.forgetConnection();
      ahead.failed = true;
    }
    ahead.done.set_value();
  }

  // The file's work from its lane, or nullptr; waits for it.
  std::shared_ptr<Ahead> takeAhead(int index) {
    const auto found = ahead_.find(index);
    if (found == ahead_.end()) return nullptr;
    std::shared_ptr<Ahead> ahead = found->second;
    ahead_.erase(found);
    ahead->ready.wait();
    return ahead;
  }

  void importOne(const std::vector<DbcScannedFile>& files, int i) {
    const DbcScannedFile& file = files[static_cast<std::size_t>(i)];
    const int n = static_cast<int>(files.size());
    cancellationPoint();
    stage_ = "reading";
    const std::string fileName = file.name + ".dbc";
    port_.sendStatus("reading", "正在处理 " + fileName + "...", fileName);
    const std::string table = file.tableName.substr(5);
    const std::string staging = stagingName(file);
    const std::string backup = file.tableName + "__backup_" + args_.jobId;
    rememberServerConnection();
    const bool exists = existing_.count(table) != 0;

    std::string fileStage = "writing";
    long long rows = 0;
    bool stagingPresent = false;
    try {
      port_.sendStatus("writing", "正在准备 " + fileName + " 导入表...", fileName);
      const std::shared_ptr<Ahead> ahead = takeAhead(i);
      const bool useAhead = ahead && ahead->created && !ahead->failed;
      if (!useAhead) {
        if (ahead && ahead->created) {
          stagingPresent = true;
          dropQuietly(staging);
        }
        quib_->statement(stagingSql(file, staging));
      }
      stagingPresent = true;
      // Until the first fill has shown how the server takes rows, the lanes could only make tables.
      if (fill_.modeKnown()) startAhead(files, i);
      if (useAhead && ahead->filled) {
        // What fill() reports of one statement.
        rows = ahead->filled->rows;
        if (ahead->filled->recordCount > 0) {
          cancellationPoint();
          port_.sendCount(fileName, i, n, rows, ahead->filled->recordCount);
        }
      } else {
        rows = fill_.fill(*quib_, *driver_, file, staging, i, n);
        startAhead(files, i);
      }
      cancellationPoint();
      if (rows == 0) {
        port_.sendCount(fileName, i + 1, n, 0, 0);
        dropQuietly(staging);
        stagingPresent = false;
        ++skipped_;
        port_.sendSkipped(fileName);
        return;
      }
      fileStage = "validating";
      port_.sendStatus("validating", "正在验证 " + fileName + "...", fileName);
      // The rows written and their distinct IDs in one pass over the staging table.
      std::int64_t total = -1;
      std::int64_t distinct = -1;
      if (useAhead && ahead->filled) {
        total = ahead->total;
        distinct = ahead->distinct;
      } else {
        const auto check =
            quib_->select("select count(*) as total_rows, count(distinct `ID`) as distinct_ids from " + staging);
        if (!check.empty()) {
          total = dbcCountValue(check[0]["total_rows"]);
          distinct = dbcCountValue(check[0]["distinct_ids"]);
        }
      }
      if (total != rows) {
        throw RefusedInputException("row count mismatch: parsed " + std::to_string(rows) + " rows, wrote " +
                                        std::to_string(total) + " rows",
                                    "行数不一致：文件中读到 " + std::to_string(rows) + " 行，数据库中写入 " +
                                        std::to_string(total) + " 行，该文件未导入");
      }
      if (total != distinct) throw DuplicateKeyException("import data contains duplicate IDs");
      cancellationPoint();
      fileStage = "committing";
      port_.sendStatus("committing", "正在提交 " + fileName + "...", fileName);
      if (exists) {
        quib_->statement("rename table " + file.tableName + " to " + backup + ", " + staging + " to " + file.tableName);
        stagingPresent = false;
        dropBehind(backup);
      } else {
        quib_->statement("rename table " + staging + " to " + file.tableName);
        stagingPresent = false;
      }
      existing_.insert(table);
      ++written_;
    } catch (...) {
      const std::exception_ptr error = std::current_exception();
      if (stagingPresent) dropQuietly(staging);
      if (causedByCancel(error)) throw DbcImportCancelled();
      errors_.push_back({table, fileName, fileStage, dbcFailureText(error)});
    }
    if (rows > 0) {
      port_.sendCount(fileName, i + 1, n, rows, rows);
    } else {
      port_.sendCount(fileName, i + 1, n, 0, std::nullopt);
    }
  }

  // The replaced table goes on a lane, while the next file is read.
  void dropBehind(const std::string& table) {
    if (!lanes_.empty()) {
      lanes_[static_cast<std::size_t>(dropTurn_++) % lanes_.size()]->drop(table);
    } else {
      dropQuietly(table);
    }
  }

  static std::string createTableSql(const std::string& name, const std::vector<DbcImportField>& fields) {
    if (fields.empty()) {
      throw RefusedInputException(name + " has no importable fields", "表 " + name + " 没有可导入的字段，该文件未导入");
    }
    std::string columns;
    for (const auto& field : fields) {
      if (!columns.empty()) columns += ",\n  ";
      columns += "`" + field.name + "` " + field.sqlType;
    }
    return "create table " + name + " (\n  " + columns + "\n) engine=innodb default charset=utf8mb4";
  }

  const DbcImportWorkerArguments& args_;
  DbcImportWorkerPort& port_;
  DbcImportControl& control_;
  std::vector<DbcWorkerError> errors_;
  int written_ = 0;
  int skipped_ = 0;
  std::string stage_ = "preparing";
  std::set<std::string> existing_;
  std::map<std::string, std::set<std::string>> columns_;  // lower-case column names of each table at the start
  std::unique_ptr<quib::Quib> quib_;
  DbcKillableDriver* driver_ = nullptr;  // quib_'s
  DbcStagingFill fill_{port_, control_, args_.localInfile};
  std::vector<std::unique_ptr<DbcSideLane>> lanes_;   // with more than one file
  std::map<int, std::shared_ptr<Ahead>> ahead_;       // by file index, given to lanes_
  int nextAhead_ = 0;
  int dropTurn_ = 0;
};

}  // namespace

quib::MysqlConfig dbcWorkerConnectionConfig(const DbcImportWorkerArguments& arguments) {
  quib::MysqlConfig config = arguments.connection;
  config.allowPublicKeyRetrieval = config.allowPublicKeyRetrieval && !config.secure;
  config.commandTimeout = arguments.commandTimeout;
  config.allowLocalInfile = arguments.localInfile;
  // The editor's session mode is not the worker's: its loads run in the server's own.
  config.sqlMode.clear();
  return config;
}

void runDbcImportWorker(const DbcImportWorkerArguments& arguments, DbcImportWorkerPort& port,
                        DbcImportControl& control) {
  ImportRun(arguments, port, control).run();
}

}  // namespace zelk
