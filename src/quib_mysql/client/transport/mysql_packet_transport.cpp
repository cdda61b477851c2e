#include "quib_mysql/client/transport/mysql_packet_transport.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <map>
#include <mutex>

#include "quib_mysql/client/login_refused_exception.hpp"
#include "quib_mysql/client/protocol/mysql_packet.hpp"

namespace quib {
namespace {

constexpr std::size_t kInitialBuffer = 64 * 1024;
constexpr std::size_t kMinRead = 16 * 1024;
// A blocking read waits at most this long (ms) before the deadline is looked
// at again; it is used only while the deadline is further away than that.
constexpr int kBlockingReadSlice = 250;
constexpr std::size_t kTlsReadBuffer = 64 * 1024;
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

std::string errnoText(int e) { return std::strerror(e); }

std::string opensslErrors() {
  std::string out;
  while (unsigned long e = ERR_get_error()) {
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    if (!out.empty()) out += "; ";
    out += buf;
  }
  return out;
}

// SSL_get_error needs this thread's error queue empty before each TLS call.
// It nearly always is; clearing it anyway walks all of its slots, some 400
// instructions a call, a twentieth of a small command's client work over TLS.
void clearTlsErrors() {
  if (ERR_peek_error() != 0) ERR_clear_error();
}

int remainingMs(Deadline deadline) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) return 0;
  return left > 1000000 ? 1000000 : static_cast<int>(left);
}

// A BIO over our socket that writes with MSG_NOSIGNAL, so a peer that went
// away gives an error instead of SIGPIPE. Its reads block (up to the socket's
// receive time-out) while the transport asks for that: waiting for a reply is
// then the read itself, not a poll before it.
int socketOf(BIO* b) { return static_cast<const SocketBioState*>(BIO_get_data(b))->fd; }

int bioWrite(BIO* b, const char* data, int len) {
  BIO_clear_retry_flags(b);
  ssize_t n = ::send(socketOf(b), data, static_cast<std::size_t>(len), MSG_NOSIGNAL | MSG_DONTWAIT);
  if (n < 0) {
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) BIO_set_retry_write(b);
    return -1;
  }
  return static_cast<int>(n);
}

int bioRead(BIO* b, char* data, int len) {
  const auto* state = static_cast<const SocketBioState*>(BIO_get_data(b));
  BIO_clear_retry_flags(b);
  ssize_t n = ::recv(state->fd, data, static_cast<std::size_t>(len), state->block ? 0 : MSG_DONTWAIT);
  if (n < 0) {
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) BIO_set_retry_read(b);
    return -1;
  }
  return static_cast<int>(n);
}

long bioCtrl(BIO*, int cmd, long, void*) { return cmd == BIO_CTRL_FLUSH ? 1 : 0; }

BIO_METHOD* socketBioMethod() {
  static BIO_METHOD* method = [] {
    BIO_METHOD* m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "quib socket");
    BIO_meth_set_write(m, bioWrite);
    BIO_meth_set_read(m, bioRead);
    BIO_meth_set_ctrl(m, bioCtrl);
    return m;
  }();
  return method;
}

bool isIpLiteral(const std::string& host) {
  unsigned char buf[sizeof(in6_addr)];
  return inet_pton(AF_INET, host.c_str(), buf) == 1 || inet_pton(AF_INET6, host.c_str(), buf) == 1;
}

bool peerIsLoopback(int fd) {
  sockaddr_storage peer{};
  socklen_t len = sizeof peer;
  if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0) return false;
  return isLoopbackAddress(reinterpret_cast<const sockaddr*>(&peer));
}

// Verification results that a CA the user names could resolve: the chain
// ends at a CA this connection does not trust.
bool isUntrustedChain(long verify) {
  switch (verify) {
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
    case X509_V_ERR_CERT_UNTRUSTED:
      return true;
    default:
      return false;
  }
}

