#include "infrastructure/dbc/dbc_import_worker.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <typeinfo>

#include "constant/dbc_definition.hpp"
#include "infrastructure/dbc/dbc_row_values.hpp"
#include "gravik/dbc/exception.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/user_text_errors.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/query_builder/quib.hpp"
#include "quib/quib_exception.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "quib_mysql/mysql_driver.hpp"

namespace zelk {
namespace {

constexpr std::size_t kBatchLimit = 1048576;
constexpr long long kPayloadCap = 536870912;

// Raised at the cancellation points; not a failure.
class ImportCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "import cancelled"; }
};

// The worker's connection: refuses every call once the main side killed it,
// so nothing reconnects behind the kill.
class KillableDriver final : public quib::DatabaseDriver {
 public:
  explicit KillableDriver(quib::MysqlConfig config) : inner_(std::make_shared<quib::MysqlDriver>(std::move(config))) {}

  std::vector<quib::QuibResult> select(const std::string& sql, const std::vector<quib::Value>& b) override {
    check();
    return inner_->select(sql, b);
  }
  void statement(const std::string& sql, const std::vector<quib::Value>& b) override {
    check();
    inner_->statement(sql, b);
  }
  std::int64_t affectingStatement(const std::string& sql, const std::vector<quib::Value>& b) override {
    check();
    return inner_->affectingStatement(sql, b);
  }
  void transaction(const std::function<void()>& callback) override {
    check();
    inner_->transaction(callback);
  }
  const void* openTransaction() const override { return inner_->openTransaction(); }
  void close() override {
    killed_.store(true);
    inner_->close();
  }
  quib::MysqlOkPacket loadLocalInfile(const std::string& sql, const std::string& fileName,
                                      const quib::MysqlLocalInfileSource& source) {
    check();
    return inner_->loadLocalInfile(sql, fileName, source);
  }

 private:
  void check() const {
    if (killed_.load()) throw quib::QuibException("connection closed");
  }
  std::shared_ptr<quib::MysqlDriver> inner_;
  std::atomic<bool> killed_{false};
};

struct FieldEntry {
  int index;
  std::string name;
  std::string sqlType;
  gravik::FieldType type;
};

struct ScannedFile {
  std::vector<FieldEntry> fields;
  std::string format;
  std::string name;
  std::string path;
  std::string tableName;  // "zelk.<table>"
};

const char* sqlType(gravik::FieldType type) {
  using gravik::FieldType;
  switch (type) {
    case FieldType::id:
      return "int not null primary key";
    case FieldType::int32:
      return "int";
    case FieldType::uint32:
      return "int unsigned";
    case FieldType::int64:
      return "bigint";
    case FieldType::uint64:
      return "bigint unsigned";
    case FieldType::int16:
      return "smallint";
    case FieldType::uint16:
      return "smallint unsigned";
    case FieldType::int8:
      return "tinyint";
    case FieldType::uint8:
      return "tinyint unsigned";
    case FieldType::float_:
      return "float";
    case FieldType::string:
      return "text";
    case FieldType::boolean:
      return "tinyint(1)";
    case FieldType::sort:
      return "int";
    case FieldType::unused:
    case FieldType::unusedByte:
      break;
  }
  return "int";
}

