#include "infrastructure/dbc/dbc_staging_fill.hpp"

#include "gravik/dbc/loader.hpp"
#include "infrastructure/dbc/dbc_import_control.hpp"
#include "infrastructure/dbc/dbc_import_worker.hpp"
#include "infrastructure/dbc/dbc_killable_driver.hpp"
#include "infrastructure/dbc/dbc_payload_guard.hpp"
#include "infrastructure/dbc/dbc_result_cells.hpp"
#include "infrastructure/dbc/dbc_row_values.hpp"
#include "infrastructure/errors/error_chain.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "quib/query_builder/quib.hpp"
#include "quib_mysql/client/exceptions.hpp"

namespace zelk {
namespace {

constexpr std::size_t kBatchLimit = 1048576;

// The name our LOAD DATA LOCAL statements give; the only one the client answers.
constexpr const char* kLocalFileName = "zelk_dbc_import.tsv";

[[noreturn]] void rowTooLarge(const std::string& fileName, std::int64_t r) {
  throw RefusedInputException(fileName + " record " + std::to_string(r + 1) + " exceeds the 1 MiB import batch limit",
                              "第 " + std::to_string(r + 1) + " 条记录超过单次导入 1 MiB 的上限，该文件未导入");
}

// The server will not take LOAD DATA LOCAL: switched off on its side
// (1148, MySQL's 3948) or the connection lacks the capability (4166).
bool localInfileRefused(const std::exception_ptr& error) {
  return findInErrorChain(error, [](const std::exception& e) {
    const auto* server = dynamic_cast<const quib::MysqlServerException*>(&e);
    return server && (server->errorCode() == 1148 || server->errorCode() == 4166 || server->errorCode() == 3948);
  });
}

std::string loadDataSql(const DbcScannedFile& file, const std::string& staging) {
  return std::string("load data local infile '") + kLocalFileName + "' into table " + staging +
         " character set utf8mb4 fields terminated by '\\t' escaped by '\\\\' lines terminated "
         "by '\\n' (" + dbcColumnList(file.fields) + ")";
}

}  // namespace

long long DbcStagingFill::fill(quib::Quib& quib, DbcKillableDriver& driver, const DbcScannedFile& file,
                               const std::string& staging, int index, int count) {
  long long rows = 0;
  if (localInfile_) {
    try {
      quib.transaction([&] { rows = loadData(quib, driver, file, staging, index, count); });
      localInfileTaken_ = true;
      return rows;
    } catch (...) {
      if (!localInfileRefused(std::current_exception())) throw;
      localInfile_ = false;
      // Nothing of the refused statement may stay behind.
      quib.statement("truncate table " + staging);
      rows = 0;
    }
  }
  quib.transaction([&] { rows = insertBatches(quib, file, staging, index, count); });
  return rows;
}

long long DbcStagingFill::insertBatches(quib::Quib& quib, const DbcScannedFile& file, const std::string& staging,
                                        int index, int count) {
  assertDbcPayloadSafe(file.path);
  const gravik::DbcLoader loader(file.path, file.format);
  const std::int64_t recordCount = loader.header().recordCount;
  if (recordCount == 0) return 0;
  const std::string fileName = file.name + ".dbc";
  const std::string prefix = "insert into " + staging + " (" + dbcColumnList(file.fields) + ") values ";
  std::string sql;
  sql.reserve(kBatchLimit + 1);
  sql = prefix;
  long long pending = 0;
  long long inserted = 0;
  std::string row;
  auto flush = [&] {
    if (pending == 0) return;
    quib.statement(sql);
    inserted += pending;
    pending = 0;
    sql.assign(prefix);
    port_.sendCount(fileName, index, count, inserted, recordCount);
  };
  for (std::int64_t r = 0; r < recordCount; ++r) {
    control_.throwIfCancelled();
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
      control_.throwIfCancelled();
    }
    if (pending > 0) sql.push_back(',');
    sql.append(row);
    ++pending;
  }
  flush();
  return inserted;
}