[[noreturn]] void refuseCertificate(long verify, const MysqlTlsOptions& tls) {
  using Reason = MysqlLoginRefusedException::Reason;
  const std::string message =
      std::string("TLS handshake failed: certificate verify failed: ") + X509_verify_cert_error_string(verify);
  if (verify == X509_V_ERR_HOSTNAME_MISMATCH || verify == X509_V_ERR_IP_ADDRESS_MISMATCH) {
    throw MysqlLoginRefusedException(Reason::certificateNamesOtherHost, message, tls.hostName);
  }
  if (isUntrustedChain(verify)) {
    if (!tls.caFile.empty()) throw MysqlLoginRefusedException(Reason::certificateNotFromGivenCa, message, tls.caFile);
    throw MysqlLoginRefusedException(Reason::certificateUntrusted, message);
  }
  throw MysqlLoginRefusedException(Reason::certificateInvalid, message);
}

// The key-exchange group each server (by address) settled on: offered first
// on the next connection, its key share saves the retry round trip of a
// server that wants another group than the library's first (MySQL's P-256).
class GroupMemory {
 public:
  static GroupMemory& instance() {
    static GroupMemory memory;
    return memory;
  }
  int recall(const std::string& server) {
    std::lock_guard lock(mu_);
    auto it = groups_.find(server);
    return it == groups_.end() ? 0 : it->second;
  }
  void remember(const std::string& server, int group) {
    std::lock_guard lock(mu_);
    if (groups_.size() >= 64 && !groups_.count(server)) groups_.clear();
    groups_[server] = group;
  }

 private:
  std::mutex mu_;
  std::map<std::string, int> groups_;
};

std::string peerKey(int fd) {
  sockaddr_storage peer{};
  socklen_t len = sizeof peer;
  if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0) return {};
  return std::string(reinterpret_cast<const char*>(&peer), len);
}

// OpenSSL's own order of the TLS 1.3 groups, with the remembered one first.
bool offerGroupFirst(SSL* ssl, int group) {
  const int defaults[] = {NID_X25519,    NID_X9_62_prime256v1, NID_X448,      NID_secp521r1, NID_secp384r1,
                          NID_ffdhe2048, NID_ffdhe3072,        NID_ffdhe4096, NID_ffdhe6144, NID_ffdhe8192};
  if (group == 0 || group == defaults[0]) return true;
  bool known = false;
  for (int g : defaults) known = known || g == group;
  if (!known) return true;
  int list[std::size(defaults)];
  std::size_t n = 0;
  list[n++] = group;
  for (int g : defaults) {
    if (g != group) list[n++] = g;
  }
  return SSL_set1_groups(ssl, list, static_cast<int>(n)) == 1;
}

}  // namespace

bool isLoopbackAddress(const sockaddr* address) {
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    return (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
  }
  if (address->sa_family == AF_INET6) {
    const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    if (IN6_IS_ADDR_LOOPBACK(&a)) return true;
    return IN6_IS_ADDR_V4MAPPED(&a) && a.s6_addr[12] == 127;
  }
  return false;
}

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
        pr = ::poll(&p, 1, remainingMs(deadline));
      } while (pr < 0 && errno == EINTR);
      if (pr == 0) {
        ::close(fd);
        timedOut = true;
        break;
      }
      int err = 0;
      socklen_t len = sizeof err;
      ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
      r = err == 0 ? 0 : -1;
      errno = err;
    }
    if (r != 0) {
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
    timeval slice{0, kBlockingReadSlice * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &slice, sizeof slice);
    ::freeaddrinfo(list);
    return fd;
  }
  ::freeaddrinfo(list);
  if (timedOut) {
    throw MysqlTimeoutException(MysqlTimeout{MysqlTimeout::Phase::connect, limit.length, host + ":" + service});
  }
  throw MysqlClientException("Can not connect to " + host + ":" + service + ": " + lastError);
}

MysqlPacketTransport::MysqlPacketTransport(int fd) : fd_(fd), loopbackPeer_(peerIsLoopback(fd)), in_(kInitialBuffer) {}

MysqlPacketTransport::~MysqlPacketTransport() { destroy(); }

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