// "<registered table>__staging_<digits>" or "__backup_<digits>" of a job other than this one.
bool isLeftoverOfAnotherJob(const std::string& name, const std::string& jobId) {
  for (const char* marker : {"__staging_", "__backup_"}) {
    const auto at = name.find(marker);
    if (at == std::string::npos) continue;
    const std::string id = name.substr(at + std::strlen(marker));
    const bool digits = std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    if (id.empty() || id == jobId || !digits) return false;
    return dbcDefinitionByTable().find(name.substr(0, at)) != nullptr;
  }
  return false;
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string failureText(const std::exception& e);

// The first failure under the driver's wrappers that is not the driver's own:
// a refusal, a path failure, a reader failure; none otherwise.
std::exception_ptr ownFailureUnder(const quib::QuibException& wrapper) {
  std::exception_ptr current = wrapper.cause();
  for (int depth = 0; current && depth < 16; ++depth) {
    try {
      std::rethrow_exception(current);
    } catch (const quib::QuibException& e) {
      current = e.cause();
    } catch (const ZelkException&) {
      return current;
    } catch (const FileSystemException&) {
      return current;
    } catch (const gravik::DbcException&) {
      return current;
    } catch (...) {
      return nullptr;
    }
  }
  return nullptr;
}

// The user's text of a failure: the database's in Chinese (its own text as
// detail), a refusal's own sentence, a reader failure in Chinese with the
// reader's text as detail. Anything else keeps its text.
std::string failureText(const std::exception& e) {
  if (MysqlErrorUtil::isDuplicateEntry(e)) {
    const auto server = MysqlErrorUtil::serverError(e);
    return "文件中有键值重复的记录，该文件未导入（详情：" + (server ? server->text : std::string(e.what())) + "）";
  }
  if (const auto* wrapper = dynamic_cast<const quib::QuibException*>(&e)) {
    // A failure of the worker's own steps inside a transaction arrives wrapped by the driver.
    if (!MysqlErrorUtil::serverError(e) && !MysqlErrorUtil::linkFailure(e)) {
      if (const std::exception_ptr cause = ownFailureUnder(*wrapper)) {
        try {
          std::rethrow_exception(cause);
        } catch (const std::exception& inner) {
          return failureText(inner);
        }
      }
    }
    return zelkErrorMessage(e);
  }
  if (const auto* refused = dynamic_cast<const RefusedInputException*>(&e)) return refused->userText();
  if (const auto* path = dynamic_cast<const PathFailureException*>(&e)) return path->userText();
  if (dynamic_cast<const DuplicateKeyException*>(&e)) return "文件中有重复的 ID，该文件未导入";
  if (dynamic_cast<const gravik::DbcException*>(&e)) {
    return "DBC 文件无法读取或写入，文件可能已损坏或不是本版本的格式（详情：" + std::string(e.what()) + "）";
  }
  // The application's own failures read as they are worded.
  if (dynamic_cast<const ZelkException*>(&e) || dynamic_cast<const StateError*>(&e) ||
      dynamic_cast<const FileSystemException*>(&e) || dynamic_cast<const FormatException*>(&e)) {
    return e.what();
  }
  const std::string text = e.what();
  const bool chinese =
      std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (chinese) return text;
  // Anything else (a reader's or the system's failure): Chinese first, its own text as detail.
  return "DBC 数据处理失败，请检查 DBC 文件和数据库后重试（详情：" + text + "）";
}

// Whether the failure or one of the causes the driver's exceptions carry matches.
bool anyCause(const std::exception_ptr& error, const std::function<bool(const std::exception&)>& match) {
  std::exception_ptr current = error;
  for (int depth = 0; current && depth < 16; ++depth) {
    try {
      std::rethrow_exception(current);
    } catch (const quib::QuibException& e) {
      if (match(e)) return true;
      current = e.cause();
    } catch (const std::exception& e) {
      return match(e);
    } catch (...) {
      return false;
    }
  }
  return false;
}

bool causedByCancel(const std::exception_ptr& error) {
  return anyCause(error, [](const std::exception& e) { return dynamic_cast<const ImportCancelled*>(&e) != nullptr; });
}

// The server will not take LOAD DATA LOCAL: switched off on its side
// (1148, MySQL's 3948) or the connection lacks the capability (4166).
bool localInfileRefused(const std::exception_ptr& error) {
  return anyCause(error, [](const std::exception& e) {
    const auto* server = dynamic_cast<const quib::MysqlServerException*>(&e);
    return server && (server->errorCode() == 1148 || server->errorCode() == 4166 || server->errorCode() == 3948);
  });
}

// The name our LOAD DATA LOCAL statements give; the only one the client answers.
constexpr const char* kLocalFileName = "zelk_dbc_import.tsv";

std::string columnList(const std::vector<FieldEntry>& fields) {
  std::string out;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k) out += ", ";
    out += "`" + fields[k].name + "`";
  }
  return out;
}

[[noreturn]] void rowTooLarge(const std::string& fileName, std::int64_t r) {
  throw RefusedInputException(fileName + " record " + std::to_string(r + 1) + " exceeds the 1 MiB import batch limit",
                              "第 " + std::to_string(r + 1) + " 条记录超过单次导入 1 MiB 的上限，该文件未导入");
}

