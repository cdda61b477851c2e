/*
 * Runs one command at a time on a connection: beginCommand claims it, the packet is encoded and
 * sent, any reply is read, and endCommand or failCommand gives the claim back. Text queries,
 * prepared executions and LOCAL INFILE loads share runResultCommand, a loop that reads one packet
 * per turn. A server error answering the command itself, or a value that does not convert, is held
 * and thrown after the command has ended, so the connection stays usable; other failures while
 * sending or reading close it. sendBuffer_ and textColumns_ pass from command to command and
 * belong to whoever holds the claim.
 */
#include "quib_mysql/client/connection/mysql_command_executor.hpp"

#include <algorithm>
#include <optional>

#include "quib_mysql/client/connection/mysql_connection.hpp"
#include "quib_mysql/client/protocol/command/commands.hpp"

namespace quib {
namespace {

// What the next packet is taken for. A result set walks through the phases in this order;
// definitions the server leaves out skip readingColumns, and a further result set goes from
// readingRows back to awaitingResponse.
enum class Phase { awaitingResponse, readingColumns, awaitingColumnEnd, readingRows, done };

}  // namespace

// Reads connection.options_ at once, so the connection must have built its options before this
// executor.
MysqlCommandExecutor::MysqlCommandExecutor(MysqlConnection& connection)
    : connection_(connection),
      timeoutMessage_{MysqlTimeout::Phase::command, connection.options_.commandTimeout, {}} {}

// The writer takes sendBuffer_ itself: the caller has to put w.take() back, or the next command
// starts without the memory.
ByteWriter MysqlCommandExecutor::reusedWriter() {
  // One buffer per connection, reused: a small command allocates nothing.
  // A large one's memory is let go.
  if (sendBuffer_.capacity() > (1u << 20)) sendBuffer_ = {};
  sendBuffer_.clear();
  sendBuffer_.resize(4);  // room for the header
  return ByteWriter(std::move(sendBuffer_));
}

void MysqlCommandExecutor::sendCommand(std::vector<std::uint8_t>& packet, Deadline deadline) {
  MysqlPacketTransport& transport = connection_.transport_;
  std::string session;
  {
    // Swapped out under the lock, so the settings go with one command only. The lock is released
    // before any I/O; otherwise a close() from another thread would wait for the network. A
    // failure from here on does not put them back, as both callers then close the connection.
    std::lock_guard lock(connection_.mu_);
    session.swap(connection_.pendingSession_);
  }
  if (session.empty()) {
    transport.sendPacket(packet, 0, true, deadline, timeoutMessage());
    return;
  }
  ByteWriter w = packetWriter(session.size() + 1);
  MysqlQueryCommand::encode(w, session);
  // Both packets leave before either answer is read, which saves a round trip. The value returned
  // is the sequence id at which the command's own reply starts.
  std::uint8_t commandReply = transport.sendPipelined(w.buffer(), packet, deadline, timeoutMessage());
  ByteSpan reply = transport.readPacket(deadline, timeoutMessage());
  MysqlGenericPacket answer = MysqlPacketDecoder::decodeGeneric(reply);
  // Refused, the session is not the one asked for: the command's reply is
  // left unread and the caller's failure closes the connection.
  if (auto* err = std::get_if<MysqlErrorPacket>(&answer.payload)) {
    throw MysqlServerException(err->errorCode, err->message);
  }
  if (!std::holds_alternative<MysqlOkPacket>(answer.payload)) {
    throw MysqlProtocolException("Unexpected answer to the session statement: " + bytesToList(reply));
  }
  // Set only now, because the session's answer was numbered in a sequence of its own and had to be
  // read first.
  transport.expectIncomingSequence(commandReply);
}

std::unique_ptr<MysqlResultSet> MysqlCommandExecutor::execute(const std::string& sql) {
  connection_.beginCommand("Can not execute query: connection closed");
  ByteWriter w = reusedWriter();
  MysqlQueryCommand::encode(w, sql);
  sendBuffer_ = w.take();
  // Text queries of one shape (a lookup run again with other literals) get
  // the same column definitions back: kept, they are compared, not decoded.
  return runResultCommand(sendBuffer_, true, false, &textColumns_);
}

// The caller must have claimed the connection with beginCommand; the claim is given back here
// whether the command succeeds or throws. Only the first result is returned: further result sets
// are read to keep the stream in step, and dropped.
std::unique_ptr<MysqlResultSet> MysqlCommandExecutor::runResultCommand(std::vector<std::uint8_t>& packet,
                                                                       bool followFurtherResults, bool binaryRows,
                                                                       MysqlColumnCache* columnCache,
                                                                       LocalInfile* localInfile) {
  MysqlPacketTransport& transport = connection_.transport_;
  const MysqlTimeout& timeout = timeoutMessage();
  const bool metadataFlag = connection_.runner_.cachesMetadata();
  std::unique_ptr<MysqlResultSet> first;
  // Held instead of thrown inside the loop, where the catch below would close the connection over
  // an ordinary refusal.
  std::optional<MysqlErrorPacket> serverError;
  // A value that did not convert fails the command once the whole response
  // has been read, so the connection stays in step with the server.
  std::exception_ptr valueError;
  std::exception_ptr localInfileError;
  try {
    // One deadline covers the send and all packets of the response, so a server that sends its
    // rows slowly cannot stretch the command beyond it.
    Deadline deadline = connection_.commandDeadline();
    sendCommand(packet, deadline);
    Phase phase = Phase::awaitingResponse;
    std::uint64_t columnCount = 0;
    std::vector<MysqlColumnDefinition> columns;
    MysqlColumns shared;
    // With a cache, arriving definitions are compared in place with the cached
    // bytes; only from the first difference on are they copied and decoded.
    bool matching = false;
    // Where the next packet should be found in the cached bytes; it moves by whole packets only.
    std::size_t matchedBytes = 0;
    std::uint64_t received = 0;
    std::vector<std::uint8_t> raw;  // the definitions' bytes once they differ
    std::vector<std::vector<Value>> rows;
    while (phase != Phase::done) {
      ByteSpan p = transport.readPacket(deadline, timeout);
      switch (phase) {
        case Phase::awaitingResponse: {
          // p still has its four header bytes, so p[4] is the first payload byte. A length-encoded
          // column count cannot start with 0xFB, so this test has to come before the count is
          // decoded.
          if (p.size() > 4 && p[4] == 0xFB) {
            // A LOCAL INFILE request; the server's answer to the file follows.
            std::exception_ptr e = answerLocalInfile(p, localInfile, deadline);
            // The first error stays: a second request finds the file name used up, and its refusal
            // must not hide the cause. The phase is unchanged, so this same case reads the
            // server's answer next.
            if (!localInfileError) localInfileError = e;
            break;
          }
          if (MysqlPacketDecoder::detectPacketType(p) == MysqlGenericPacketType::ok) {
            MysqlOkPacket ok = MysqlPacketDecoder::decodeOk(p);
            // After an earlier result set this OK merely closes the response, as at the end of a
            // CALL, and the rows already collected remain the result.
            if (!first) first = std::make_unique<MysqlCommandResult>(ok);
            phase = Phase::done;
            break;
          }
          MysqlColumnCountResult count = MysqlPacketDecoder::decodeColumnCount(p, metadataFlag);
          if (auto* err = std::get_if<MysqlErrorPacket>(&count)) {
            serverError = std::move(*err);
            phase = Phase::done;
          } else if (auto* ok = std::get_if<MysqlOkPacket>(&count)) {
            if (!first) first = std::make_unique<MysqlCommandResult>(*ok);
            phase = Phase::done;
          } else {
            const MysqlColumnCount& c = std::get<MysqlColumnCount>(count);
            columnCount = c.count;
            if (columnCount == 0) throw MysqlProtocolException("Invalid column count 0");
            rows.clear();
            if (!c.metadataFollows) {
              // The server kept the definitions it sent last time (only a
              // statement's, never a text query's).
              if (!binaryRows || !columnCache || !columnCache->columns ||
                  columnCache->columns->size() != columnCount) {
                throw MysqlProtocolException("Column definitions were skipped but none are cached");
              }
              // Rows are decoded by these definitions, so the count has to agree before they are
              // shared. The packet that ends the definitions still comes.
              shared = columnCache->columns;
              phase = Phase::awaitingColumnEnd;
              break;
            }
            // A further result set passes here again: it starts its counts from zero and is
            // compared with what the previous one left in the cache.
            columns.clear();
            raw.clear();
            received = 0;
            matchedBytes = 0;
            matching = columnCache && columnCache->columns;
            // The count comes from the peer: reserve no more than a normal width.
            if (!matching) columns.reserve(std::min<std::uint64_t>(columnCount, 4096));
            phase = Phase::readingColumns;
          }
          break;
        }
        case Phase::readingColumns: {
          ++received;
          if (matching) {
            const std::vector<std::uint8_t>& cached = columnCache->raw;
            // Equal bytes include the length header, so packets line up too.
            bool same = cached.size() - matchedBytes >= p.size() &&
                        std::equal(p.begin(), p.end(), cached.begin() + std::ptrdiff_t(matchedBytes));
            if (same) matchedBytes += p.size();
            bool last = received == columnCount;
            // Equal packets alone are not enough: if three columns are cached and two arrive, both
            // match but bytes are left over. That case goes on below, where the two matched
            // definitions become the new cache.
            if (same && last && matchedBytes == cached.size() && columnCache->columns->size() == columnCount) {
              shared = columnCache->columns;
              phase = Phase::awaitingColumnEnd;
              break;
            }
            if (same && !last) break;
            // They differ from here: the matched packets decode to the cached
            // definitions, in the same order.
            matching = false;
            // If the third of five packets differs, received is 3 and kept is 2: two definitions
            // are copied from the cache, the third is decoded below, and the last two take the
            // else branch.
            const std::size_t kept = same ? received : received - 1;
            const auto& known = *columnCache->columns;
            columns.reserve(std::min<std::uint64_t>(columnCount, 4096));
            columns.assign(known.begin(), known.begin() + std::ptrdiff_t(kept));
            raw.assign(cached.begin(), cached.begin() + std::ptrdiff_t(matchedBytes));
            if (!same) {
              raw.insert(raw.end(), p.begin(), p.end());
              columns.push_back(MysqlPacketDecoder::decodeColumnDefinition(p));
            }
          } else {
            if (columnCache) raw.insert(raw.end(), p.begin(), p.end());
            columns.push_back(MysqlPacketDecoder::decodeColumnDefinition(p));
          }
          if (received < columnCount) break;
          // A new vector, not the cached one altered: result sets handed out earlier may still
          // share the old definitions.
          shared = std::make_shared<const std::vector<MysqlColumnDefinition>>(std::move(columns));
          columns = {};
          if (columnCache) {
            // Both fields change together, since raw must remain the bytes that columns was
            // decoded from; otherwise a later match would share the wrong definitions.
            columnCache->raw = std::move(raw);
            columnCache->columns = shared;
            raw = {};
          }
          phase = Phase::awaitingColumnEnd;
          break;
        }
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
            if (!first && !valueError) {
              // shared is moved out here; a further result set assigns its own before its first
              // row is read.
              first = std::make_unique<MysqlBufferedResultSet>(std::move(shared), std::move(rows));
            }
            rows = {};
            // For a CALL that selects once, the flag is set on this EOF and the OK that follows
            // ends the loop. Stopping here would leave that OK to be read as the next command's
            // answer.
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
          if (valueError) break;  // the rest is read, not kept
          rows.emplace_back();
          rows.back().reserve(shared->size());
          // Only a format error is held back, as the packet itself was read whole. Any other
          // exception reaches the outer catch and closes the connection.
          try {
            if (binaryRows) {
              MysqlPacketDecoder::decodeBinaryRow(p, *shared, rows.back());
            } else {
              MysqlPacketDecoder::decodeTextRow(p, *shared, rows.back());
            }
          } catch (const MysqlFormatException&) {
            valueError = std::current_exception();
            // No result can be returned any more, so the rows collected so far are freed now, not
            // after the rest has been read.
            rows = {};
          }
          break;
        }
        case Phase::done:
          break;
      }
    }
  } catch (...) {
    // Ends the command itself and rethrows, so control does not reach the endCommand below.
    connection_.failCommand(std::current_exception(), true);
  }
  // Ended before the throws, so the next command can start although this one failed. The local
  // file's error goes ahead of the server's, which may be a mere consequence of it; it also fails
  // the command if the server answered OK to the empty content.
  connection_.endCommand();
  if (valueError) std::rethrow_exception(valueError);
  if (localInfileError) std::rethrow_exception(localInfileError);
  if (serverError) throw MysqlServerException(serverError->errorCode, serverError->message);
  return first;
}