void MysqlPacketTransport::shutdown() {
  if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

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

bool MysqlPacketTransport::tlsBuffered() const { return ssl_ && SSL_has_pending(ssl_) == 1; }

void MysqlPacketTransport::upgradeToTls(const MysqlTlsOptions& tls, Deadline deadline,
                                        const MysqlTimeout& timeoutMessage) {
  using Reason = MysqlLoginRefusedException::Reason;
  inBegin_ = inEnd_ = 0;
  ERR_clear_error();
  // A context per connection: the trust store (the CA file, or SSL_CERT_FILE,
  // SSL_CERT_DIR or the system's) is read as it is now.
  SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
  if (!ctx) throw MysqlClientException("TLS set-up failed: " + opensslErrors());
  SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
  // A server that goes away without close_notify is a closed socket, as
  // without TLS; the packet framing tells a cut-off reply.
  SSL_CTX_set_options(ctx, SSL_OP_IGNORE_UNEXPECTED_EOF);
  // TLS 1.3's suites, AES-128-GCM first (as MySQL's own clients offer them):
  // as safe as AES-256 and cheaper for both ends, on a server that follows
  // the client's order.
  SSL_CTX_set_ciphersuites(ctx, "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256");
  if (!tls.caFile.empty()) {
    // The named CA replaces the system's store, as the user asked for that one.
    if (SSL_CTX_load_verify_locations(ctx, tls.caFile.c_str(), nullptr) != 1) {
      std::string detail = opensslErrors();
      SSL_CTX_free(ctx);
      throw MysqlLoginRefusedException(Reason::caFileUnreadable,
                                       "TLS set-up failed: can not read the CA file " + tls.caFile +
                                           (detail.empty() ? std::string() : ": " + detail),
                                       tls.caFile);
    }
  } else {
    SSL_CTX_set_default_verify_paths(ctx);
  }
  SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
  // OpenSSL reads ahead into a buffer of several records: a record is one
  // read (not its header and then its body) and a large reply fewer.
  SSL_CTX_set_default_read_buffer_len(ctx, kTlsReadBuffer);
  SSL* ssl = SSL_new(ctx);
  SSL_CTX_free(ctx);  // the SSL keeps its own reference
  if (!ssl) throw MysqlClientException("TLS set-up failed: " + opensslErrors());
  SSL_set_mode(ssl, SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  SSL_set_read_ahead(ssl, 1);
  const bool ipLiteral = isIpLiteral(tls.hostName);
  if (!ipLiteral) SSL_set_tlsext_host_name(ssl, tls.hostName.c_str());
  if (tls.verifyIdentity) {
    if (ipLiteral) {
      X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), tls.hostName.c_str());
    } else {
      SSL_set1_host(ssl, tls.hostName.c_str());
    }
  }
  BIO* bio = BIO_new(socketBioMethod());
  if (!bio) {
    SSL_free(ssl);
    throw MysqlClientException("TLS set-up failed: " + opensslErrors());
  }
  bio_ = SocketBioState{fd_, false};
  BIO_set_data(bio, &bio_);
  BIO_set_init(bio, 1);
  SSL_set_bio(ssl, bio, bio);
  const std::string server = peerKey(fd_);
  if (!server.empty() && !offerGroupFirst(ssl, GroupMemory::instance().recall(server))) {
    SSL_free(ssl);
    throw MysqlClientException("TLS set-up failed: " + opensslErrors());
  }
  for (;;) {
    ERR_clear_error();
    // The server's flights are waited for in the read, as replies are.
    const bool block = remainingMs(deadline) > kBlockingReadSlice;
    bio_.block = block;
    int r = SSL_connect(ssl);
    bio_.block = false;
    if (r == 1) break;
    int err = SSL_get_error(ssl, r);
    try {
      if (err == SSL_ERROR_WANT_READ) {
        if (!block) waitFor(POLLIN, deadline, timeoutMessage);
        continue;
      }
      if (err == SSL_ERROR_WANT_WRITE) {
        waitFor(POLLOUT, deadline, timeoutMessage);
        continue;
      }
    } catch (...) {
      SSL_free(ssl);
      throw;
    }
    long verify = SSL_get_verify_result(ssl);
    std::string detail = verify == X509_V_OK ? opensslErrors() : std::string();
    SSL_free(ssl);
    if (verify != X509_V_OK) refuseCertificate(verify, tls);
    if (detail.empty()) detail = "connection closed by the server";
    throw MysqlClientException("TLS handshake failed: " + detail);
  }
  if (!server.empty()) {
    if (int group = SSL_get_negotiated_group(ssl); group > 0) GroupMemory::instance().remember(server, group);
  }
  ssl_ = ssl;
}

}  // namespace quib