std::vector<ScannedFile> scanDirectory(const std::string& directory) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(directory, ec)) {
    throw PathFailureException("directory does not exist: " + directory,
                               "DBC 目录不存在：" + directory + "，请检查路径后重试");
  }
  std::vector<std::pair<const DbcDefinition*, std::string>> kept;
  for (const auto& entry : fs::directory_iterator(directory)) {
    std::error_code statError;
    if (!entry.is_regular_file(statError)) continue;  // follows links; subdirectories are skipped
    const std::string base = entry.path().filename().string();
    const std::string key = lower(base);
    if (!key.ends_with(".dbc")) continue;
    const DbcDefinition* definition = dbcDefinitionByFileName().find(key);
    if (!definition) continue;
    for (const auto& [other, path] : kept) {
      if (other == definition) {
        throw ValidationException("multiple files match " + definition->fileName() + " in the directory");
      }
    }
    kept.emplace_back(definition, entry.path().string());
  }
  std::vector<ScannedFile> files;
  for (const auto& [definition, path] : kept) {
    ScannedFile file;
    for (const auto& field : definition->schema.fields) {
      if (field.type == gravik::FieldType::unused || field.type == gravik::FieldType::unusedByte) continue;
      file.fields.push_back(FieldEntry{field.index, field.name, sqlType(field.type), field.type});
    }
    file.format = definition->schema.format;
    file.name = definition->schema.name;
    file.path = path;
    file.tableName = "zelk." + definition->tableName;
    files.push_back(std::move(file));
  }
  std::sort(files.begin(), files.end(), [](const ScannedFile& a, const ScannedFile& b) { return a.name < b.name; });
  return files;
}

std::int64_t countValue(const quib::Value& value) {
  if (const auto* v = std::get_if<std::int64_t>(&value)) return *v;
  if (const auto* v = std::get_if<std::uint64_t>(&value)) return static_cast<std::int64_t>(*v);
  if (const auto* v = std::get_if<double>(&value)) return static_cast<std::int64_t>(*v);
  if (const auto* v = std::get_if<float>(&value)) return static_cast<std::int64_t>(*v);
  if (const auto* v = std::get_if<std::string>(&value)) {
    std::int64_t out = 0;
    const auto r = std::from_chars(v->data(), v->data() + v->size(), out);
    if (r.ec == std::errc() && r.ptr == v->data() + v->size()) return out;
  }
  return -1;
}

std::string firstTextAt(const quib::QuibResult& row, std::size_t column) {
  if (row.size() <= column) return {};
  const auto& value = row.values()[column];
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* b = std::get_if<quib::Bytes>(&value)) return std::string(b->begin(), b->end());
  return {};
}

std::string firstText(const quib::QuibResult& row) { return firstTextAt(row, 0); }

// One run; lives on the worker thread.
class ImportRun {
 public:
  ImportRun(const DbcImportWorkerArguments& arguments, DbcImportWorkerPort& port, DbcImportControl& control)
      : args_(arguments), port_(port), control_(control) {}

  void run() {
    port_.sendControl();
    try {
      mainSequence();
    } catch (const ImportCancelled&) {
      port_.sendResult(written_, skipped_, errors_, true);
    } catch (...) {
      errors_.push_back(
          {std::nullopt, std::nullopt, stage_, "Worker 错误: " + dbcFailureText(std::current_exception())});
      port_.sendResult(written_, skipped_, errors_, false);
    }
    closeConnection();
    gravik::DbcLoader::releaseBuffers();
  }

 private:
  void cancellationPoint() const {
    if (control_.cancelRequested()) throw ImportCancelled();
  }

  void mainSequence() {
    cancellationPoint();
    stage_ = "scanning";
    port_.sendStatus("scanning", "正在扫描 DBC 目录...", std::nullopt);
    const std::vector<ScannedFile> files = scanDirectory(args_.directory);
    if (files.empty()) {
      errors_.push_back(
          {std::nullopt, std::nullopt, "scanning", "未在目录中找到需要的 DBC 文件。\n目录：" + args_.directory});
      port_.sendResult(0, 0, errors_, false);
      return;
    }
    const int n = static_cast<int>(files.size());
    port_.sendCount("扫描完成", 0, n, 0, std::nullopt);
    cancellationPoint();
    stage_ = "preparing";
    quib_ = createConnection();
    for (const auto& row : quib_->select("select table_name from information_schema.tables where table_schema = "
                                         "'zelk' and table_name like 'dbc_%'")) {
      existing_.insert(firstText(row));
    }
    dropLeftovers();
    for (int i = 0; i < n; ++i) importOne(files[static_cast<std::size_t>(i)], i, n);
    port_.sendResult(written_, skipped_, errors_, false);
  }

