// How replies are read, with and without TLS, against a scripted fake server:
// a reply cut anywhere (inside a frame header, across TLS records, a row
// larger than a record), a reply that comes only after the read waited
// longer than its receive time-out, a bulk reply read by the share, and a
// peer that goes away mid-reply;
// and the session statement, which goes out with the first command.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "quib_mysql/client/connection/mysql_connection.hpp"
#include "support/fake_mysql_server.hpp"
#include "support/test_certificates.hpp"

namespace quib {
namespace {

using namespace quib::test;

#define CHECK_SCRIPT(cond) \
  if (!(cond)) throw std::runtime_error("script check failed: " #cond)

constexpr const char* kReplyPassword = "pw";

// Logs in with any native-password response, over TLS when tls.
void loginOver(FakeMysqlPeer& peer, bool tls) {
  peer.sendPacket(0, greetingPayload("mysql_native_password", testNonce(), serverCapabilities(tls)));
  std::uint8_t seq = 2;
  if (tls) {
    CHECK_SCRIPT(peer.readPacket().sequenceId == 1);  // the SSL request
    peer.startTls();
    seq = 3;
  }
  peer.readPacket();
  peer.sendPacket(seq, okPayload());
}

Bytes8 framed(std::uint8_t seq, const Bytes8& payload) {
  Bytes8 f = {std::uint8_t(payload.size()), std::uint8_t(payload.size() >> 8), std::uint8_t(payload.size() >> 16), seq};
  f.insert(f.end(), payload.begin(), payload.end());
  return f;
}

// A one-column text result with these rows, framed from sequence id 1.
Bytes8 oneColumnResult(const std::vector<std::string>& rows) {
  Bytes8 out;
  std::uint8_t seq = 1;
  auto add = [&](const Bytes8& payload) {
    Bytes8 f = framed(seq++, payload);
    out.insert(out.end(), f.begin(), f.end());
  };
  add({0x01});
  add(columnDefinitionPayload("v", 253));
  add(eofPayload());
  for (const auto& r : rows) {
    Bytes8 row = r.size() < 251 ? Bytes8{std::uint8_t(r.size())}
                                : Bytes8{0xFC, std::uint8_t(r.size()), std::uint8_t(r.size() >> 8)};
    row.insert(row.end(), r.begin(), r.end());
    add(row);
  }
  add(eofPayload());
  return out;
}

std::vector<std::string> textsOf(MysqlResultSet& result) {
  std::vector<std::string> out;
  for (const auto& row : result.rows()) out.push_back(std::get<std::string>(row.values().at(0)));
  return out;
}

class FakeServerReplies : public ::testing::TestWithParam<bool> {
 protected:
  static void SetUpTestSuite() { trustTestCertificate(); }

  std::shared_ptr<MysqlConnection> connect(const FakeMysqlServer& server, const std::string& sqlMode = "") {
    MysqlConnectionOptions o;
    o.host = "localhost";
    o.port = server.port();
    o.username = "zelk";
    o.password = kReplyPassword;
    o.secure = GetParam();
    o.sqlMode = sqlMode;
    auto conn = MysqlConnection::createConnection(o);
    conn->connect();
    return conn;
  }

  // The script sends the reply to the first command in pieces cut at these
  // offsets, each its own write (with TLS its own record), pausing before
  // every piece after the first; the rows must come out whole.
  void expectRowsFromPieces(const std::vector<std::string>& rows, const std::vector<std::size_t>& cuts,
                            std::chrono::milliseconds pause) {
    const Bytes8 reply = oneColumnResult(rows);
    FakeMysqlServer server([&](FakeMysqlPeer& p) {
      loginOver(p, GetParam());
      expectSessionStatement(p);
      p.readPacket();
      std::size_t from = 0;
      for (std::size_t i = 0; i <= cuts.size(); ++i) {
        const std::size_t to = i < cuts.size() ? cuts[i] : reply.size();
        if (i > 0 && pause.count() > 0) std::this_thread::sleep_for(pause);  // what is tested is the waiting itself
        p.sendRaw(Bytes8(reply.begin() + std::ptrdiff_t(from), reply.begin() + std::ptrdiff_t(to)));
        from = to;
      }
      CHECK_SCRIPT(p.readPacket().payload == Bytes8{0x01});  // COM_QUIT
    });
    auto conn = connect(server);
    auto result = conn->execute("SELECT v FROM t");
    EXPECT_EQ(textsOf(*result), rows);
    conn->close();
    EXPECT_EQ(server.finish(), "");
  }
};

// Cuts inside the first frame header, right after it, inside the header of
// the row of 40,000 bytes (which spans several records), inside its body,
// and one byte before the end.
TEST_P(FakeServerReplies, ReplyCutIntoPiecesIsReassembled) {
  const std::vector<std::string> rows = {"a", std::string(40000, 'x'), "last"};
  const std::size_t bigRow = oneColumnResult({"a"}).size() - framed(0, eofPayload()).size();
  const std::size_t end = oneColumnResult(rows).size();
  expectRowsFromPieces(rows, {2, 4, bigRow + 2, bigRow + 20000, end - 1}, std::chrono::milliseconds(0));
}

// The rest of the reply comes after the read has waited longer than its
// receive time-out (250 ms) twice: the read goes on waiting until the
// command's own limit.
TEST_P(FakeServerReplies, ReplyLaterThanTheReadSliceIsWaitedFor) {
  expectRowsFromPieces({"late"}, {3}, std::chrono::milliseconds(600));
}

// A reply of more than a megabyte is read as a bulk transfer (each read once
// the receive buffer holds a good share of it or after a short wait): a pause
// of the server in its middle, and a tail shorter than that share after
// another pause, still come out whole.
TEST_P(FakeServerReplies, BulkReplyWithPausesAndAShortTailIsReassembled) {
  std::vector<std::string> rows(80, std::string(40000, 'r'));
  rows.push_back("tail");
  const std::size_t end = oneColumnResult(rows).size();
  expectRowsFromPieces(rows, {1200000, end - 3}, std::chrono::milliseconds(600));
}

// After a bulk reply the next command's short reply is read as it arrives,
// and so is the one after a bulk reply that ended in a single write.
TEST_P(FakeServerReplies, ShortReplyAfterABulkReplyIsReadAsItArrives) {
  std::vector<std::string> rows(60, std::string(40000, 'r'));
  const Bytes8 bulk = oneColumnResult(rows);
  FakeMysqlServer server([&](FakeMysqlPeer& p) {
    loginOver(p, GetParam());
    expectSessionStatement(p);
    for (int i = 0; i < 2; ++i) {
      p.readPacket();
      p.sendRaw(bulk);
      p.readPacket();
      p.sendPacket(1, okPayload(7));
    }
    CHECK_SCRIPT(p.readPacket().payload == Bytes8{0x01});
  });
  MysqlConnectionOptions o;
  o.host = "localhost";
  o.port = server.port();
  o.username = "zelk";
  o.password = kReplyPassword;
  o.secure = GetParam();
  // A read left waiting for the bulk share would run into this.
  o.commandTimeout = std::chrono::milliseconds(20000);
  auto conn = MysqlConnection::createConnection(o);
  conn->connect();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(textsOf(*conn->execute("SELECT v FROM t")), rows);
    EXPECT_EQ(conn->execute("UPDATE t SET v = 1")->affectedRows(), 7u);
  }
  conn->close();
  EXPECT_EQ(server.finish(), "");
}

TEST_P(FakeServerReplies, PeerGoneMidReplyFailsTheCommandAndClosesTheConnection) {
  const Bytes8 reply = oneColumnResult({"never complete"});
  FakeMysqlServer server([&](FakeMysqlPeer& p) {
    loginOver(p, GetParam());
    expectSessionStatement(p);
    p.readPacket();
    p.sendRaw(Bytes8(reply.begin(), reply.begin() + 20));
    p.close();  // with TLS: no close_notify, the socket just ends
  });
  auto conn = connect(server);
  try {
    conn->execute("SELECT v FROM t");
    ADD_FAILURE() << "the command succeeded";
  } catch (const MysqlClientException& e) {
    EXPECT_STREQ(e.what(), "MysqlClientException: MySQL socket closed before the current operation completed");
  }
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  EXPECT_EQ(server.finish(), "");
}

// The session statement and the first command arrive before the server
// answers either: connecting costs no round trip of its own for it.
TEST_P(FakeServerReplies, SessionStatementGoesOutWithTheFirstCommand) {
  FakeMysqlServer server([&](FakeMysqlPeer& p) {
    loginOver(p, GetParam());
    FakePacket set = p.readPacket();
    FakePacket command = p.readPacket();
    const std::string setSql(set.payload.begin(), set.payload.end());
    CHECK_SCRIPT(set.sequenceId == 0 && setSql.rfind("\x03SET NAMES utf8mb4, ", 0) == 0);
    CHECK_SCRIPT(setSql.find("@@sql_mode='STRICT_ALL_TABLES'") != std::string::npos);
    CHECK_SCRIPT(command.sequenceId == 0 && command.payload == bytesOf("\x03UPDATE t SET v = 1"));
    Bytes8 both = framed(1, okPayload());
    Bytes8 answer = framed(1, okPayload(5));
    both.insert(both.end(), answer.begin(), answer.end());
    p.sendRaw(both);
    p.readPacket();
    p.sendPacket(1, okPayload(6));
    CHECK_SCRIPT(p.readPacket().payload == Bytes8{0x01});
  });
  auto conn = connect(server, "STRICT_ALL_TABLES");
  EXPECT_EQ(conn->execute("UPDATE t SET v = 1")->affectedRows(), 5u);
  EXPECT_EQ(conn->execute("UPDATE t SET v = 1")->affectedRows(), 6u);  // the second goes alone
  conn->close();
  EXPECT_EQ(server.finish(), "");
}

// A session the server refused to set is not used: the first command fails
// with the server's error and the connection closes.
TEST_P(FakeServerReplies, RefusedSessionStatementFailsTheFirstCommandAndCloses) {
  FakeMysqlServer server([&](FakeMysqlPeer& p) {
    loginOver(p, GetParam());
    p.expectSessionStatement(errPayload(1231, "Variable 'sql_mode' can't be set to the value of 'NO_SUCH_MODE'"));
    CHECK_SCRIPT(p.readPacket().payload == bytesOf("\x03UPDATE t SET v = 1"));  // its reply is not waited for
    CHECK_SCRIPT(p.waitForClose());
  });
  auto conn = connect(server);
  try {
    conn->execute("UPDATE t SET v = 1");
    ADD_FAILURE() << "the command succeeded";
  } catch (const MysqlServerException& e) {
    EXPECT_EQ(e.errorCode(), 1231);
  }
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  EXPECT_EQ(server.finish(), "");
}

INSTANTIATE_TEST_SUITE_P(Transport, FakeServerReplies, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Tls" : "Plain"); });

}  // namespace
}  // namespace quib
