#include "quib_mysql/client/connection/mysql_command_executor.hpp"

#include <optional>

#include "quib_mysql/client/connection/mysql_connection.hpp"
#include "quib_mysql/client/protocol/command/commands.hpp"

namespace quib {
namespace {

enum class Phase { awaitingResponse, readingColumns, awaitingColumnEnd, readingRows, done };

}  // namespace

MysqlCommandExecutor::MysqlCommandExecutor(MysqlConnection& connection)
    : connection_(connection),
      timeoutMessage_("MySQL command exceeded " + std::to_string(connection.options_.commandTimeout.count()) + "ms") {}

std::unique_ptr<MysqlResultSet> MysqlCommandExecutor::execute(const std::string& sql) {
  connection_.beginCommand("Can not execute query: connection closed");
  ByteWriter w = packetWriter(sql.size() + 1);
  MysqlQueryCommand::encode(w, sql);
  return runResultCommand(w.buffer(), true, false);
}

std::unique_ptr<MysqlResultSet> MysqlCommandExecutor::runResultCommand(std::vector<std::uint8_t>& packet,
                                                                       bool followFurtherResults, bool binaryRows,
                                                                       MysqlColumnCache* columnCache) {
  MysqlPacketTransport& transport = connection_.transport_;
  const std::string& timeout = timeoutMessage();
  std::unique_ptr<MysqlResultSet> first;
  std::optional<MysqlErrorPacket> serverError;
  try {
    Deadline deadline = Clock::now() + connection_.options_.commandTimeout;
    transport.sendPacket(packet, 0, true, deadline, timeout);
    Phase phase = Phase::awaitingResponse;
    std::uint64_t columnCount = 0;
    std::vector<MysqlColumnDefinition> columns;
    MysqlColumns shared;
    std::vector<std::uint8_t> raw;     // column definition packets, when caching
    std::vector<std::size_t> rawEnds;  // where each of them ends in raw
    std::vector<std::vector<Value>> rows;
    while (phase != Phase::done) {
      ByteSpan p = transport.readPacket(deadline, timeout);
      switch (phase) {
        case Phase::awaitingResponse: {
          if (MysqlPacketDecoder::detectPacketType(p) == MysqlGenericPacketType::ok) {
            MysqlOkPacket ok = MysqlPacketDecoder::decodeOk(p);
            if (!first) first = std::make_unique<MysqlCommandResult>(ok);
            phase = Phase::done;
            break;
          }
          MysqlColumnCountResult count = MysqlPacketDecoder::decodeColumnCount(p);
          if (auto* err = std::get_if<MysqlErrorPacket>(&count)) {
            serverError = std::move(*err);
            phase = Phase::done;
          } else if (auto* ok = std::get_if<MysqlOkPacket>(&count)) {
            if (!first) first = std::make_unique<MysqlCommandResult>(*ok);
            phase = Phase::done;
          } else {
            columnCount = std::get<std::uint64_t>(count);
            if (columnCount == 0 || columnCount > 4096) {
              throw MysqlProtocolException("Invalid column count " + std::to_string(columnCount));
            }
            columns.clear();
            columns.reserve(columnCount);
            raw.clear();
            rawEnds.clear();
            rows.clear();
            phase = Phase::readingColumns;
          }
          break;
        }
        case Phase::readingColumns:
          if (columnCache) {
            raw.insert(raw.end(), p.begin(), p.end());
            rawEnds.push_back(raw.size());
            if (rawEnds.size() < columnCount) break;
            if (columnCache->columns && raw == columnCache->raw) {
              shared = columnCache->columns;
            } else {
              std::size_t begin = 0;
              for (std::size_t end : rawEnds) {
                columns.push_back(
                    MysqlPacketDecoder::decodeColumnDefinition(ByteSpan(raw).subspan(begin, end - begin)));
                begin = end;
              }
              shared = std::make_shared<const std::vector<MysqlColumnDefinition>>(std::move(columns));
              columns = {};
              columnCache->raw = std::move(raw);
              columnCache->columns = shared;
              raw = {};
            }
            phase = Phase::awaitingColumnEnd;
            break;
          }
          columns.push_back(MysqlPacketDecoder::decodeColumnDefinition(p));
          if (columns.size() == columnCount) {
            shared = std::make_shared<const std::vector<MysqlColumnDefinition>>(std::move(columns));
            columns = {};
            phase = Phase::awaitingColumnEnd;
          }
          break;
        case Phase::awaitingColumnEnd: {
          MysqlGenericPacket g = MysqlPacketDecoder::decodeGeneric(p);
          if (std::holds_alternative<MysqlEofPacket>(g.payload)) {
            phase = Phase::readingRows;
          } else if (auto* err = std::get_if<MysqlErrorPacket>(&g.payload)) {
            serverError = std::move(*err);
            phase = Phase::done;
          } else {
            throw MysqlClientException("Unexpected packet type");
          }
          break;
        }
        case Phase::readingRows: {
          MysqlPacketDecoder::checkMinLength(p);
          auto type = MysqlPacketDecoder::detectPacketType(p);
          if (type == MysqlGenericPacketType::eof) {
            MysqlEofPacket eof = MysqlPacketDecoder::decodeEof(p);
            if (!first) {
              first = std::make_unique<MysqlBufferedResultSet>(std::move(shared), std::move(rows));
            }
            rows = {};
            if (followFurtherResults && (eof.statusFlags & kServerMoreResultsExist)) {
              phase = Phase::awaitingResponse;
            } else {
              phase = Phase::done;
            }
            break;
          }
          if (type == MysqlGenericPacketType::error) {
            // The server ended the result set with an error (a killed query,
            // a time-out): the command fails with it, the connection goes on.
            serverError = MysqlPacketDecoder::decodeError(p);
            phase = Phase::done;
            break;
          }
          rows.emplace_back();
          rows.back().reserve(shared->size());
          if (binaryRows) {
            MysqlPacketDecoder::decodeBinaryRow(p, *shared, rows.back());
          } else {
            MysqlPacketDecoder::decodeTextRow(p, *shared, rows.back());
          }
          break;
        }
        case Phase::done:
          break;
      }
    }
  } catch (...) {
    connection_.failCommand(std::current_exception(), true);
  }
  connection_.endCommand();
  if (serverError) throw MysqlServerException(serverError->errorCode, serverError->message);
  return first;
}

std::shared_ptr<MysqlPreparedStatement> MysqlCommandExecutor::prepare(const std::string& sql) {
  connection_.beginCommand("Can not prepare statement: connection closed");
  MysqlPacketTransport& transport = connection_.transport_;
  const std::string& timeout = timeoutMessage();
  std::optional<MysqlErrorPacket> serverError;
  MysqlStatementPrepareOkPacket ok;
  try {
    Deadline deadline = Clock::now() + connection_.options_.commandTimeout;
    ByteWriter w = packetWriter(sql.size() + 1);
    MysqlStatementPrepareCommand::encode(w, sql);
    transport.sendPacket(w.buffer(), 0, true, deadline, timeout);
    auto response = MysqlPacketDecoder::decodeStatementPrepareResponse(transport.readPacket(deadline, timeout));
    if (auto* err = std::get_if<MysqlErrorPacket>(&response)) {
      serverError = std::move(*err);
    } else {
      ok = std::get<MysqlStatementPrepareOkPacket>(response);
      int expectedEof = (ok.numParams > 0) + (ok.numColumns > 0);
      for (int seen = 0; seen < expectedEof;) {
        ByteSpan p = transport.readPacket(deadline, timeout);
        if (MysqlPacketDecoder::detectPacketType(p) == MysqlGenericPacketType::eof) ++seen;
      }
    }
  } catch (...) {
    connection_.failCommand(std::current_exception(), true);
  }
  connection_.endCommand();
  if (serverError) throw MysqlServerException(serverError->errorCode, serverError->message);
  return std::make_shared<MysqlPreparedStatement>(*this, ok.statementId, ok.numParams, ok.numColumns);
}

std::unique_ptr<MysqlResultSet> MysqlCommandExecutor::executePreparedStatement(std::uint32_t statementId,
                                                                               const std::vector<Value>& values,
                                                                               MysqlColumnCache* columnCache) {
  connection_.beginCommand("Can not execute prepared statement: connection closed");
  ByteWriter w;
  try {
    w = packetWriter(64 + values.size() * 16);
    MysqlStatementExecuteCommand::encode(w, statementId, values);
  } catch (...) {
    connection_.endCommand();
    throw;
  }
  return runResultCommand(w.buffer(), false, true, columnCache);
}

void MysqlCommandExecutor::deallocatePreparedStatement(std::uint32_t statementId) {
  connection_.beginCommand("Can not deallocate statement: connection closed");
  try {
    ByteWriter w = packetWriter(5);
    MysqlStatementCloseCommand::encode(w, statementId);
    connection_.transport_.sendPacket(w.buffer(), 0, false, Clock::now() + connection_.options_.commandTimeout,
                                      timeoutMessage());
  } catch (...) {
    connection_.failCommand(std::current_exception(), true);
  }
  connection_.endCommand();
}

std::unique_ptr<MysqlResultSet> MysqlPreparedStatement::execute(const std::vector<Value>& values) {
  if (static_cast<int>(values.size()) != parameterCount_) {
    throw MysqlClientException(
        "Can not execute prepared statement: number of passed parameters does not match parameterCount");
  }
  return executor_->executePreparedStatement(statementId_, values, &columnCache_);
}

void MysqlPreparedStatement::deallocate() { executor_->deallocatePreparedStatement(statementId_); }

}  // namespace quib
