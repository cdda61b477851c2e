// One MySQL protocol connection over one TCP socket (optionally TLS): the
// connection phase, the session's character sets, commands one at a time
// through its MysqlCommandExecutor, and polite (COM_QUIT) or forced close.
//
// Thread affinity: any thread may use it; commands queue through the idle
// wait, so one is in flight at a time. close()/forceClose() from another
// thread fail the command in flight with the closing error.
#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "quib_mysql/client/connection/mysql_command_executor.hpp"
#include "quib_mysql/client/connection/mysql_handshake_runner.hpp"
#include "quib_mysql/client/exceptions.hpp"
#include "quib_mysql/client/result/mysql_result_set.hpp"
#include "quib_mysql/client/transport/mysql_packet_transport.hpp"

namespace quib {

struct MysqlConnectionOptions {
  std::string host;
  int port = 3306;
  std::string username;
  std::string password;
  std::optional<std::string> database;
  bool secure = false;
  // With TLS: a PEM file of the CA that signed the server's certificate,
  // trusted instead of the system's store; empty uses the system's.
  std::string sslCa;
  // With TLS: the certificate must also name host (a CA's signature alone
  // says only that the CA issued it).
  bool sslVerifyIdentity = true;
  // Without TLS, caching_sha2_password's full round asks the server for its
  // RSA key; from a peer that is not loopback only when this allows it.
  bool allowPublicKeyRetrieval = false;
  std::chrono::milliseconds connectTimeout{10000};
  // The login: from the greeting's wait to the server's OK.
  std::chrono::milliseconds connectionPhaseTimeout{10000};
  std::chrono::milliseconds idleWaitTimeout{10000};
  std::chrono::milliseconds commandTimeout{10000};
  // A command that follows the last one within this time sends at once, and
  // data that arrived meanwhile fails its reply; after a longer idle time
  // the socket is polled first, so nothing is sent to a peer that went away.
  std::chrono::milliseconds idleProbeAfter{1000};
  // Largest packet accepted once logged in (a frame chain); before that
  // every packet must fit kConnectionPhasePacketLimit.
  std::size_t maxPacketSize = std::size_t(1) << 30;
  // Asks for the LOCAL INFILE capability; the rows still come only from
  // executeLocalInfile's source, never from a file.
  bool allowLocalInfile = false;
  // Set with the character sets once the login succeeds; empty keeps the
  // server's. Mode names and commas only, else connect() fails before the SET.
  std::string sqlMode;
  // Above zero: the session's lock_wait_timeout, set as it opens, so a
  // statement waiting for a table's lock (a metadata lock, LOCK TABLES) gives up by it.
  std::chrono::seconds lockWaitTimeout{0};
};

// The greeting and the authentication packets are small; a peer that sends
// more before the login is not a server to wait for.
inline constexpr std::size_t kConnectionPhasePacketLimit = 64 * 1024;

// Text of an error for messages built from it.
std::string describeError(const std::exception_ptr& error);

class MysqlConnection {
 public:
  enum class State {
    fresh,
    waitInitialHandshake,
    initialHandshakeResponseSend,
    connectionEstablished,
    waitingCommandResponse,
    quitCommandSend,
    closed
  };
  static const char* stateName(State s);

  // Opens the socket (trying every address of the host), within its own limit
  // or `by` where that ends first; nothing is read yet.
  static std::shared_ptr<MysqlConnection> createConnection(const MysqlConnectionOptions& options,
                                                           std::optional<TimeLimit> by = std::nullopt);

  ~MysqlConnection();
  MysqlConnection(const MysqlConnection&) = delete;
  MysqlConnection& operator=(const MysqlConnection&) = delete;

  // Connection phase, ending by `by` when that comes before its own limit;
  // the session's character sets and sql_mode are set ahead of the first
  // command, in its write (a refusal fails that command and closes the
  // connection).
  void connect(std::optional<TimeLimit> by = std::nullopt);
  std::unique_ptr<MysqlResultSet> execute(const std::string& sql) { return commands_.execute(sql); }
  std::shared_ptr<MysqlPreparedStatement> prepare(const std::string& sql) { return commands_.prepare(sql); }
  MysqlOkPacket executeLocalInfile(const std::string& sql, const std::string& fileName,
                                   const MysqlLocalInfileSource& source) {
    return commands_.executeLocalInfile(sql, fileName, source);
  }
  void close();
  void forceClose(std::exception_ptr error = nullptr);

