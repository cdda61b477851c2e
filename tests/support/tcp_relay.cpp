/*
 * Relays TCP connections through one accepting thread plus one pump thread per connection. Server
 * bytes go straight to the client, while client bytes collect in a buffer until whole MySQL
 * packets can be checked against the hold rule and forwarded. The stall, cut and stop flags are
 * shared under mu_. A pump may be sleeping on a condition variable or in poll(), so calls that
 * must reach it in either place signal both resumed_ and its wake pipe.
 */
#include "support/tcp_relay.hpp"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace zelk::test {
namespace {

int connectTo(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
  int fd = -1;
  for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
    fd = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (fd >= 0 && connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
      close(fd);
      fd = -1;
    }
  }
  freeaddrinfo(found);
  return fd;
}

// send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished peer into a
// false return instead of a SIGPIPE that would end the process.
bool sendAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
    if (n <= 0) return false;
    data += n;
    size -= std::size_t(n);
  }
  return true;
}

bool startsWithNoCase(std::span<const std::uint8_t> text, const std::string& start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (std::tolower(text[i]) != std::tolower(static_cast<unsigned char>(start[i]))) return false;
  }
  return true;
}

}  // namespace

// Shared by pipes_ and the connection's pump thread. Only the pump closes the descriptors; other
// threads just shut the sockets down or write to wake[1].
struct TcpRelay::Pipe {
  int client = -1;
  int server = -1;
  int wake[2] = {-1, -1};
  bool cut = false;
  bool clientEof = false;
  bool serverEof = false;
  bool serverWriteShut = false;
  bool clientShut = false;  // its client side ended by endHeldAnswers
  // The client waits on the server: for the greeting, or for the answer to
  // what it sent last.
  bool awaiting = true;
  std::vector<std::uint8_t> pending;  // client bytes not forwarded yet
  // The server's greeting until its connection id is read from it.
  std::vector<std::uint8_t> greeting;
  bool greeted = false;
  long long serverId = -1;

  // A v10 greeting: header, 0x0a, the version text and its NUL, then the 4-byte id.
  void readGreeting(const std::uint8_t* data, std::size_t size) {
    greeting.insert(greeting.end(), data, data + size);
    if (greeting.size() < 5) return;
    // Any other first byte, such as an error packet's, ends the parsing and leaves serverId at -1.
    if (greeting[4] != 0x0a) {
      greeted = true;
      return;
    }
    for (std::size_t i = 5; i < greeting.size(); ++i) {
      if (greeting[i] != 0) continue;
      // With version "8.0" the NUL is at index 8 and the id at 9 to 12, so 13 bytes are needed;
      // until then the next chunk is awaited.
      if (greeting.size() < i + 5) return;
      serverId = static_cast<long long>(greeting[i + 1] | (greeting[i + 2] << 8) | (greeting[i + 3] << 16) |
                                        (std::uint32_t(greeting[i + 4]) << 24));
      greeted = true;
      greeting.clear();
      return;
    }
  }
};

TcpRelay::TcpRelay(std::string upstreamHost, int upstreamPort, const std::string& listenAddress)
    : host_(std::move(upstreamHost)), upstreamPort_(upstreamPort) {
  listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // Port 0 lets the kernel pick a free port, which getsockname() reads back below.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (inet_pton(AF_INET, listenAddress.c_str(), &address.sin_addr) != 1) {
    throw std::runtime_error("relay: not an IPv4 address: " + listenAddress);
  }
  if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listenFd_, 16) != 0 || getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      pipe(wake_) != 0) {
    throw std::runtime_error("relay: cannot listen on " + listenAddress);
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { acceptLoop(); });
}

// stopping_ is set before cut(), so a connection is either already in pipes_ and gets cut, or is
// refused by acceptLoop(). The acceptor is joined first because it appends to threads_.
TcpRelay::~TcpRelay() {
  {
    std::lock_guard lock(mu_);
    stopping_ = true;
  }
  const char byte = 0;
  (void)!write(wake_[1], &byte, 1);
  cut();
  acceptor_.join();
  for (auto& t : threads_) t.join();
  close(listenFd_);
  close(wake_[0]);
  close(wake_[1]);
}