  std::unique_ptr<quib::Quib> createConnection() {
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
    auto driver = std::make_shared<KillableDriver>(std::move(config));
    driver_ = driver.get();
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
      if (!rows.empty()) control_.setServerConnectionId(countValue(rows[0].values()[0]));
    } catch (...) {
      // The file's own steps report a broken connection.
    }
  }

  bool tableMatchesSchema(const std::string& table, const std::vector<FieldEntry>& fields) {
    std::set<std::string> columns;
    for (const auto& row : quib_->select("select column_name from information_schema.columns where table_schema = "
                                         "'zelk' and table_name = ?",
                                         {quib::Value(table)})) {
      columns.insert(lower(firstText(row)));
    }
    for (const auto& field : fields) {
      if (!columns.count(lower(field.name))) return false;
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

  void importOne(const ScannedFile& file, int i, int n) {
    cancellationPoint();
    stage_ = "reading";
    const std::string fileName = file.name + ".dbc";
    port_.sendStatus("reading", "正在处理 " + fileName + "...", fileName);
    const std::string table = file.tableName.substr(5);
    const std::string staging = file.tableName + "__staging_" + args_.jobId;
    const std::string backup = file.tableName + "__backup_" + args_.jobId;
    rememberServerConnection();
    const bool exists = existing_.count(table) != 0;
    bool compatible = false;
    if (exists) {
      try {
        compatible = tableMatchesSchema(table, file.fields);
      } catch (...) {
        closeConnection();
        quib_ = createConnection();
        compatible = false;
      }
    }

    std::string fileStage = "writing";
    long long rows = 0;
    bool stagingPresent = false;
    try {
      port_.sendStatus("writing", "正在准备 " + fileName + " 导入表...", fileName);
      if (exists && compatible) {
        quib_->statement("create table " + staging + " like " + file.tableName);
      } else {
        createTable(staging, file.fields);
      }
      stagingPresent = true;
      rows = fillStaging(file, staging, i, n);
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
      const std::int64_t count = quib_->table(staging).count();
      if (count != rows) {
        throw RefusedInputException("row count mismatch: parsed " + std::to_string(rows) + " rows, wrote " +
                                        std::to_string(count) + " rows",
                                    "行数不一致：文件中读到 " + std::to_string(rows) + " 行，数据库中写入 " +
                                        std::to_string(count) + " 行，该文件未导入");
      }
      const auto check =
          quib_->select("select count(*) as total_rows, count(distinct `ID`) as distinct_ids from " + staging);
      const std::int64_t total = check.empty() ? -1 : countValue(check[0]["total_rows"]);
      const std::int64_t distinct = check.empty() ? -2 : countValue(check[0]["distinct_ids"]);
      if (check.empty() || total != distinct) throw DuplicateKeyException("import data contains duplicate IDs");
      cancellationPoint();
      fileStage = "committing";
      port_.sendStatus("committing", "正在提交 " + fileName + "...", fileName);
      if (exists) {
        quib_->statement("rename table " + file.tableName + " to " + backup + ", " + staging + " to " + file.tableName);
        stagingPresent = false;
        dropQuietly(backup);
      } else {
        quib_->statement("rename table " + staging + " to " + file.tableName);
        stagingPresent = false;
      }
      existing_.insert(table);
      ++written_;
    } catch (...) {
      const std::exception_ptr error = std::current_exception();
      if (stagingPresent) dropQuietly(staging);
      if (causedByCancel(error)) throw ImportCancelled();
      errors_.push_back({table, fileName, fileStage, dbcFailureText(error)});
    }
    if (rows > 0) {
      port_.sendCount(fileName, i + 1, n, rows, rows);
    } else {
      port_.sendCount(fileName, i + 1, n, 0, std::nullopt);
    }
  }

  void createTable(const std::string& name, const std::vector<FieldEntry>& fields) {
    if (fields.empty()) {
      throw RefusedInputException(name + " has no importable fields", "表 " + name + " 没有可导入的字段，该文件未导入");
    }
    std::string columns;
    for (const auto& field : fields) {
      if (!columns.empty()) columns += ",\n  ";
      columns += "`" + field.name + "` " + field.sqlType;
    }
    quib_->statement("create table " + name + " (\n  " + columns + "\n) engine=innodb default charset=utf8mb4");
  }

  long long importFile(const ScannedFile& file, const std::string& staging, int i, int n) {
    assertDbcPayloadSafe(file.path);
    const gravik::DbcLoader loader(file.path, file.format);
    const std::int64_t recordCount = loader.header().recordCount;
    if (recordCount == 0) return 0;
    const std::string fileName = file.name + ".dbc";
    const std::string prefix = "insert into " + staging + " (" + columnList(file.fields) + ") values ";
    std::string sql;
    sql.reserve(kBatchLimit + 1);
    sql = prefix;
    long long pending = 0;
    long long inserted = 0;
    std::string row;
    auto flush = [&] {
      if (pending == 0) return;
      quib_->statement(sql);
      inserted += pending;
      pending = 0;
      sql.assign(prefix);
      port_.sendCount(fileName, i, n, inserted, recordCount);
    };
    for (std::int64_t r = 0; r < recordCount; ++r) {
      cancellationPoint();
      const gravik::DbcRecord record = loader.getRecord(r);
      row.clear();
      row.push_back('(');
      for (std::size_t k = 0; k < file.fields.size(); ++k) {
        if (k) row.push_back(',');
        appendDbcValue(row, record, file.fields[k].index, file.fields[k].type, DbcRowForm::insert);
      }
      row.push_back(')');
      if (prefix.size() + row.size() > kBatchLimit) rowTooLarge(fileName, r);
      if (pending > 0 && sql.size() + 1 + row.size() > kBatchLimit) {
        flush();
        cancellationPoint();
      }
      if (pending > 0) sql.push_back(',');
      sql.append(row);
      ++pending;
    }
    flush();
    return inserted;
  }

  // The same rows streamed as the one file of a LOAD DATA LOCAL statement:
  // a chunk of about one batch per call, each reported as sent, with the
  // cancellation checked before every record.
  long long loadFile(const ScannedFile& file, const std::string& staging, int i, int n) {
    assertDbcPayloadSafe(file.path);
    const gravik::DbcLoader loader(file.path, file.format);
    const std::int64_t recordCount = loader.header().recordCount;
    if (recordCount == 0) return 0;
    const std::string fileName = file.name + ".dbc";
    const std::string sql = std::string("load data local infile '") + kLocalFileName + "' into table " + staging +
                            " character set utf8mb4 fields terminated by '\\t' escaped by '\\\\' lines terminated "
                            "by '\\n' (" + columnList(file.fields) + ")";
    std::int64_t r = 0;
    auto source = [&](std::string& out) {
      const std::size_t start = out.size();
      while (r < recordCount && out.size() - start < kBatchLimit) {
        cancellationPoint();
        const gravik::DbcRecord record = loader.getRecord(r);
        const std::size_t rowStart = out.size();
        for (std::size_t k = 0; k < file.fields.size(); ++k) {
          if (k) out.push_back('\t');
          appendDbcValue(out, record, file.fields[k].index, file.fields[k].type, DbcRowForm::loadData);
        }
        out.push_back('\n');
        if (out.size() - rowStart > kBatchLimit) rowTooLarge(fileName, r);
        ++r;
      }
      port_.sendCount(fileName, i, n, r, recordCount);
      return r < recordCount;
    };
    const quib::MysqlOkPacket ok = driver_->loadLocalInfile(sql, kLocalFileName, source);
    // LOCAL makes the server skip a duplicate or bend a value with a warning
    // where an INSERT fails: the first warning fails the file.
    if (ok.warnings > 0) {
      const auto rows = quib_->select("show warnings limit 1");
      std::string text = "LOAD DATA warning";
      std::string userText = "数据库在载入数据时给出警告，该文件未导入";
      if (!rows.empty() && rows[0].size() >= 3) {
        const std::int64_t code = countValue(rows[0].values()[1]);
        const std::string message = firstTextAt(rows[0], 2);
        text = "[" + std::to_string(code) + "] " + message;
        userText = code == 1062 ? "文件中有键值重复的记录，该文件未导入（详情：" + message + "）"
                                : userText + "（详情：" + text + "）";
      }
      throw RefusedInputException(fileName + ": " + text, userText);
    }
    return r;
  }

  // Fills the staging table in one transaction: by LOAD DATA LOCAL until the
  // server refuses it, then (for the rest of the run) by INSERT batches.
  long long fillStaging(const ScannedFile& file, const std::string& staging, int i, int n) {
    long long rows = 0;
    if (localInfile_) {
      try {
        quib_->transaction([&] { rows = loadFile(file, staging, i, n); });
        return rows;
      } catch (...) {
        if (!localInfileRefused(std::current_exception())) throw;
        localInfile_ = false;
        // Nothing of the refused statement may stay behind.
        quib_->statement("truncate table " + staging);
        rows = 0;
      }
    }
    quib_->transaction([&] { rows = importFile(file, staging, i, n); });
    return rows;
  }

  const DbcImportWorkerArguments& args_;
  DbcImportWorkerPort& port_;
  DbcImportControl& control_;
  std::vector<DbcWorkerError> errors_;
  int written_ = 0;
  int skipped_ = 0;
  std::string stage_ = "preparing";
  std::set<std::string> existing_;
  std::unique_ptr<quib::Quib> quib_;
  KillableDriver* driver_ = nullptr;  // quib_'s
  bool localInfile_ = args_.localInfile;
};

}  // namespace