  bool connected() const;
  State state() const;
  bool inTransaction() const;
  // Runs once when the connection is marked closed (the pool registers one).
  void addCloseHandler(std::function<void()> handler);
  // A closed or dead connection found while idle (peer closed, stray packet)
  // is force-closed; returns whether it is still usable.
  bool checkAlive();
  MysqlCommandExecutor& commands() { return commands_; }
  const MysqlHandshakeRunner& handshake() const { return runner_; }
  // The server's id of this session (CONNECTION_ID()), once connected.
  std::uint32_t sessionId() const { return runner_.connectionId(); }
  const MysqlConnectionOptions& options() const { return options_; }

  // Every command begun while it is set ends by `by` when that comes before
  // its own limit: a statement's one limit, part of which went on waiting
  // for this connection. Set and read by the thread that runs the commands.
  void limitCommands(std::optional<Deadline> by) { commandLimit_ = by; }
  // Bounds the commands of one statement, for as long as it is in scope.
  class StatementLimit {
   public:
    StatementLimit(MysqlConnection& conn, std::optional<Deadline> by) : conn_(conn) { conn_.limitCommands(by); }
    ~StatementLimit() { conn_.limitCommands(std::nullopt); }
    StatementLimit(const StatementLimit&) = delete;
    StatementLimit& operator=(const StatementLimit&) = delete;

   private:
    MysqlConnection& conn_;
  };

  // START TRANSACTION, callback, COMMIT; ROLLBACK when anything fails. A
  // failure that closed the connection (a time-out, a lost peer) is not
  // rolled back here: the server drops the open transaction with the session.
  // A COMMIT whose answer is lost that way, or answered only by the end of
  // its session (killed, server shutdown, interrupted), fails with
  // MysqlCommitUnknownException.
  // `by`: START TRANSACTION ends by then, as the statement that opens the block.
  template <typename F>
  auto transactional(F&& callback, std::optional<Deadline> by = std::nullopt) -> decltype(callback(*this));

 private:
  friend class MysqlCommandExecutor;
  MysqlConnection(int fd, const MysqlConnectionOptions& options);

  void markClosed(std::exception_ptr error);
  // COMMIT; an answer lost with the connection, or one that tells only that
  // the session or statement was cut off, is MysqlCommitUnknownException.
  void commit();
  // Command bracket used by the executor.
  void beginCommand(const char* closedMessage);
  void endCommand();
  // A failure during I/O of the command in flight: the closing error when
  // the connection was closed meanwhile, else this one after a forced close.
  [[noreturn]] void failCommand(std::exception_ptr error, bool fatal);
  void setInTransaction(bool value);
  // The deadline of a command begun now: its own limit, or the statement's when earlier.
  Deadline commandDeadline() const {
    const Deadline own = Clock::now() + options_.commandTimeout;
    return commandLimit_ && *commandLimit_ < own ? *commandLimit_ : own;
  }

  MysqlConnectionOptions options_;
  MysqlPacketTransport transport_;
  MysqlHandshakeRunner runner_;
  MysqlCommandExecutor commands_;
  mutable std::mutex mu_;
  std::condition_variable idle_;
  State state_ = State::fresh;
  bool connected_ = false;
  bool inTransaction_ = false;
  bool ioActive_ = false;
  bool justProbed_ = false;  // checkAlive found the socket quiet just now
  std::string pendingSession_;  // the SET that goes ahead of the first command
  Clock::time_point lastCommandEnd_{};
  std::optional<Deadline> commandLimit_;
  std::exception_ptr closeError_;
  std::vector<std::function<void()>> closeHandlers_;
};

template <typename F>
auto MysqlConnection::transactional(F&& callback, std::optional<Deadline> by) -> decltype(callback(*this)) {
  {
    std::lock_guard lock(mu_);
    if (inTransaction_) throw MysqlClientException("Already in transaction");
    inTransaction_ = true;
  }
  bool started = false;
  try {
    {
      const StatementLimit limit(*this, by);
      execute("START TRANSACTION");
    }
    started = true;
    if constexpr (std::is_void_v<decltype(callback(*this))>) {
      callback(*this);
      commit();
      setInTransaction(false);
    } else {
      auto result = callback(*this);
      commit();
      setInTransaction(false);
      return result;
    }
  } catch (...) {
    std::exception_ptr error = std::current_exception();
    setInTransaction(false);
    if (started && connected()) {
      try {
        execute("ROLLBACK");
      } catch (...) {
        MysqlTransactionException failure(describeError(error), describeError(std::current_exception()));
        forceClose(std::make_exception_ptr(failure));
        throw failure;
      }
    }
    throw;
  }
}

}  // namespace quib
