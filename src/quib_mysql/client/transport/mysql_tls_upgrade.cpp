// The TLS upgrade of an open socket: OpenSSL over our own socket BIO, the
// certificate's check and its refusals, and the key-exchange group each
// server settled on.
#include "quib_mysql/client/transport/mysql_packet_transport.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cerrno>
#include <iterator>
#include <map>
#include <mutex>

#include "quib_mysql/client/login_refused_exception.hpp"
#include "quib_mysql/client/transport/transport_support.hpp"

namespace quib {

std::string transport_detail::opensslErrors() {
  std::string out;
  while (unsigned long e = ERR_get_error()) {
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    if (!out.empty()) out += "; ";
    out += buf;
  }
  return out;
}

namespace {

using transport_detail::kBlockingReadSlice;
using transport_detail::opensslErrors;
using transport_detail::remainingMs;

constexpr std::size_t kTlsReadBuffer = 64 * 1024;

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