std::optional<DbcStagingFill::Filled> DbcStagingFill::fillAhead(quib::Quib& quib, DbcKillableDriver& driver,
                                                                 const DbcScannedFile& file,
                                                                 const std::string& staging) const {
  const bool load = localInfile_;
  if (load && !localInfileTaken_) return std::nullopt;
  assertDbcPayloadSafe(file.path);
  const gravik::DbcLoader loader(file.path, file.format);
  Filled filled;
  filled.recordCount = loader.header().recordCount;
  if (filled.recordCount == 0) return filled;
  const std::string fileName = file.name + ".dbc";
  // The rows as fill() lays them out, given up where fill() would send a second statement.
  std::string data;
  std::string row;
  const std::string prefix =
      load ? std::string() : "insert into " + staging + " (" + dbcColumnList(file.fields) + ") values ";
  data = prefix;
  for (std::int64_t r = 0; r < filled.recordCount; ++r) {
    if (load && data.size() >= kBatchLimit) return std::nullopt;
    const gravik::DbcRecord record = loader.getRecord(r);
    row.clear();
    if (!load) row.push_back('(');
    for (std::size_t k = 0; k < file.fields.size(); ++k) {
      if (k) row.push_back(load ? '\t' : ',');
      appendDbcValue(row, record, file.fields[k].index, file.fields[k].type,
                     load ? DbcRowForm::loadData : DbcRowForm::insert);
    }
    row.push_back(load ? '\n' : ')');
    if (row.size() > kBatchLimit || (!load && prefix.size() + row.size() > kBatchLimit)) rowTooLarge(fileName, r);
    if (!load && r > 0 && data.size() + 1 + row.size() > kBatchLimit) return std::nullopt;
    if (!load && r > 0) data.push_back(',');
    data.append(row);
  }
  quib.transaction([&] {
    if (!load) {
      quib.statement(data);
      return;
    }
    bool sent = false;
    auto source = [&](std::string& out) {
      if (!sent) out.append(data);
      sent = true;
      return false;
    };
    const quib::MysqlOkPacket ok = driver.loadLocalInfile(loadDataSql(file, staging), kLocalFileName, source);
    // fill() names the warning; here it only means the file is fill()'s again.
    if (ok.warnings > 0) throw RefusedInputException(fileName + ": LOAD DATA warning", "LOAD DATA warning");
  });
  filled.rows = filled.recordCount;
  return filled;
}

// A chunk of about one batch per call of the source, each reported as sent.
long long DbcStagingFill::loadData(quib::Quib& quib, DbcKillableDriver& driver, const DbcScannedFile& file,
                                   const std::string& staging, int index, int count) {
  assertDbcPayloadSafe(file.path);
  const gravik::DbcLoader loader(file.path, file.format);
  const std::int64_t recordCount = loader.header().recordCount;
  if (recordCount == 0) return 0;
  const std::string fileName = file.name + ".dbc";
  const std::string sql = loadDataSql(file, staging);
  std::int64_t r = 0;
  auto source = [&](std::string& out) {
    const std::size_t start = out.size();
    while (r < recordCount && out.size() - start < kBatchLimit) {
      control_.throwIfCancelled();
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
    port_.sendCount(fileName, index, count, r, recordCount);
    return r < recordCount;
  };
  const quib::MysqlOkPacket ok = driver.loadLocalInfile(sql, kLocalFileName, source);
  // LOCAL makes the server skip a duplicate or bend a value with a warning
  // where an INSERT fails: the first warning fails the file.
  if (ok.warnings > 0) {
    const auto rows = quib.select("show warnings limit 1");
    std::string text = "LOAD DATA warning";
    std::string userText = "数据库在载入数据时给出警告，该文件未导入";
    if (!rows.empty() && rows[0].size() >= 3) {
      const std::int64_t code = dbcCountValue(rows[0].values()[1]);
      const std::string message = dbcTextAt(rows[0], 2);
      text = "[" + std::to_string(code) + "] " + message;
      userText = code == 1062 ? "文件中有键值重复的记录，该文件未导入（详情：" + message + "）"
                              : userText + "（详情：" + text + "）";
    }
    throw RefusedInputException(fileName + ": " + text, userText);
  }
  return r;
}

}  // namespace zelk