void DbcImportControl::kill() {
  cancel();
  std::shared_ptr<quib::DatabaseDriver> driver;
  {
    std::lock_guard lock(mutex_);
    killed_.store(true);
    driver = driver_;
  }
  if (driver) driver->close();
}

void DbcImportControl::adopt(std::shared_ptr<quib::DatabaseDriver> driver) {
  bool closeNow;
  {
    std::lock_guard lock(mutex_);
    driver_ = driver;
    closeNow = killed_.load();
  }
  if (closeNow) driver->close();
}

void DbcImportControl::release() {
  std::lock_guard lock(mutex_);
  driver_.reset();
}

void runDbcImportWorker(const DbcImportWorkerArguments& arguments, DbcImportWorkerPort& port,
                        DbcImportControl& control) {
  ImportRun(arguments, port, control).run();
}

void assertDbcPayloadSafe(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;  // the reader reports what cannot be opened
  unsigned char head[20];
  in.read(reinterpret_cast<char*>(head), sizeof head);
  if (in.gcount() < 20) return;
  auto i32 = [&](int at) {
    std::uint32_t v = static_cast<std::uint32_t>(head[at]) | static_cast<std::uint32_t>(head[at + 1]) << 8 |
                      static_cast<std::uint32_t>(head[at + 2]) << 16 | static_cast<std::uint32_t>(head[at + 3]) << 24;
    return static_cast<long long>(static_cast<std::int32_t>(v));
  };
  const long long records = i32(4);
  const long long recordSize = i32(12);
  const long long block = i32(16);
  if (records > 0 && recordSize > 0 && block >= 0 && records * recordSize + block > kPayloadCap) {
    throw RefusedInputException("DBC payload too large: " + std::to_string(records) + " records × " +
                                    std::to_string(recordSize) + " bytes + " + std::to_string(block) +
                                    " string block exceeds the 536870912 byte safety cap (" + path + ")",
                                "DBC 文件过大：" + path + " 声明 " + std::to_string(records) + " 条 × " +
                                    std::to_string(recordSize) + " 字节的记录和 " + std::to_string(block) +
                                    " 字节的字符串块，超过 512 MiB 的安全上限，文件可能已损坏");
  }
}

std::string dbcFailureText(const std::exception_ptr& error) {
  if (!error) return "未知错误";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return failureText(e);
  } catch (...) {
    return "未知错误";
  }
}

std::string dbcFailureText(const std::exception& error) { return failureText(error); }

}  // namespace zelk
