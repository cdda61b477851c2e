// One connection's byte stream: a TCP socket, optionally upgraded to TLS,
// read by blocking reads in slices of its receive time-out (a poll only near
// the deadline or on a read that would block) and written without blocking
// under poll() deadlines. Hands up whole logical packets (header + payload)
// one at a time.
//
// Thread affinity: one thread does I/O at a time (the connection ensures
// it); shutdown() may be called from any thread to wake a blocked reader.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quib_mysql/client/exceptions.hpp"
#include "quib_mysql/client/protocol/byte_codec.hpp"
#include "quib_mysql/client/transport/mysql_frame_splitter.hpp"

typedef struct ssl_st SSL;
struct sockaddr;

namespace quib {

using Clock = std::chrono::steady_clock;
using Deadline = Clock::time_point;

// A deadline with the length of the limit it ends, which its time-out tells.
struct TimeLimit {
  Deadline end;
  std::chrono::milliseconds length{0};

  static TimeLimit from(std::chrono::milliseconds length) { return {Clock::now() + length, length}; }
  // This limit, or `other` where that ends first.
  TimeLimit within(const std::optional<TimeLimit>& other) const {
    return other && other->end < end ? *other : *this;
  }
};

// How the server's certificate is checked. The chain is always verified,
// against caFile when one is given (only that CA, as the user named it) or
// else the system's store; verifyIdentity adds that it names hostName.
struct MysqlTlsOptions {
  std::string hostName;
  std::string caFile;
  bool verifyIdentity = true;
};

// What the socket BIO of a TLS connection reads from and whether it may block.
struct SocketBioState {
  int fd = -1;
  bool block = false;
};

// An IPv4 address in 127.0.0.0/8 (also IPv4-mapped) or ::1.
bool isLoopbackAddress(const sockaddr* address);

class MysqlPacketTransport {
 public:
  // Connects to every address of host in turn until one accepts, within limit.
  static int openSocket(const std::string& host, int port, TimeLimit limit);

  explicit MysqlPacketTransport(int fd);
  ~MysqlPacketTransport();
  MysqlPacketTransport(const MysqlPacketTransport&) = delete;
  MysqlPacketTransport& operator=(const MysqlPacketTransport&) = delete;

  // The next logical packet; the view stays valid until the next read. At
  // the deadline throws MysqlTimeoutException with timeoutMessage.
  ByteSpan readPacket(Deadline deadline, const MysqlTimeout& timeoutMessage);

  // Frames a packet built by packetWriter() in place and writes it; with
  // expectResponse the next incoming sequence id is the last frame's + 1.
  void sendPacket(std::vector<std::uint8_t>& buffer, std::uint8_t sequenceId, bool expectResponse, Deadline deadline,
                  const MysqlTimeout& timeoutMessage);
  // Two commands in one write, each framed from sequence id 0; the first's
  // reply is read next. Returns the sequence id the second's reply starts
  // with, to expect once the first's has been read.
  std::uint8_t sendPipelined(std::vector<std::uint8_t>& first, std::vector<std::uint8_t>& second, Deadline deadline,
                             const MysqlTimeout& timeoutMessage);
  void expectIncomingSequence(int id) { splitter_.expectSequence(std::uint8_t(id % 256)); }
  // Largest logical packet accepted; a larger one fails the read.
  void setPacketLimit(std::size_t bytes) { splitter_.setLimit(bytes); }

  // Fails with MysqlLoginRefusedException when the certificate does not pass.
  void upgradeToTls(const MysqlTlsOptions& tls, Deadline deadline, const MysqlTimeout& timeoutMessage);
  bool secured() const { return ssl_ != nullptr; }
  // The socket's peer, as the kernel connected it (never the name asked
  // for), is this machine's loopback: nothing sits between the two ends.
  bool loopbackPeer() const { return loopbackPeer_; }

  // While no command is in flight nothing should arrive: reports what did.
  // Without pollSocket only bytes already buffered are looked at (no syscall).
  enum class IdleProbe { quiet, data, closed };
  IdleProbe probeIdle(std::vector<std::uint8_t>& arrived, bool pollSocket = true);
  // The next packet read must carry the sequence id the command's reply
  // starts with; any other is data that arrived while idle, and the read
  // fails with strayDataMessage. Costs no syscall, unlike probeIdle.
  void expectFreshReply() { freshReply_ = true; }

  // Drops buffered bytes and sequence expectations.
  void reset();
  // Wakes any blocked read or write; the socket stays open until destroy().
  void shutdown();
  // Closes the socket at once.
  void destroy();
  bool destroyed() const { return fd_ < 0; }

 private:
  enum class Io { done, wantRead, wantWrite };
  Io readSome(std::size_t& got, bool block);
  void writeAll(ByteSpan bytes, Deadline deadline, const MysqlTimeout& timeoutMessage);
  void waitFor(short events, Deadline deadline, const MysqlTimeout& timeoutMessage);
  // One read of a bulk transfer: waits for the low-water mark or a short while.
  void readBulk(Deadline deadline, const MysqlTimeout& timeoutMessage);
  void setLowWater(bool on);
  // A command's reply starts: its byte count from 0, reads on each byte again.
  void newReply();
  // TLS bytes OpenSSL holds that are not handed up yet (read ahead).
  bool tlsBuffered() const;

  int fd_;
  bool loopbackPeer_ = false;
  SSL* ssl_ = nullptr;
  SocketBioState bio_;
  std::vector<std::uint8_t> in_;
  std::size_t inBegin_ = 0;
  std::size_t inEnd_ = 0;
  MysqlFrameSplitter splitter_;
  bool awaitingReply_ = false;
  std::size_t replyBytes_ = 0;  // received since the last command went out
  bool lowWater_ = false;       // SO_RCVLOWAT set for a bulk transfer
  bool freshReply_ = false;
};

// "Skipping socket data, because of connection bad state ..." with the bytes.
std::string strayDataMessage(ByteSpan arrived);

}  // namespace quib
