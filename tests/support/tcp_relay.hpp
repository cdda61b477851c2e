// A TCP relay (on the loopback unless told otherwise) for tests that need a
// server which stops answering or drops its connections, or one elsewhere,
// without touching the shared test server: clients
// connect to port(), each connection is piped to the upstream server. The
// relay reads the client's MySQL packets as it forwards them, so a test can
// hold the stream at a chosen command (the COMMIT, the INSERT's execution):
// from that packet on nothing is forwarded in either direction, as if the
// network had stalled, until resume() forwards what waited. cut() closes every
// open connection at once, dropping what was not forwarded yet. With
// endHeldAnswers(), no client waits on a stalled stream: it loses its link at
// once, as one whose answer did not come in time, while the server's side
// stays held.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace zelk::test {

class TcpRelay {
 public:
  // A client packet's payload (without the 4-byte header); true holds it.
  using HoldWhen = std::function<bool(std::span<const std::uint8_t> payload)>;

  // listenAddress: an IPv4 address of this machine (another than loopback
  // plays a server elsewhere).
  TcpRelay(std::string upstreamHost, int upstreamPort, const std::string& listenAddress = "127.0.0.1");
  ~TcpRelay();
  TcpRelay(const TcpRelay&) = delete;
  TcpRelay& operator=(const TcpRelay&) = delete;

  int port() const { return port_; }
  // From the first client packet that matches, every connection stalls.
  void holdWhen(HoldWhen predicate);
  bool holding() const;
  // The server's id (from its greeting) of the session whose packet is held; -1 for none.
  long long heldConnectionId() const;
  // Waits (on a condition, at most limit) until a packet is held.
  bool waitHolding(std::chrono::milliseconds limit = std::chrono::seconds(30));
  // Forwards what waited and goes on relaying; the hold rule is cleared.
  void resume();
  // From now on, as a packet is held, every connection whose client waits on
  // the server (a command sent, a login begun) loses its client side at once,
  // as a client drops one whose answer did not come within its limit, and so
  // does each connection opened while held. What was held stays for the
  // server: resume() forwards it (it arrives after the client gave up), cut()
  // drops it. So the client's own limits stay, and no test waits them out for
  // what it holds; only a command sent later on a connection that was idle at
  // the hold waits under the client's own limit.
  // Off again, a held client waits (under its own limits) until the test
  // resumes or cuts.
  void endHeldAnswers(bool on = true);
  // Closes every open connection on both sides.
  void cut();
  // Connections whose both sides have ended.
  int finishedConnections() const;
  // Connections accepted so far (a stalled one counts too).
  int acceptedConnections() const;

  // A COM_QUERY whose text is exactly sql, or a COM_STMT_PREPARE whose text starts with it.
  static HoldWhen query(std::string sql);
  static HoldWhen prepare(std::string sqlStart);
  // Any COM_STMT_EXECUTE.
  static HoldWhen execute();

 private:
  struct Pipe;
  void acceptLoop();
  void pump(std::shared_ptr<Pipe> pipe);
  void wakeAll();

  std::string host_;
  int upstreamPort_;
  int listenFd_ = -1;
  int port_ = 0;
  int wake_[2] = {-1, -1};

  mutable std::mutex mu_;
  std::condition_variable resumed_;
  std::condition_variable held_;
  HoldWhen hold_;
  bool stalled_ = false;
  long long heldConnectionId_ = -1;
  bool endHeld_ = false;
  bool stopping_ = false;
  int finished_ = 0;
  int accepted_ = 0;
  std::vector<std::shared_ptr<Pipe>> pipes_;
  std::vector<std::thread> threads_;
  std::thread acceptor_;
};

}  // namespace zelk::test
