#include "infrastructure/dbc/dbc_import_worker.hpp"

#include <map>
#include <set>

#include "constant/dbc_definition.hpp"
#include "gravik/dbc/loader.hpp"
#include "infrastructure/dbc/dbc_failure_text.hpp"
#include "infrastructure/dbc/dbc_folder_scan.hpp"
#include "infrastructure/dbc/dbc_killable_driver.hpp"
#include "infrastructure/dbc/dbc_result_cells.hpp"
#include "infrastructure/dbc/dbc_side_tables.hpp"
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
    if (n > 1) side_ = std::make_unique<DbcSideTables>(createConnection(), control_);
    for (int i = 0; i < n; ++i) importOne(files, i);
    return true;
  }

  // Every table the side connection was asked to drop is gone, and so is a
  // staging table it made for a file the run did not reach; what failed there
  // is dropped here. Before the result, so nothing of the run outlasts it.
  void finishSide() noexcept {
    if (!side_) return;
    if (ahead_) side_->drop(ahead_->staging);
    ahead_.reset();
    for (const std::string& table : side_->drain()) dropQuietly(table);
    side_.reset();
  }

  // A connection of the worker, killed with the others by the main side.
  std::unique_ptr<quib::Quib> createConnection(DbcKillableDriver** driverOut = nullptr) {
    quib::MysqlConfig config;
    config.host = args_.host;
    config.port = args_.port;
    config.database = args_.database;
    config.username = args_.username;
    config.password = args_.password;
    config.secure = args_.useSsl;
    config.sslCa = args_.sslCa;
    config.sslVerifyIdentity = args_.sslVerifyIdentity;
    config.allowPublicKeyRetrieval = args_.allowPublicKeyRetrieval && !args_.useSsl;
    config.maxConnections = 10;
    config.connectTimeout = std::chrono::seconds(10);
    config.commandTimeout = args_.commandTimeout;
    config.allowLocalInfile = args_.localInfile;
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

  // The next file's staging table, made on the side connection meanwhile.
  void createAhead(const DbcScannedFile& file, int index) {
    if (!side_) return;
    const std::string staging = stagingName(file);
    std::string sql;
    try {
      sql = stagingSql(file, staging);
    } catch (...) {
      return;  // the file's own turn reports it
    }
    ahead_ = Ahead{index, staging, side_->create(std::move(sql))};
  }

  // The file's staging table: the one made ahead, or made here when there is
  // none or its create failed (the file's own create then says why).
  void createStaging(const DbcScannedFile& file, int index, const std::string& staging) {
    if (ahead_ && ahead_->index == index) {
      const Ahead ahead = *ahead_;
      ahead_.reset();
      try {
        ahead.created.get();
        return;
      } catch (...) {
        cancellationPoint();
        // Its reply may have been lost after the table was made.
        dropQuietly(staging);
      }
    }
    quib_->statement(stagingSql(file, staging));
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
      createStaging(file, i, staging);
      stagingPresent = true;
      if (i + 1 < n) createAhead(files[static_cast<std::size_t>(i) + 1], i + 1);
      rows = fill_.fill(*quib_, *driver_, file, staging, i, n);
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
      const auto check =
          quib_->select("select count(*) as total_rows, count(distinct `ID`) as distinct_ids from " + staging);
      const std::int64_t total = check.empty() ? -1 : dbcCountValue(check[0]["total_rows"]);
      if (total != rows) {
        throw RefusedInputException("row count mismatch: parsed " + std::to_string(rows) + " rows, wrote " +
                                        std::to_string(total) + " rows",
                                    "行数不一致：文件中读到 " + std::to_string(rows) + " 行，数据库中写入 " +
                                        std::to_string(total) + " 行，该文件未导入");
      }
      const std::int64_t distinct = dbcCountValue(check[0]["distinct_ids"]);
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

  // The replaced table goes on the side connection, while the next file is read.
  void dropBehind(const std::string& table) {
    if (side_) {
      side_->drop(table);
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

  struct Ahead {
    int index;
    std::string staging;
    std::shared_future<void> created;
  };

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
  std::unique_ptr<DbcSideTables> side_;  // with more than one file
  std::optional<Ahead> ahead_;           // the next file's staging table, asked of side_
};

}  // namespace

void runDbcImportWorker(const DbcImportWorkerArguments& arguments, DbcImportWorkerPort& port,
                        DbcImportControl& control) {
  ImportRun(arguments, port, control).run();
}

}  // namespace zelk
