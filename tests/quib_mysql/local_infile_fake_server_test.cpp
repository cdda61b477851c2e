// LOAD DATA LOCAL INFILE against a scripted server: the capability asked for
// only when allowed, the rows streamed from the caller's source within the
// packet cap, and every request for a file the statement did not name
// answered with no data and a failed command on a connection that goes on.
#include <algorithm>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "quib_mysql/client/connection/mysql_connection.hpp"
#include "support/fake_mysql_server.hpp"

namespace quib {
namespace {

using namespace quib::test;

// Bit 7 of the capability flags, set in the greeting the fake server sends and tested in the flags
// the client answers with.
constexpr std::uint32_t kLocalFiles = 0x00000080;

// Throws instead of using a gtest ASSERT, which needs a function returning void; readFile returns
// a string. A failed check also leaves the whole script at once, through any helper.
#define CHECK_SCRIPT(cond) \
  if (!(cond)) throw std::runtime_error("script check failed: " #cond)

// Greets offering LOCAL files, keeps the client's flags, accepts the login.
void login(FakeMysqlPeer& peer, std::uint32_t* clientFlags = nullptr) {
  // The greeting is packet 0 and the client's response packet 1, so the OK that ends the login
  // must be numbered 2.
  peer.sendPacket(0, greetingPayload("mysql_native_password", testNonce(), serverCapabilities(false) | kLocalFiles));
  FakePacket response = peer.readPacket();
  if (clientFlags) {
    // The response opens with the capability flags, four bytes with the lowest first. The top byte
    // is widened to unsigned before its shift because 0x80 or more shifted by 24 does not fit a
    // signed int.
    const Bytes8& p = response.payload;
    *clientFlags = p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
  }
  peer.sendPacket(2, okPayload());
  expectSessionStatement(peer);
}

// Builds the reply that asks for a file: the marker 0xFB, then the name with no length or
// terminator, so it runs to the end of the packet. "rows.tsv" gives 9 bytes.
Bytes8 localInfileRequest(const std::string& name) {
  Bytes8 p(1 + name.size());
  p[0] = 0xFB;
  std::copy(name.begin(), name.end(), p.begin() + 1);
  return p;
}

// Reads the file's packets up to the empty one; returns the content.
std::string readFile(FakeMysqlPeer& peer, std::uint8_t& seq, std::size_t maxPacket = SIZE_MAX) {
  std::string content;
  for (;;) {
    FakePacket p = peer.readPacket();
    CHECK_SCRIPT(p.sequenceId == seq);
    // Counted before the empty packet returns, so the caller is left with the number its own reply
    // must carry. If only the empty packet 2 arrives, the reply is 3. The 8-bit counter wraps from
    // 255 to 0, as the protocol's does.
    ++seq;
    CHECK_SCRIPT(p.payload.size() <= maxPacket);
    if (p.payload.empty()) return content;
    content.append(p.payload.begin(), p.payload.end());
  }
}

// Expects COM_QUIT, a single 0x01 byte. Each new command restarts numbering at 0.
void expectInfileQuit(FakeMysqlPeer& peer) {
  FakePacket quit = peer.readPacket();
  CHECK_SCRIPT(quit.sequenceId == 0 && quit.payload == Bytes8{0x01});
}

// The next command must be a plain query answered OK: the connection is in step.
void answerNextQuery(FakeMysqlPeer& peer) {
  FakePacket q = peer.readPacket();
  CHECK_SCRIPT(q.sequenceId == 0 && q.payload.at(0) == 0x03);
  // The 7 is a marker: tests run "DO 1" and look for 7 affected rows, which shows that this reply,
  // not a leftover one, was matched to the query.
  peer.sendPacket(1, okPayload(7));
}

std::shared_ptr<MysqlConnection> connect(const FakeMysqlServer& server, bool allowLocalInfile = true,
                                         std::size_t maxPacketSize = std::size_t(1) << 30) {
  MysqlConnectionOptions o;
  o.host = "localhost";
  o.port = server.port();
  o.username = "zelk";
  o.password = "pw";
  o.allowLocalInfile = allowLocalInfile;
  o.maxPacketSize = maxPacketSize;
  auto conn = MysqlConnection::createConnection(o);
  conn->connect();
  return conn;
}

TEST(LocalInfile, TheCapabilityIsAskedForOnlyWhenAllowed) {
  for (bool allowed : {false, true}) {
    std::uint32_t flags = 0;
    FakeMysqlServer server([&](FakeMysqlPeer& p) {
      login(p, &flags);
      expectInfileQuit(p);
    });
    connect(server, allowed)->close();
    EXPECT_EQ(server.finish(), "");
    // The greeting offers the capability in both rounds, so only the client's option can make the
    // bit differ. The script fills flags, hence the read after finish().
    EXPECT_EQ((flags & kLocalFiles) != 0, allowed);
  }
}

// The pieces hold 4, 2501, 0 and 5 bytes, 2510 in all, so a cap of 1000 needs at least three
// packets. The empty piece must not go out as a packet of its own: that would end the file and
// lose the last row.
TEST(LocalInfile, TheSourceIsStreamedInPacketsWithinTheCap) {
  // Pieces smaller and larger than a packet, and one empty piece.
  const std::vector<std::string> pieces = {"1\ta\n", std::string(2500, 'x') + "\n", "", "2\t\\N\n"};
  std::string expected;
  for (const auto& piece : pieces) expected += piece;
  std::string received;
  std::string query;
  FakeMysqlServer server([&](FakeMysqlPeer& p) {
    login(p);
    FakePacket q = p.readPacket();
    // Skips the command byte in front of the statement text.
    query.assign(q.payload.begin() + 1, q.payload.end());
    p.sendPacket(1, localInfileRequest("rows.tsv"));
    std::uint8_t seq = 2;
    received = readFile(p, seq, 1000);
    Bytes8 ok = {0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00};  // 2 rows, 3 warnings
    p.sendPacket(seq, ok);
    answerNextQuery(p);
    expectInfileQuit(p);
  });
  auto conn = connect(server, true, 1000);
  std::size_t next = 0;
  const MysqlOkPacket ok = conn->executeLocalInfile("LOAD DATA LOCAL INFILE 'rows.tsv' INTO TABLE t", "rows.tsv",
                                                    [&](std::string& out) {
                                                      // The fourth call appends the last piece and returns
                                                      // false together, so data delivered with false still
                                                      // has to be sent. A fifth call would index past the
                                                      // end of pieces.
                                                      out += pieces[next++];
                                                      return next < pieces.size();
                                                    });
  EXPECT_EQ(ok.affectedRows, 2u);
  EXPECT_EQ(ok.warnings, 3u);
  EXPECT_EQ(conn->execute("DO 1")->affectedRows(), 7u);
  conn->close();
  EXPECT_EQ(server.finish(), "");
  EXPECT_EQ(query, "LOAD DATA LOCAL INFILE 'rows.tsv' INTO TABLE t");
  EXPECT_EQ(received, expected);
}

struct Refusal {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  bool plainQuery;        // execute() instead of executeLocalInfile()
  std::string requested;  // the name the server asks for
  std::string message;
};

class LocalInfileRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(LocalInfileRefusal, GetsNoDataAndFailsTheCommandOnly) {
  const Refusal& c = GetParam();
  // Starts as a non-empty text so that the final comparison with "" holds only if readFile really
  // returned.
  std::string received = "unset";
  FakeMysqlServer server([&](FakeMysqlPeer& p) {
    login(p);
    p.readPacket();
    p.sendPacket(1, localInfileRequest(c.requested));
    std::uint8_t seq = 2;
    received = readFile(p, seq);
    // The server reports success here, so the failure the caller sees has to come from the
    // client's own refusal.
    p.sendPacket(seq, okPayload(0));
    answerNextQuery(p);
    expectInfileQuit(p);
  });
  auto conn = connect(server);
  bool sourceCalled = false;
  try {
    if (c.plainQuery) {
      conn->execute("LOAD DATA LOCAL INFILE 'rows.tsv' INTO TABLE t");
    } else {
      conn->executeLocalInfile("LOAD DATA LOCAL INFILE 'rows.tsv' INTO TABLE t", "rows.tsv", [&](std::string& out) {
        sourceCalled = true;
        out += "secret\n";
        return false;
      });
    }
    ADD_FAILURE() << "the command succeeded";
  } catch (const MysqlClientException& e) {
    EXPECT_STREQ(e.what(), c.message.c_str());
  }
  EXPECT_FALSE(sourceCalled);
  EXPECT_EQ(conn->state(), MysqlConnection::State::connectionEstablished);
  EXPECT_EQ(conn->execute("DO 1")->affectedRows(), 7u);
  conn->close();
  EXPECT_EQ(server.finish(), "");
  EXPECT_EQ(received, "");
}

// The last case shares its first eight characters with the permitted name and differs after a
// newline, so a comparison by prefix or by first line would let it through.
INSTANTIATE_TEST_SUITE_P(
    Requests, LocalInfileRefusal,
    ::testing::Values(
        Refusal{"PlainQuery", true, "/etc/passwd",
                "MysqlClientException: Refused the server's request for local file '/etc/passwd': this command "
                "sends no file"},
        Refusal{"AnotherName", false, "/etc/passwd",
                "MysqlClientException: Refused the server's request for local file '/etc/passwd': the statement "
                "sends only 'rows.tsv'"},
        Refusal{"ANameThatOnlyStartsTheSame", false, "rows.tsv\n../x",
                "MysqlClientException: Refused the server's request for local file 'rows.tsv\n../x': the statement "
                "sends only 'rows.tsv'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalInfile, ASourceThatFailsEndsTheFileAndItsErrorIsRethrown) {
  std::string received;
  FakeMysqlServer server([&](FakeMysqlPeer& p) {
    login(p);
    p.readPacket();
    p.sendPacket(1, localInfileRequest("rows.tsv"));
    std::uint8_t seq = 2;
    received = readFile(p, seq, 1000);
    p.sendPacket(seq, okPayload(1));
    answerNextQuery(p);
    expectInfileQuit(p);
  });
  auto conn = connect(server, true, 1000);
  int calls = 0;
  try {
    conn->executeLocalInfile("LOAD DATA LOCAL INFILE 'rows.tsv' INTO TABLE t", "rows.tsv", [&](std::string& out) {
      // Two calls have supplied 1200 bytes by now: 1000 went out as a full packet, and the other
      // 200 are dropped when the third call throws. The empty packet must still follow, or
      // readFile would keep waiting.
      if (++calls == 3) throw std::runtime_error("cancelled");
      out += std::string(600, 'a');
      return true;
    });
    ADD_FAILURE() << "the command succeeded";
  } catch (const std::runtime_error& e) {
    // The bare text, without the client's exception prefix, shows that the source's own error
    // arrives, even though the server answered OK.
    EXPECT_STREQ(e.what(), "cancelled");
  }
  EXPECT_EQ(conn->execute("DO 1")->affectedRows(), 7u);
  conn->close();
  EXPECT_EQ(server.finish(), "");
  EXPECT_EQ(received, std::string(1000, 'a'));  // the one full packet sent before the failure
}

}  // namespace
}  // namespace quib
