// Which connected addresses count as this machine's loopback: the password
// exchange without TLS fetches the server's key only from those.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>

#include "quib_mysql/client/transport/mysql_packet_transport.hpp"

namespace quib {
namespace {

bool isLoopbackText(const char* text) {
  sockaddr_storage storage{};
  if (std::string(text).find(':') != std::string::npos) {
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    v6->sin6_family = AF_INET6;
    EXPECT_EQ(inet_pton(AF_INET6, text, &v6->sin6_addr), 1) << text;
  } else {
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    v4->sin_family = AF_INET;
    EXPECT_EQ(inet_pton(AF_INET, text, &v4->sin_addr), 1) << text;
  }
  return isLoopbackAddress(reinterpret_cast<const sockaddr*>(&storage));
}

TEST(LoopbackAddress, OnlyTheLoopbackRangesCount) {
  struct Case {
    const char* address;
    bool loopback;
  };
  const Case cases[] = {
      {"127.0.0.1", true},
      {"127.0.1.1", true},  // Debian's address of its own host name
      {"127.255.255.254", true},
      {"::1", true},
      {"::ffff:127.0.0.1", true},  // IPv4 loopback reached through an IPv6 socket
      {"126.255.255.255", false},
      {"128.0.0.1", false},
      {"0.0.0.0", false},
      {"10.0.0.1", false},
      {"192.168.1.10", false},
      {"::", false},
      {"::2", false},
      {"::ffff:10.0.0.1", false},
      {"::127.0.0.1", false},  // an IPv4-compatible form, not a mapped one
      {"fe80::1", false},
      {"fd00::2", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isLoopbackText(c.address), c.loopback) << c.address;
}

TEST(LoopbackAddress, AUnixSocketIsNoLoopbackAddress) {
  sockaddr_un unixAddress{};
  unixAddress.sun_family = AF_UNIX;
  EXPECT_FALSE(isLoopbackAddress(reinterpret_cast<const sockaddr*>(&unixAddress)));
}

}  // namespace
}  // namespace quib
