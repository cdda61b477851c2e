#include "quib_mysql/client/connection/mysql_connection.hpp"

#include "quib_mysql/client/login_refused_exception.hpp"
#include "quib_mysql/client/protocol/byte_codec.hpp"
#include "quib_mysql/client/protocol/command/commands.hpp"

namespace quib {
namespace {

// The mode goes into the SET as text: mode names and commas only.
bool isSqlModeText(const std::string& mode) {
  for (char c : mode) {
    if (!((c >= 'A' && c <= 'Z') || c == '_' || c == ',')) return false;
  }
  return true;
}

// Server answers that tell a command was cut off, not refused: the session
// killed (MariaDB 1927, MySQL 3169), the server shutting down (1053), the
// statement interrupted (1317) or out of time (MariaDB 1969, MySQL 3024).
bool endsCommitUntold(int code) {
  switch (code) {
    case 1053:
    case 1317:
    case 1927:
    case 1969:
    case 3024:
    case 3169:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string describeError(const std::exception_ptr& error) {
  if (!error) return "unknown error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

const char* MysqlConnection::stateName(State s) {
  switch (s) {
    case State::fresh:
      return "fresh";
    case State::waitInitialHandshake:
      return "waitInitialHandshake";
    case State::initialHandshakeResponseSend:
      return "initialHandshakeResponseSend";
    case State::connectionEstablished:
      return "connectionEstablished";
    case State::waitingCommandResponse:
      return "waitingCommandResponse";
    case State::quitCommandSend:
      return "quitCommandSend";
    case State::closed:
      return "closed";
  }
  return "unknown";
}

std::shared_ptr<MysqlConnection> MysqlConnection::createConnection(const MysqlConnectionOptions& options,
                                                                   std::optional<TimeLimit> by) {
  int fd = MysqlPacketTransport::openSocket(options.host, options.port,
                                            TimeLimit::from(options.connectTimeout).within(by));
  return std::shared_ptr<MysqlConnection>(new MysqlConnection(fd, options));
}

MysqlConnection::MysqlConnection(int fd, const MysqlConnectionOptions& options)
    : options_(options),
      transport_(fd),
      runner_(transport_, options.username, options.password,
              MysqlTlsOptions{options.host, options.sslCa, options.sslVerifyIdentity}, options.database,
              options.secure, options.allowPublicKeyRetrieval, options.allowLocalInfile),
      commands_(*this) {}

MysqlConnection::~MysqlConnection() = default;

bool MysqlConnection::connected() const {
  std::lock_guard lock(mu_);
  return connected_;
}

MysqlConnection::State MysqlConnection::state() const {
  std::lock_guard lock(mu_);
  return state_;
}

bool MysqlConnection::inTransaction() const {
  std::lock_guard lock(mu_);
  return inTransaction_;
}

void MysqlConnection::setInTransaction(bool value) {
  std::lock_guard lock(mu_);
  inTransaction_ = value;
}

void MysqlConnection::addCloseHandler(std::function<void()> handler) {
  std::unique_lock lock(mu_);
  if (state_ == State::closed) {
    lock.unlock();
    handler();
    return;
  }
  closeHandlers_.push_back(std::move(handler));
}

void MysqlConnection::connect(std::optional<TimeLimit> by) {
  if (!isSqlModeText(options_.sqlMode)) throw MysqlClientException("Invalid sql_mode: " + options_.sqlMode);
  if (options_.secure && !options_.sslVerifyIdentity && options_.sslCa.empty()) {
    throw MysqlLoginRefusedException(MysqlLoginRefusedException::Reason::identityCheckNeedsCa,
                                     "TLS without the host name check requires sslCa");
  }
  {
    std::lock_guard lock(mu_);
    if (state_ != State::fresh) throw MysqlClientException("Can not connect: status is not fresh");
    state_ = State::waitInitialHandshake;
    ioActive_ = true;
  }
  transport_.expectIncomingSequence(0);
  transport_.setPacketLimit(kConnectionPhasePacketLimit);
  const TimeLimit limit = TimeLimit::from(options_.connectionPhaseTimeout).within(by);
  const Deadline deadline = limit.end;
  const MysqlTimeout timeoutMessage{MysqlTimeout::Phase::connectionPhase, limit.length, {}};
  try {
    for (;;) {
      ByteSpan packet = transport_.readPacket(deadline, timeoutMessage);
      State s = state();
      if (s == State::closed) throw MysqlClientException("Connection closed during authentication");
      if (s == State::waitInitialHandshake) {
        runner_.processInitialHandshake(packet, deadline, timeoutMessage);
        std::lock_guard lock(mu_);
        if (state_ != State::closed) state_ = State::initialHandshakeResponseSend;
      } else if (runner_.processAuthenticationResponse(packet, deadline, timeoutMessage)) {
        std::lock_guard lock(mu_);
        if (state_ == State::closed) throw MysqlClientException("Connection closed during authentication");
        transport_.setPacketLimit(options_.maxPacketSize);
        state_ = State::connectionEstablished;
        connected_ = true;
        ioActive_ = false;
        idle_.notify_all();
        break;
      }
    }
  } catch (...) {
    std::exception_ptr error = std::current_exception();
    {
      std::lock_guard lock(mu_);
      if (state_ == State::closed) {
        error = closeError_ ? closeError_
                            : std::make_exception_ptr(MysqlClientException("Connection closed during authentication"));
      }
      ioActive_ = false;
    }
    forceClose(error);
    {
      // Closed by another thread while we were reading: free the socket now.
      std::lock_guard lock(mu_);
      if (!transport_.destroyed()) transport_.destroy();
    }
    std::rethrow_exception(error);
  }
  // The session's settings travel in the first command's write and are
  // answered ahead of it: connecting costs no round trip of its own for them.
  // NAMES: utf8mb4 for what is sent, compared and received, in the server's
  // own collation of utf8mb4, whatever the handshake's character set did.
  std::string session = "SET NAMES utf8mb4";
  if (!options_.sqlMode.empty()) session += ", @@sql_mode='" + options_.sqlMode + "'";
  if (options_.lockWaitTimeout.count() > 0) {
    session += ", @@lock_wait_timeout=" + std::to_string(options_.lockWaitTimeout.count());
  }
  std::lock_guard lock(mu_);
  pendingSession_ = std::move(session);
  lastCommandEnd_ = Clock::now();  // the login's last answer, as a command's
}

void MysqlConnection::close() {
  bool sendQuit = false;
  {
    std::lock_guard lock(mu_);
    if (state_ == State::closed) return;
    if (state_ == State::connectionEstablished && connected_ && !ioActive_) {
      sendQuit = true;
      ioActive_ = true;
    }
    if (!ioActive_ || sendQuit) state_ = State::quitCommandSend;
  }
  if (sendQuit) {
    try {
      ByteWriter w = packetWriter(1);
      MysqlQuitCommand::encode(w);
      transport_.sendPacket(w.buffer(), 0, false, Clock::now() + options_.commandTimeout,
                            MysqlTimeout{MysqlTimeout::Phase::command, options_.commandTimeout, {}});
    } catch (...) {
      // The server may be gone already; closing goes on.
    }
    std::lock_guard lock(mu_);
    ioActive_ = false;
  }
  markClosed(std::make_exception_ptr(MysqlClientException("MySQL connection was closed")));
}

void MysqlConnection::commit() {
  try {
    execute("COMMIT");
  } catch (const MysqlServerException& e) {
    // Any other answer is the server's refusal: nothing was committed.
    if (!endsCommitUntold(e.errorCode())) throw;
    // The session was ended or interrupted while COMMIT ran: the answer does
    // not say whether it committed. Closing ends the session, so what did not
    // commit is rolled back and the outcome is final once it has gone.
    forceClose(std::current_exception());
    throw MysqlCommitUnknownException(describeError(std::current_exception()), runner_.connectionId(),
                                      std::current_exception());
  } catch (...) {
    // Still connected: the COMMIT never left (the idle wait ran out), the
    // caller's ROLLBACK ends the transaction.
    if (connected()) throw;
    throw MysqlCommitUnknownException(describeError(std::current_exception()), runner_.connectionId(),
                                      std::current_exception());
  }
}

void MysqlConnection::forceClose(std::exception_ptr error) { markClosed(std::move(error)); }

void MysqlConnection::markClosed(std::exception_ptr error) {
  std::vector<std::function<void()>> handlers;
  {
    std::lock_guard lock(mu_);
    if (state_ == State::closed) return;
    state_ = State::closed;
    connected_ = false;
    inTransaction_ = false;
    closeError_ = error ? error : std::make_exception_ptr(MysqlClientException("MySQL connection was closed"));
    handlers.swap(closeHandlers_);
    if (ioActive_) {
      transport_.shutdown();  // the thread doing I/O fails and frees the socket
    } else {
      transport_.reset();
      transport_.destroy();
    }
    idle_.notify_all();
  }
  for (auto& h : handlers) h();
}

void MysqlConnection::beginCommand(const char* closedMessage) {
  // Right after a command (a transaction's next statement) the socket is not
  // polled, which saves a syscall per command: what arrived meanwhile is
  // found by the reply's first sequence id.
  bool recent = false;
  {
    std::unique_lock lock(mu_);
    if (!connected_) throw MysqlClientException(closedMessage);
    Deadline waitEnd = Clock::now() + options_.idleWaitTimeout;
    if (commandLimit_ && *commandLimit_ < waitEnd) waitEnd = *commandLimit_;
    bool ready = idle_.wait_until(lock, waitEnd, [&] {
      return state_ == State::closed || (state_ == State::connectionEstablished && !ioActive_);
    });
    if (state_ == State::closed) throw MysqlClientException("Connection closed while waiting for protocol state");
    if (!ready) {
      throw MysqlTimeoutException(MysqlTimeout{MysqlTimeout::Phase::idleWait, options_.idleWaitTimeout, {}});
    }
    state_ = State::waitingCommandResponse;
    ioActive_ = true;
    if (justProbed_) {
      justProbed_ = false;
      return;
    }
    recent = Clock::now() - lastCommandEnd_ < options_.idleProbeAfter;
  }
  std::vector<std::uint8_t> arrived;
  switch (transport_.probeIdle(arrived, !recent)) {
    case MysqlPacketTransport::IdleProbe::quiet:
      if (recent) transport_.expectFreshReply();
      return;
    case MysqlPacketTransport::IdleProbe::closed:
      failCommand(std::make_exception_ptr(
                      MysqlClientException("MySQL socket closed before the current operation completed")),
                  true);
    case MysqlPacketTransport::IdleProbe::data:
      failCommand(std::make_exception_ptr(MysqlClientException(strayDataMessage(arrived))), true);
  }
}

bool MysqlConnection::checkAlive() {
  {
    std::lock_guard lock(mu_);
    if (!connected_) return false;
    if (state_ != State::connectionEstablished || ioActive_) return true;
    ioActive_ = true;
  }
  std::vector<std::uint8_t> arrived;
  auto probe = transport_.probeIdle(arrived);
  {
    std::lock_guard lock(mu_);
    ioActive_ = false;
    justProbed_ = probe == MysqlPacketTransport::IdleProbe::quiet;
    idle_.notify_all();
  }
  if (probe == MysqlPacketTransport::IdleProbe::quiet) return true;
  if (probe == MysqlPacketTransport::IdleProbe::closed) {
    forceClose(std::make_exception_ptr(MysqlClientException("MySQL socket closed before the current operation completed")));
  } else {
    forceClose(std::make_exception_ptr(MysqlClientException(strayDataMessage(arrived))));
  }
  return false;
}

void MysqlConnection::endCommand() {
  std::lock_guard lock(mu_);
  ioActive_ = false;
  lastCommandEnd_ = Clock::now();
  if (state_ == State::closed) {
    transport_.reset();
    transport_.destroy();
  } else {
    state_ = State::connectionEstablished;
  }
  idle_.notify_all();
}

void MysqlConnection::failCommand(std::exception_ptr error, bool fatal) {
  {
    std::lock_guard lock(mu_);
    // Closed by someone else meanwhile: the command fails with that reason.
    if (state_ == State::closed && closeError_) error = closeError_;
  }
  if (fatal) markClosed(error);
  endCommand();
  std::rethrow_exception(error);
}

}  // namespace quib