namespace {

// A name from the server as far as it is valid text, for a message.
std::string shownName(ByteSpan name) {
  // The cut may split a character, so the end moves back to the longest valid prefix: 199 ASCII
  // bytes followed by a two-byte character are shown as those 199 and "...". A name that is
  // invalid from its first byte is shown as "..." alone.
  std::size_t n = std::min<std::size_t>(name.size(), 200);
  while (n > 0 && !isValidUtf8(name.data(), n)) --n;
  return std::string(reinterpret_cast<const char*>(name.data()), n) + (n < name.size() ? "..." : "");
}

}  // namespace

std::exception_ptr MysqlCommandExecutor::answerLocalInfile(ByteSpan p, LocalInfile* localInfile, Deadline deadline) {
  MysqlPacketTransport& transport = connection_.transport_;
  // The answer continues the request's sequence: a request with id 1 is answered from 2 on, and
  // after 255 comes 0.
  std::uint8_t seq = std::uint8_t(MysqlPacket::decodePacketHeader(p).sequenceId + 1);
  // Drops the 0xFB mark in front of the name.
  ByteSpan requested = MysqlPacketDecoder::payloadOf(p).subspan(1);
  // Only the name this very statement gave, once: a server asking for any
  // other file gets none.
  std::exception_ptr error;
  bool granted = localInfile && localInfile->fileName &&
                 std::string_view(reinterpret_cast<const char*>(requested.data()), requested.size()) ==
                     *localInfile->fileName;
  if (!granted) {
    error = std::make_exception_ptr(MysqlClientException(
        "Refused the server's request for local file '" + shownName(requested) + "': " +
        (localInfile && localInfile->fileName ? "the statement sends only '" + *localInfile->fileName + "'"
                                              : std::string("this command sends no file"))));
  } else {
    const MysqlLocalInfileSource& source = *localInfile->source;
    // Cleared before anything is sent, so a second request within this command is refused.
    // executeLocalInfile also takes a null name as the sign that the server asked.
    localInfile->fileName = nullptr;
    // Each piece has to fit in a single frame, because seq goes up by one per piece. A completely
    // full frame would need another behind it, hence the - 1.
    const std::size_t cap = std::min({kLocalInfilePacket, connection_.options_.maxPacketSize,
                                      std::size_t(kMaxFramePayload - 1)});
    std::string pending;
    std::size_t begin = 0;
    bool more = true;
    // Gathers content up to cap, sends full packets and carries the remainder over; only the last
    // packet may be shorter. With a cap of 10 and pieces of 4, 9 and 3 bytes, 10 bytes go out
    // first, 3 are carried over, and the last piece makes the second packet 6.
    while (more || begin < pending.size()) {
      if (begin > 0) {
        pending.erase(0, begin);
        begin = 0;
      }
      while (more && pending.size() - begin < cap) {
        try {
          // Runs while the connection is claimed: a source must not issue a command on this same
          // connection, which would wait for the claim until it timed out. Returning true without
          // appending anything just gets it called again.
          more = source(pending);
        } catch (...) {
          // The content ends here; the server still gets its end mark.
          error = std::current_exception();
          more = false;
          pending.clear();
          begin = 0;
        }
      }
      while (pending.size() - begin >= cap || (!more && begin < pending.size())) {
        std::size_t n = std::min(cap, pending.size() - begin);
        // This is the buffer that held the statement; it has been sent by now, so its memory can
        // carry the content behind four bytes for the header.
        sendBuffer_.resize(4);
        sendBuffer_.insert(sendBuffer_.end(), pending.begin() + std::ptrdiff_t(begin),
                           pending.begin() + std::ptrdiff_t(begin + n));
        transport.sendPacket(sendBuffer_, seq++, false, deadline, timeoutMessage());
        begin += n;
      }
    }
  }
  // A packet without payload marks the end of the content. A refusal sends it too, since the
  // server does not answer before it arrives.
  sendBuffer_.resize(4);
  transport.sendPacket(sendBuffer_, seq, true, deadline, timeoutMessage());
  return error;
}