void TcpRelay::holdWhen(HoldWhen predicate) {
  std::lock_guard lock(mu_);
  hold_ = std::move(predicate);
}

bool TcpRelay::holding() const {
  std::lock_guard lock(mu_);
  return stalled_;
}

long long TcpRelay::heldConnectionId() const {
  std::lock_guard lock(mu_);
  return stalled_ ? heldConnectionId_ : -1;
}

bool TcpRelay::waitHolding(std::chrono::milliseconds limit) {
  std::unique_lock lock(mu_);
  return held_.wait_for(lock, limit, [&] { return stalled_; });
}

void TcpRelay::resume() {
  {
    std::lock_guard lock(mu_);
    stalled_ = false;
    // The held packet is still at the front of its buffer, so a rule left in place would match it
    // again at once.
    hold_ = nullptr;
  }
  resumed_.notify_all();
}

void TcpRelay::endHeldAnswers(bool on) {
  {
    std::lock_guard lock(mu_);
    endHeld_ = on;
  }
  wakeAll();
}

void TcpRelay::cut() {
  {
    std::lock_guard lock(mu_);
    for (auto& p : pipes_) {
      p->cut = true;
      // shutdown() ends the traffic but keeps the descriptor numbers reserved while the pump may
      // still be using them.
      shutdown(p->client, SHUT_RDWR);
      shutdown(p->server, SHUT_RDWR);
    }
  }
  resumed_.notify_all();
  wakeAll();
}

int TcpRelay::finishedConnections() const {
  std::lock_guard lock(mu_);
  return finished_;
}

int TcpRelay::acceptedConnections() const {
  std::lock_guard lock(mu_);
  return accepted_;
}

TcpRelay::HoldWhen TcpRelay::query(std::string sql) {
  return [sql = std::move(sql)](std::span<const std::uint8_t> payload) {
    // The first byte is the command, the rest the text. "COMMIT" matches a 7-byte payload in any
    // letter case, but not "COMMIT;", which makes 8.
    return !payload.empty() && payload[0] == 0x03 && payload.size() - 1 == sql.size() &&
           startsWithNoCase(payload.subspan(1), sql);
  };
}

TcpRelay::HoldWhen TcpRelay::prepare(std::string sqlStart) {
  return [sqlStart = std::move(sqlStart)](std::span<const std::uint8_t> payload) {
    return !payload.empty() && payload[0] == 0x16 && startsWithNoCase(payload.subspan(1), sqlStart);
  };
}

TcpRelay::HoldWhen TcpRelay::execute() {
  return [](std::span<const std::uint8_t> payload) { return !payload.empty() && payload[0] == 0x17; };
}

// Takes mu_ itself, so callers must have released it.
void TcpRelay::wakeAll() {
  std::lock_guard lock(mu_);
  const char byte = 0;
  for (auto& p : pipes_) (void)!write(p->wake[1], &byte, 1);
}

void TcpRelay::acceptLoop() {
  for (;;) {
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) continue;
    if (fds[1].revents != 0) return;
    const int client = accept(listenFd_, nullptr, nullptr);
    if (client < 0) continue;
    const int server = connectTo(host_, upstreamPort_);
    if (server < 0) {
      close(client);
      continue;
    }
    auto p = std::make_shared<Pipe>();
    p->client = client;
    p->server = server;
    if (pipe(p->wake) != 0) {
      close(client);
      close(server);
      continue;
    }
    std::lock_guard lock(mu_);
    if (stopping_) {
      close(client);
      close(server);
      return;
    }
    pipes_.push_back(p);
    ++accepted_;
    threads_.emplace_back([this, p] { pump(p); });
  }
}

