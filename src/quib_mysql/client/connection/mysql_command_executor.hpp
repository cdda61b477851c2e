// The machinery every command shares: the idle wait, the command deadline,
// the result state machine over OK / ERR / result-set packets, and the
// prepared-statement commands.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "quib/value.hpp"
#include "quib_mysql/client/protocol/byte_codec.hpp"
#include "quib_mysql/client/protocol/command/commands.hpp"
#include "quib_mysql/client/result/mysql_result_set.hpp"
#include "quib_mysql/client/transport/mysql_packet_transport.hpp"

namespace quib {

class MysqlConnection;
class MysqlCommandExecutor;

// The content of the one file a LOAD DATA LOCAL INFILE statement names:
// appends the next piece to out and returns whether more follows.
using MysqlLocalInfileSource = std::function<bool(std::string& out)>;

// The column definitions a statement's last execution received, kept with
// their raw bytes: when the next execution sends the same bytes (the usual
// case) the decoded definitions are shared instead of decoded again.
struct MysqlColumnCache {
  std::vector<std::uint8_t> raw;
  MysqlColumns columns;
};

// A statement prepared on one connection; valid only there.
class MysqlPreparedStatement {
 public:
  MysqlPreparedStatement(MysqlCommandExecutor& executor, std::uint32_t statementId, int parameterCount,
                         int columnCount)
      : executor_(&executor), statementId_(statementId), parameterCount_(parameterCount), columnCount_(columnCount) {}

  int parameterCount() const { return parameterCount_; }
  int columnCount() const { return columnCount_; }
  std::uint32_t statementId() const { return statementId_; }
  std::unique_ptr<MysqlResultSet> execute(const std::vector<Value>& values);
  // With booleans and date-times as their own parameter types.
  std::unique_ptr<MysqlResultSet> executeParameters(std::span<const MysqlParameter> values);
  // Sends COM_STMT_CLOSE (no response).
  void deallocate();

 private:
  friend class MysqlCommandExecutor;
  MysqlCommandExecutor* executor_;
  std::uint32_t statementId_;
  int parameterCount_;
  int columnCount_;
  MysqlColumnCache columnCache_;
  std::vector<std::uint8_t> boundTypes_;  // the parameter types the server holds, once an execution succeeded
};

class MysqlCommandExecutor {
 public:
  explicit MysqlCommandExecutor(MysqlConnection& connection);

  std::unique_ptr<MysqlResultSet> execute(const std::string& sql);
  std::shared_ptr<MysqlPreparedStatement> prepare(const std::string& sql);
  // With boundTypes, parameter types the server already holds for the
  // statement are not sent again (see MysqlStatementExecuteCommand::encode).
  std::unique_ptr<MysqlResultSet> executePreparedStatement(std::uint32_t statementId, const std::vector<Value>& values,
                                                           MysqlColumnCache* columnCache = nullptr,
                                                           std::vector<std::uint8_t>* boundTypes = nullptr);
  std::unique_ptr<MysqlResultSet> executePreparedStatement(std::uint32_t statementId,
                                                           std::span<const MysqlParameter> values,
                                                           MysqlColumnCache* columnCache = nullptr,
                                                           std::vector<std::uint8_t>* boundTypes = nullptr);
  void deallocatePreparedStatement(std::uint32_t statementId);
  // Runs sql, a LOAD DATA LOCAL INFILE statement naming fileName, and answers
  // the server's request for exactly that name with source's content (in
  // packets of at most kLocalInfilePacket bytes, within the connection's
  // packet cap); any other name gets no data and fails the command. A source
  // that throws ends the content there: the server's answer is read (the
  // rows sent so far may stand: run it in a transaction to undo them) and
  // the source's error is rethrown. Nothing is ever read from disk.
  MysqlOkPacket executeLocalInfile(const std::string& sql, const std::string& fileName,
                                   const MysqlLocalInfileSource& source);

  static constexpr std::size_t kLocalInfilePacket = std::size_t(1) << 20;

 private:
  // Sends a command that is answered; the first one carries the session's
  // settings ahead of it and reads their answer.
  void sendCommand(std::vector<std::uint8_t>& packet, Deadline deadline);
  // The file the command in flight may send, if any; used up by the first request.
  struct LocalInfile {
    const std::string* fileName = nullptr;
    const MysqlLocalInfileSource* source = nullptr;
  };
  // Answers a LOCAL INFILE request (packet p) and leaves the server's answer
  // to be read; returns the error the command must fail with, if any.
  std::exception_ptr answerLocalInfile(ByteSpan p, LocalInfile* localInfile, Deadline deadline);

  std::unique_ptr<MysqlResultSet> runResultCommand(std::vector<std::uint8_t>& packet, bool followFurtherResults,
                                                   bool binaryRows, MysqlColumnCache* columnCache = nullptr,
                                                   LocalInfile* localInfile = nullptr);
  template <typename Values>
  std::unique_ptr<MysqlResultSet> executeEncoded(std::uint32_t statementId, const Values& values,
                                                 MysqlColumnCache* columnCache, std::vector<std::uint8_t>* boundTypes);
  const MysqlTimeout& timeoutMessage() const { return timeoutMessage_; }
  ByteWriter reusedWriter();

  MysqlConnection& connection_;
  MysqlTimeout timeoutMessage_;
  std::vector<std::uint8_t> sendBuffer_;
  MysqlColumnCache textColumns_;  // the last text query's definitions
};

}  // namespace quib
