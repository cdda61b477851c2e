// A connection's packet stream: framing, and reads and writes of the socket
// (or its TLS layer) under the command's deadline.
#include "quib_mysql/client/transport/mysql_packet_transport.hpp"

#include <poll.h>
#include <sys/socket.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cerrno>
#include <cstring>

#include "quib_mysql/client/protocol/mysql_packet.hpp"
#include "quib_mysql/client/transport/transport_support.hpp"

namespace quib {
namespace {

using transport_detail::clearTlsErrors;
using transport_detail::errnoText;
using transport_detail::kBlockingReadSlice;
using transport_detail::kInitialBuffer;
using transport_detail::opensslErrors;
using transport_detail::remainingMs;

constexpr std::size_t kMinRead = 16 * 1024;
// Once a reply has brought this much, it is a bulk transfer: the socket is
// read when a good share of the receive buffer has filled (or after a short
// wait), not on each of the server's writes. Woken on each write, a reader
// faster than the server costs it a wake-up per write (on a virtual machine
// an interrupt to another CPU, a tenth of the server's time for 200k rows).
constexpr std::size_t kBulkAfter = 1 << 20;
// Well inside the socket's first receive buffer: a mark the buffer could not
// hold would make the kernel grow it and clamp the window to the mark for
// the rest of the connection.
constexpr int kBulkLowWater = 32 * 1024;
constexpr long kBulkWaitNs = 200 * 1000;

}  // namespace

std::string strayDataMessage(ByteSpan arrived) {
  return "Skipping socket data, because of connection bad state\nState: connectionEstablished\nData: " +
         bytesToList(arrived);
}

void MysqlPacketTransport::setLowWater(bool on) {
  int bytes = on ? kBulkLowWater : 1;
  ::setsockopt(fd_, SOL_SOCKET, SO_RCVLOWAT, &bytes, sizeof bytes);
  lowWater_ = on;
}

void MysqlPacketTransport::newReply() {
  replyBytes_ = 0;
  if (lowWater_) setLowWater(false);
}

void MysqlPacketTransport::reset() {
  newReply();
  inBegin_ = inEnd_ = 0;
  freshReply_ = false;
  splitter_.reset();
}

MysqlPacketTransport::IdleProbe MysqlPacketTransport::probeIdle(std::vector<std::uint8_t>& arrived,
                                                                bool pollSocket) {
  if (fd_ < 0) return IdleProbe::closed;
  if (inEnd_ > inBegin_) {
    arrived.assign(in_.begin() + inBegin_, in_.begin() + inEnd_);
    return IdleProbe::data;
  }
  if (!pollSocket) return IdleProbe::quiet;
  newReply();
  if (!tlsBuffered()) {
    pollfd p{fd_, POLLIN, 0};
    int r = ::poll(&p, 1, 0);
    if (r <= 0) return IdleProbe::quiet;
  }
  // Readable: a stray packet, the end of the stream, or only TLS records
  // without application data (session tickets).
  inBegin_ = inEnd_ = 0;
  std::size_t got = 0;
  Io io;
  try {
    io = readSome(got, false);
  } catch (const MysqlClientException&) {
    return IdleProbe::closed;
  }
  if (io != Io::done) return IdleProbe::quiet;
  if (got == 0) return IdleProbe::closed;
  inEnd_ = got;
  arrived.assign(in_.begin(), in_.begin() + got);
  return IdleProbe::data;
}

void MysqlPacketTransport::waitFor(short events, Deadline deadline, const MysqlTimeout& timeoutMessage) {
  for (;;) {
    int ms = remainingMs(deadline);
    if (ms == 0) throw MysqlTimeoutException(timeoutMessage);
    pollfd p{fd_, events, 0};
    int r = ::poll(&p, 1, ms);
    if (r > 0) return;
    if (r < 0 && errno != EINTR) throw MysqlClientException("Socket wait failed: " + errnoText(errno));
  }
}

MysqlPacketTransport::Io MysqlPacketTransport::readSome(std::size_t& got, bool block) {
  got = 0;
  std::uint8_t* dst = in_.data() + inEnd_;
  std::size_t room = in_.size() - inEnd_;
  if (ssl_) {
    clearTlsErrors();
    bio_.block = block;
    int n = SSL_read(ssl_, dst, static_cast<int>(std::min<std::size_t>(room, 1 << 30)));
    bio_.block = false;
    if (n > 0) {
      got = static_cast<std::size_t>(n);
      return Io::done;
    }
    int err = SSL_get_error(ssl_, n);
    if (err == SSL_ERROR_WANT_READ) return Io::wantRead;
    if (err == SSL_ERROR_WANT_WRITE) return Io::wantWrite;
    if (err == SSL_ERROR_ZERO_RETURN || (err == SSL_ERROR_SYSCALL && ERR_peek_error() == 0)) return Io::done;
    throw MysqlClientException("TLS read failed: " + opensslErrors());
  }
  ssize_t n = ::recv(fd_, dst, room, block ? 0 : MSG_DONTWAIT);
  if (n > 0) {
    got = static_cast<std::size_t>(n);
    return Io::done;
  }
  if (n == 0) return Io::done;
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return Io::wantRead;
  throw MysqlClientException("Socket read failed: " + errnoText(errno));
}

ByteSpan MysqlPacketTransport::readPacket(Deadline deadline, const MysqlTimeout& timeoutMessage) {
  if (fd_ < 0) throw MysqlClientException("MySQL socket closed before the current operation completed");
  if (inBegin_ == inEnd_) {
    inBegin_ = inEnd_ = 0;
    if (in_.size() > 16 * kInitialBuffer) in_ = std::vector<std::uint8_t>(kInitialBuffer);
  }
  for (;;) {
    if (freshReply_ && inEnd_ - inBegin_ >= 4) {
      freshReply_ = false;
      const std::optional<std::uint8_t> expected = splitter_.expectedSequence();
      if (expected && in_[inBegin_ + 3] != *expected) {
        throw MysqlClientException(strayDataMessage(ByteSpan(in_.data() + inBegin_, inEnd_ - inBegin_)));
      }
    }
    MysqlFrameSplitter::Step step =
        splitter_.next(ByteSpan(in_.data() + inBegin_, inEnd_ - inBegin_));
    inBegin_ += step.consumed;
    if (step.complete) return step.packet;
    // Make room: move the unconsumed tail to the front, grow for a large frame.
    std::size_t pending = inEnd_ - inBegin_;
    if (inBegin_ > 0 && (in_.size() - inEnd_ < kMinRead || pending == 0)) {
      std::memmove(in_.data(), in_.data() + inBegin_, pending);
      inBegin_ = 0;
      inEnd_ = pending;
    }
    std::size_t need = kMinRead;
    if (pending >= 4) {
      const std::uint8_t* h = in_.data() + inBegin_;
      std::size_t frame = (h[0] | (h[1] << 8) | (h[2] << 16)) + 4;
      if (frame > pending) need = std::max(need, frame - pending);
    }
    if (in_.size() - inEnd_ < need) in_.resize(std::max(in_.size() * 2, inEnd_ + need));
    // More bytes are needed: a blocking read while the deadline is far (with
    // TLS too: it returns once a whole record is in). Near the deadline, right
    // after a request nothing has arrived yet: wait before reading rather
    // than paying for a read that finds nothing.
    bool block = remainingMs(deadline) > kBlockingReadSlice;
    if (block && replyBytes_ >= kBulkAfter) {
      readBulk(deadline, timeoutMessage);
      continue;
    }
    if (awaitingReply_) {
      awaitingReply_ = false;
      if (!block && !tlsBuffered()) waitFor(POLLIN, deadline, timeoutMessage);
    }
    std::size_t got = 0;
    Io io = readSome(got, block);
    if (io == Io::done) {
      if (got == 0) throw MysqlClientException("MySQL socket closed before the current operation completed");
      inEnd_ += got;
      replyBytes_ += got;
      continue;
    }
    if (block) continue;  // the receive time-out ran out: look at the deadline again
    waitFor(io == Io::wantRead ? POLLIN : POLLOUT, deadline, timeoutMessage);
  }
}

void MysqlPacketTransport::readBulk(Deadline deadline, const MysqlTimeout& timeoutMessage) {
  if (!lowWater_) setLowWater(true);
  if (!tlsBuffered()) {
    // Returns once the low-water mark is queued, or after the wait (the
    // reply's tail, or a pause of the server).
    timespec wait{0, kBulkWaitNs};
    pollfd p{fd_, POLLIN, 0};
    ::ppoll(&p, 1, &wait, nullptr);
  }
  std::size_t got = 0;
  Io io = readSome(got, false);
  if (io == Io::done) {
    if (got == 0) throw MysqlClientException("MySQL socket closed before the current operation completed");
    inEnd_ += got;
    replyBytes_ += got;
    return;
  }
  if (io == Io::wantWrite) {
    waitFor(POLLOUT, deadline, timeoutMessage);
    return;
  }
  // Nothing within the wait: the server paused; its next bytes are waited
  // for in a blocking read again.
  newReply();
}

void MysqlPacketTransport::writeAll(ByteSpan bytes, Deadline deadline, const MysqlTimeout& timeoutMessage) {
  if (fd_ < 0) throw MysqlClientException("MySQL socket closed before the current operation completed");
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t chunk = std::min<std::size_t>(bytes.size() - pos, 1 << 30);
    if (ssl_) {
      clearTlsErrors();
      int n = SSL_write(ssl_, bytes.data() + pos, static_cast<int>(chunk));
      if (n > 0) {
        pos += static_cast<std::size_t>(n);
        continue;
      }
      int err = SSL_get_error(ssl_, n);
      if (err == SSL_ERROR_WANT_WRITE) {
        waitFor(POLLOUT, deadline, timeoutMessage);
      } else if (err == SSL_ERROR_WANT_READ) {
        waitFor(POLLIN, deadline, timeoutMessage);
      } else {
        throw MysqlClientException("TLS write failed: " + opensslErrors());
      }
      continue;
    }
    ssize_t n = ::send(fd_, bytes.data() + pos, chunk, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n >= 0) {
      pos += static_cast<std::size_t>(n);
      continue;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      waitFor(POLLOUT, deadline, timeoutMessage);
    } else if (errno != EINTR) {
      throw MysqlClientException("Socket write failed: " + errnoText(errno));
    }
  }
}

void MysqlPacketTransport::sendPacket(std::vector<std::uint8_t>& buffer, std::uint8_t sequenceId, bool expectResponse,
                                      Deadline deadline, const MysqlTimeout& timeoutMessage) {
  std::uint8_t last = MysqlPacket::frameInPlace(buffer, sequenceId);
  if (expectResponse) splitter_.expectSequence(std::uint8_t(last + 1));
  newReply();
  writeAll(buffer, deadline, timeoutMessage);
  awaitingReply_ = expectResponse && inBegin_ == inEnd_;
}

std::uint8_t MysqlPacketTransport::sendPipelined(std::vector<std::uint8_t>& first, std::vector<std::uint8_t>& second,
                                                 Deadline deadline, const MysqlTimeout& timeoutMessage) {
  std::uint8_t firstLast = MysqlPacket::frameInPlace(first, 0);
  std::uint8_t secondLast = MysqlPacket::frameInPlace(second, 0);
  first.insert(first.end(), second.begin(), second.end());
  splitter_.expectSequence(std::uint8_t(firstLast + 1));
  newReply();
  writeAll(first, deadline, timeoutMessage);
  awaitingReply_ = inBegin_ == inEnd_;
  return std::uint8_t(secondLast + 1);
}

}  // namespace quib