void TcpRelay::pump(std::shared_ptr<Pipe> p) {
  std::uint8_t buffer[16384];
  for (;;) {
    {
      std::unique_lock lock(mu_);
      if (stalled_ && endHeld_ && !p->clientShut && (p->awaiting || !p->pending.empty())) {
        shutdown(p->client, SHUT_RDWR);
        p->clientShut = true;
      }
      // While parked here the pump reads neither socket, which is what stops both directions.
      resumed_.wait(lock, [&] { return !stalled_ || stopping_ || p->cut; });
      if (stopping_ || p->cut) break;
      // Whole client packets go on until one is to be held.
      while (p->pending.size() >= 4) {
        // The length is three bytes, low byte first: 05 01 00 gives 261, so 265 bytes with the
        // header must have arrived.
        const std::size_t length = p->pending[0] | (p->pending[1] << 8) | (p->pending[2] << 16);
        if (p->pending.size() < 4 + length) break;
        // A matching packet stays in pending, so after resume() it is the first to be sent.
        if (hold_ && hold_(std::span<const std::uint8_t>(p->pending.data() + 4, length))) {
          stalled_ = true;
          heldConnectionId_ = p->serverId;
          break;
        }
        if (!sendAll(p->server, p->pending.data(), 4 + length)) p->serverEof = true;
        // A command packet (sequence 0) that gets no answer leaves the client idle.
        const std::uint8_t command = length > 0 ? p->pending[4] : 0;
        // Quit, send-long-data and statement close get no reply, so they leave awaiting as it was.
        // Other sequence numbers occur in the login, where the first byte is no command.
        const bool unanswered = p->pending[3] == 0 && (command == 0x01 || command == 0x18 || command == 0x19);
        if (!unanswered) p->awaiting = true;
        p->pending.erase(p->pending.begin(), p->pending.begin() + std::ptrdiff_t(4 + length));
      }
      if (stalled_) {
        lock.unlock();
        held_.notify_all();
        // Other pumps may be in poll(); the wake byte brings them round to the wait above before
        // they relay more.
        wakeAll();
        continue;
      }
      // The client's end of stream is passed on only after its buffered packets, or the last ones
      // would be lost.
      if (p->clientEof && p->pending.empty() && !p->serverWriteShut) {
        shutdown(p->server, SHUT_WR);
        p->serverWriteShut = true;
      }
    }
    if (p->clientEof && p->serverEof) break;
    // poll() skips a descriptor of -1. An ended socket would otherwise stay readable and make this
    // loop spin.
    pollfd fds[3] = {{p->clientEof ? -1 : p->client, POLLIN, 0},
                     {p->serverEof ? -1 : p->server, POLLIN, 0},
                     {p->wake[0], POLLIN, 0}};
    if (poll(fds, 3, -1) < 0) continue;
    if (fds[2].revents != 0) {
      char drain[64];
      (void)!read(p->wake[0], drain, sizeof drain);
      // Goes back to check the flags before reading a socket, so data that arrived together with a
      // hold is not relayed.
      continue;
    }
    if (fds[0].revents != 0) {
      const ssize_t n = recv(p->client, buffer, sizeof buffer, 0);
      if (n <= 0) {
        p->clientEof = true;
      } else {
        std::lock_guard lock(mu_);
        p->pending.insert(p->pending.end(), buffer, buffer + n);
      }
    }
    if (fds[1].revents != 0) {
      const ssize_t n = recv(p->server, buffer, sizeof buffer, 0);
      if (n <= 0) {
        p->serverEof = true;
        // Only the sending half is closed, so the client can still send what it has left.
        shutdown(p->client, SHUT_WR);
      } else {
        sendAll(p->client, buffer, std::size_t(n));  // a client gone meanwhile reads nothing more
        std::lock_guard lock(mu_);
        if (!p->greeted) p->readGreeting(buffer, std::size_t(n));
        p->awaiting = false;
      }
    }
  }
  // Closing and removal share one lock, so cut() and wakeAll() never meet a descriptor that is
  // already closed.
  std::lock_guard lock(mu_);
  close(p->client);
  close(p->server);
  close(p->wake[0]);
  close(p->wake[1]);
  p->client = p->server = -1;
  ++finished_;
  pipes_.erase(std::remove(pipes_.begin(), pipes_.end(), p), pipes_.end());
}

}  // namespace zelk::test
