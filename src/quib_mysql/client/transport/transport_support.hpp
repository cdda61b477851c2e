// What the transport's files share: the buffer and read-slice sizes, and
// the helpers for system and TLS errors and for deadlines. Internal to the
// transport (mysql_packet_transport.cpp: framing and deadline I/O,
// mysql_socket.cpp: the socket's life, mysql_tls_upgrade.cpp: TLS).
#pragma once

#include <openssl/err.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <string>

#include "quib_mysql/client/transport/mysql_packet_transport.hpp"

namespace quib::transport_detail {

inline constexpr std::size_t kInitialBuffer = 64 * 1024;
// A blocking read waits at most this long (ms) before the deadline is looked
// at again; it is used only while the deadline is further away than that.
inline constexpr int kBlockingReadSlice = 250;

inline std::string errnoText(int e) { return std::strerror(e); }

// This thread's queued OpenSSL errors as one text, the queue emptied.
std::string opensslErrors();

// SSL_get_error needs this thread's error queue empty before each TLS call.
// It nearly always is; clearing it anyway walks all of its slots, some 400
// instructions a call, a twentieth of a small command's client work over TLS.
inline void clearTlsErrors() {
  if (ERR_peek_error() != 0) ERR_clear_error();
}

inline int remainingMs(Deadline deadline) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) return 0;
  return left > 1000000 ? 1000000 : static_cast<int>(left);
}

// The socket's peer, as the kernel connected it, is this machine's loopback.
bool peerIsLoopback(int fd);

}  // namespace quib::transport_detail