MysqlOkPacket MysqlCommandExecutor::executeLocalInfile(const std::string& sql, const std::string& fileName,
                                                       const MysqlLocalInfileSource& source) {
  connection_.beginCommand("Can not execute query: connection closed");
  ByteWriter w = reusedWriter();
  MysqlQueryCommand::encode(w, sql);
  sendBuffer_ = w.take();
  LocalInfile localInfile{&fileName, &source};
  std::unique_ptr<MysqlResultSet> result = runResultCommand(sendBuffer_, false, false, nullptr, &localInfile);
  // The name is still set, so no request came, as with a text that is no LOCAL load. The statement
  // has run all the same, and the connection stays open.
  if (localInfile.fileName) throw MysqlClientException("The server did not ask for the local file " + fileName);
  auto* done = dynamic_cast<MysqlCommandResult*>(result.get());
  if (!done) throw MysqlClientException("LOAD DATA LOCAL INFILE returned a result set");
  return done->ok();
}

std::shared_ptr<MysqlPreparedStatement> MysqlCommandExecutor::prepare(const std::string& sql) {
  connection_.beginCommand("Can not prepare statement: connection closed");
  MysqlPacketTransport& transport = connection_.transport_;
  const MysqlTimeout& timeout = timeoutMessage();
  std::optional<MysqlErrorPacket> serverError;
  MysqlStatementPrepareOkPacket ok;
  MysqlColumnCache columnCache;
  try {
    Deadline deadline = connection_.commandDeadline();
    ByteWriter w = packetWriter(sql.size() + 1);
    MysqlStatementPrepareCommand::encode(w, sql);
    sendCommand(w.buffer(), deadline);
    auto response = MysqlPacketDecoder::decodeStatementPrepareResponse(transport.readPacket(deadline, timeout));
    if (auto* err = std::get_if<MysqlErrorPacket>(&response)) {
      serverError = std::move(*err);
    } else {
      ok = std::get<MysqlStatementPrepareOkPacket>(response);
      // Each block that is not empty ends with its own EOF: two parameters and no columns make 1,
      // and with neither the loop below reads nothing.
      int expectedEof = (ok.numParams > 0) + (ok.numColumns > 0);
      // The parameter block comes first; the column block's definitions are
      // kept where executions may skip them (metadata caching).
      bool keepColumns = ok.numColumns > 0 && connection_.runner_.cachesMetadata();
      bool inColumns = ok.numParams == 0;
      std::vector<MysqlColumnDefinition> defs;
      // With two parameters and three columns, the first EOF switches to the column block, the
      // next three packets are kept and the second EOF ends the loop. Definitions that are not
      // kept must still be read, or the next command would take them for its reply.
      for (int seen = 0; seen < expectedEof;) {
        ByteSpan p = transport.readPacket(deadline, timeout);
        if (MysqlPacketDecoder::detectPacketType(p) == MysqlGenericPacketType::eof) {
          ++seen;
          inColumns = true;
        } else if (inColumns && keepColumns) {
          columnCache.raw.insert(columnCache.raw.end(), p.begin(), p.end());
          defs.push_back(MysqlPacketDecoder::decodeColumnDefinition(p));
        }
      }
      // All or nothing: an execution whose definitions are left out relies on this cache for every
      // column.
      if (keepColumns && defs.size() == ok.numColumns) {
        columnCache.columns = std::make_shared<const std::vector<MysqlColumnDefinition>>(std::move(defs));
      } else {
        columnCache = {};
      }
    }
  } catch (...) {
    connection_.failCommand(std::current_exception(), true);
  }
  connection_.endCommand();
  if (serverError) throw MysqlServerException(serverError->errorCode, serverError->message);
  // The statement keeps a plain pointer to this executor, so the connection has to outlive its
  // use.
  auto statement = std::make_shared<MysqlPreparedStatement>(*this, ok.statementId, ok.numParams, ok.numColumns);
  statement->columnCache_ = std::move(columnCache);
  return statement;
}

