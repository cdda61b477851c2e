// The socket of a connection: connecting to the server's addresses within
// the connect limit, and closing it or waking its reader.
#include "quib_mysql/client/transport/mysql_packet_transport.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include <cerrno>

#include "quib_mysql/client/transport/transport_support.hpp"

namespace quib {

using transport_detail::errnoText;
using transport_detail::kBlockingReadSlice;
using transport_detail::kInitialBuffer;
using transport_detail::remainingMs;

bool isLoopbackAddress(const sockaddr* address) {
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    return (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
  }
  if (address->sa_family == AF_INET6) {
    const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    if (IN6_IS_ADDR_LOOPBACK(&a)) return true;
    // A mapped address keeps its IPv4 octets in bytes 12 to 15, so byte 12 is the first octet.
    return IN6_IS_ADDR_V4MAPPED(&a) && a.s6_addr[12] == 127;
  }
  return false;
}

// A socket whose peer can't be read counts as not loopback.
bool transport_detail::peerIsLoopback(int fd) {
  sockaddr_storage peer{};
  socklen_t len = sizeof peer;
  if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0) return false;
  return isLoopbackAddress(reinterpret_cast<const sockaddr*>(&peer));
}

// All addresses share one deadline, so a slow one uses up the time of those after it. The caller
// owns the returned descriptor.
int MysqlPacketTransport::openSocket(const std::string& host, int port, TimeLimit limit) {
  const Deadline deadline = limit.end;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  std::string service = std::to_string(port);
  int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
  if (rc != 0) throw MysqlClientException("Can not resolve host " + host + ": " + gai_strerror(rc));
  std::string lastError = "no address";
  bool timedOut = false;
  for (addrinfo* ai = list; ai; ai = ai->ai_next) {
    // Non-blocking, so that connect returns at once with EINPROGRESS and the poll below can bound
    // the wait.
    int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai->ai_protocol);
    if (fd < 0) {
      lastError = errnoText(errno);
      continue;
    }
    int r = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
    if (r != 0 && errno == EINPROGRESS) {
      pollfd p{fd, POLLOUT, 0};
      int pr;
      do {
        // The time left is computed anew after a signal, so interruptions don't lengthen the wait.
        pr = ::poll(&p, 1, remainingMs(deadline));
      } while (pr < 0 && errno == EINTR);
      if (pr == 0) {
        ::close(fd);
        timedOut = true;
        break;
      }
      // Writable only means the attempt has ended; SO_ERROR tells how. Its value goes into errno
      // so that the branch below handles late and immediate failures alike.
      int err = 0;
      socklen_t len = sizeof err;
      ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
      r = err == 0 ? 0 : -1;
      errno = err;
    }
    if (r != 0) {
      // Taken before close, which may change errno.
      lastError = errnoText(errno);
      ::close(fd);
      continue;
    }
    if (ai->ai_family != AF_UNIX) {
      int one = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    // From here every call says whether it may block: waiting for a reply is
    // then one blocking read (bounded by the receive time-out) instead of a
    // poll and a read.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // 250 ms gives 250000 microseconds; tv_usec must stay below 1000000, so a slice of a second or
    // more would need tv_sec.
    timeval slice{0, kBlockingReadSlice * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &slice, sizeof slice);
    ::freeaddrinfo(list);
    return fd;
  }
  ::freeaddrinfo(list);
  // A time-out takes precedence over errors of earlier addresses.
  if (timedOut) {
    throw MysqlTimeoutException(MysqlTimeout{MysqlTimeout::Phase::connect, limit.length, host + ":" + service});
  }
  throw MysqlClientException("Can not connect to " + host + ":" + service + ": " + lastError);
}

// Takes ownership of fd, which must already be connected for the peer lookup.
MysqlPacketTransport::MysqlPacketTransport(int fd) : fd_(fd), loopbackPeer_(transport_detail::peerIsLoopback(fd)), in_(kInitialBuffer) {}

MysqlPacketTransport::~MysqlPacketTransport() { destroy(); }

// SSL_free also frees the BIO, which doesn't close the socket, so that is done here. The reset
// members make a repeated call, such as the destructor's, do nothing.
void MysqlPacketTransport::destroy() {
  if (ssl_) {
    SSL_free(ssl_);
    ssl_ = nullptr;
  }
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

// Leaves fd_ open, so its number can't be reused under a blocked reader; that reader's recv
// returns 0, which readPacket reports as a closed socket.
void MysqlPacketTransport::shutdown() {
  if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

}  // namespace quib