template <typename Values>
std::unique_ptr<MysqlResultSet> MysqlCommandExecutor::executeEncoded(std::uint32_t statementId, const Values& values,
                                                                     MysqlColumnCache* columnCache,
                                                                     std::vector<std::uint8_t>* boundTypes) {
  connection_.beginCommand("Can not execute prepared statement: connection closed");
  try {
    ByteWriter w = reusedWriter();
    if constexpr (std::is_same_v<Values, std::vector<Value>>) {
      MysqlStatementExecuteCommand::encode(w, statementId, values, boundTypes);
    } else {
      MysqlStatementExecuteCommand::encodeParameters(w, statementId, values, boundTypes);
    }
    sendBuffer_ = w.take();
  } catch (...) {
    // Nothing has been sent yet, so values that cannot be encoded end the command without closing
    // the connection.
    sendBuffer_.clear();
    connection_.endCommand();
    throw;
  }
  std::unique_ptr<MysqlResultSet> result = runResultCommand(sendBuffer_, false, true, columnCache);
  // The types went with this execution and the server took them.
  if (boundTypes && boundTypes->empty()) *boundTypes = MysqlStatementExecuteCommand::typesOf(values);
  return result;
}

std::unique_ptr<MysqlResultSet> MysqlCommandExecutor::executePreparedStatement(std::uint32_t statementId,
                                                                               const std::vector<Value>& values,
                                                                               MysqlColumnCache* columnCache,
                                                                               std::vector<std::uint8_t>* boundTypes) {
  return executeEncoded(statementId, values, columnCache, boundTypes);
}

std::unique_ptr<MysqlResultSet> MysqlCommandExecutor::executePreparedStatement(
    std::uint32_t statementId, std::span<const MysqlParameter> values, MysqlColumnCache* columnCache,
    std::vector<std::uint8_t>* boundTypes) {
  return executeEncoded(statementId, values, columnCache, boundTypes);
}

void MysqlCommandExecutor::deallocatePreparedStatement(std::uint32_t statementId) {
  connection_.beginCommand("Can not deallocate statement: connection closed");
  try {
    // One command byte and the four bytes of the statement id.
    ByteWriter w = packetWriter(5);
    MysqlStatementCloseCommand::encode(w, statementId);
    // Goes around sendCommand because no answer follows: session settings still pending wait for
    // the next command that has one.
    connection_.transport_.sendPacket(w.buffer(), 0, false, connection_.commandDeadline(),
                                      timeoutMessage());
  } catch (...) {
    connection_.failCommand(std::current_exception(), true);
  }
  connection_.endCommand();
}

std::unique_ptr<MysqlResultSet> MysqlPreparedStatement::execute(const std::vector<Value>& values) {
  // Checked before the connection is claimed, so a wrong count sends nothing and leaves the
  // connection as it was.
  if (static_cast<int>(values.size()) != parameterCount_) {
    throw MysqlClientException(
        "Can not execute prepared statement: number of passed parameters does not match parameterCount");
  }
  return executor_->executePreparedStatement(statementId_, values, &columnCache_, &boundTypes_);
}

std::unique_ptr<MysqlResultSet> MysqlPreparedStatement::executeParameters(std::span<const MysqlParameter> values) {
  if (static_cast<int>(values.size()) != parameterCount_) {
    throw MysqlClientException(
        "Can not execute prepared statement: number of passed parameters does not match parameterCount");
  }
  // The cache and the bound types are the same ones execute uses, so what one call learns serves
  // the other.
  return executor_->executePreparedStatement(statementId_, values, &columnCache_, &boundTypes_);
}

// The server forgets the id with this, so the statement must not be executed afterwards.
void MysqlPreparedStatement::deallocate() { executor_->deallocatePreparedStatement(statementId_); }

}  // namespace quib
