// The connection phase and commands against a scripted fake server:
// caching_sha2_password's rounds, sha256_password, auth switch, and broken or
// unexpected server behaviour at each step.
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <future>
#include <optional>
#include <thread>

#include "quib_mysql/client/connection/mysql_connection.hpp"
#include "quib_mysql/client/login_refused_exception.hpp"
#include "support/fake_mysql_server.hpp"
#include "support/test_certificates.hpp"

namespace quib {
namespace {

using namespace quib::test;

// The two characters after the ASCII part take three bytes each in UTF-8, so the password is 13
// bytes long, or 14 with the NUL that some methods append. A client that counted characters or
// changed the encoding would fail the byte comparisons in the scripts.
constexpr const char* kPassword = "s3cret-密码";

// The result is sized from the digest itself, 32 bytes for SHA-256 and 20 for SHA-1. Both scramble
// helpers XOR two such results index by index, which holds because they come from the same
// algorithm and so have equal length.
Bytes8 digest(const EVP_MD* md, const Bytes8& data) {
  Bytes8 out(EVP_MD_get_size(md));
  unsigned len = 0;
  EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr);
  return out;
}

// The server's view of the scrambles, computed independently of the client.
Bytes8 expectedSha2Scramble(const Bytes8& nonce) {
  // The result is SHA256(password) XOR SHA256(SHA256(SHA256(password)) + nonce). Here the double
  // hash comes before the nonce; expectedNativeScramble() joins them the other way round, so the
  // two cannot share one helper with just the digest swapped.
  Bytes8 h1 = digest(EVP_sha256(), bytesOf(kPassword));
  Bytes8 h2 = digest(EVP_sha256(), h1);
  Bytes8 in = h2;
  in.insert(in.end(), nonce.begin(), nonce.end());
  Bytes8 h3 = digest(EVP_sha256(), in);
  // The XOR is done in place on the single hash. A server that keeps only the double hash can undo
  // it with h3, hash the outcome once more and compare, so the password itself is not needed for
  // the check.
  for (std::size_t i = 0; i < h1.size(); ++i) h1[i] ^= h3[i];
  return h1;
}

Bytes8 expectedNativeScramble(const Bytes8& nonce) {
  Bytes8 h1 = digest(EVP_sha1(), bytesOf(kPassword));
  // For mysql_native_password the nonce goes first and the double hash after it: SHA1(password)
  // XOR SHA1(nonce + SHA1(SHA1(password))). The result is 20 bytes, where the SHA-256 variant
  // gives 32.
  Bytes8 in = nonce;
  Bytes8 h2 = digest(EVP_sha1(), h1);
  in.insert(in.end(), h2.begin(), h2.end());
  Bytes8 h3 = digest(EVP_sha1(), in);
  for (std::size_t i = 0; i < h1.size(); ++i) h1[i] ^= h3[i];
  return h1;
}

// The auth response of a 4.1 handshake response: after flags, size, charset,
// 23 zeros and the NUL-terminated user name, a length-prefixed block.
Bytes8 authResponseOf(const Bytes8& payload, std::string* pluginOut = nullptr, std::uint32_t* flagsOut = nullptr) {
  // Four bytes of flags, four of maximum size, one of charset and 23 of filler make 32, the offset
  // at which the user name starts. The scan for its NUL uses at(), so a payload that ends early
  // throws instead of reading past the end.
  std::size_t pos = 32;
  while (payload.at(pos) != 0) ++pos;
  ++pos;
  // One byte is read as the length, which is enough for the answers used here: 0 for no password,
  // 1 for a key request, 14 for the password with its NUL, 20 or 32 for a scramble.
  std::size_t len = payload.at(pos++);
  Bytes8 out(payload.begin() + pos, payload.begin() + pos + len);
  pos += len;
  if (flagsOut) *flagsOut = payload[0] | (payload[1] << 8) | (payload[2] << 16) | (std::uint32_t(payload[3]) << 24);
  // The plugin name is read directly after the auth response. That is right only while the client
  // names no database, since a database name would stand between the two; callers that ask for the
  // plugin therefore use options without one.
  if (pluginOut) {
    std::string rest(payload.begin() + pos, payload.end());
    *pluginOut = rest.substr(0, rest.find('\0'));
  }
  return out;
}

// Only the values shared by the tests are set. The rest keep the defaults of
// MysqlConnectionOptions, and a test then changes just what it is about. The host is a name and
// not an address because the test certificate is issued for localhost.
MysqlConnectionOptions fakeOptions(const FakeMysqlServer& server) {
  MysqlConnectionOptions o;
  o.host = "localhost";
  o.port = server.port();
  o.username = "zelk";
  o.password = kPassword;
  return o;
}

// COM_QUIT is a new command, so its sequence id starts again at 0. Used as a script's last step,
// this also shows that the client sent nothing else before it, because a leftover packet would be
// read here in its place.
void expectQuit(FakeMysqlPeer& peer) {
  FakePacket quit = peer.readPacket();
  if (quit.sequenceId != 0 || quit.payload != Bytes8{0x01}) throw std::runtime_error("expected COM_QUIT");
}

// Throwing leaves the script at once, even from a nested helper such as sha256UpToTheKeyRequest(),
// where a gtest ASSERT would only return from that helper. The condition's text goes into the
// message to tell the checks apart. A comma that is not inside parentheses would split the macro
// argument, so a braced list of several bytes needs parentheses around it.
#define CHECK_SCRIPT(cond) \
  if (!(cond)) throw std::runtime_error("script check failed: " #cond)

// The whole exchange shares one run of sequence ids: greeting 0, response 1, status 2, OK 3. In
// the status packet 0x01 marks extra auth data and 0x03 says that the scramble was enough, so the
// client must go on waiting for the OK without sending anything.
TEST(FakeServerLogin, CachingSha2FastPath) {
  FakeMysqlServer server([](FakeMysqlPeer& peer) {
    peer.sendPacket(0, greetingPayload("caching_sha2_password", testNonce(), serverCapabilities(false)));
    FakePacket response = peer.readPacket();
    CHECK_SCRIPT(response.sequenceId == 1);
    std::string plugin;
    std::uint32_t flags = 0;
    CHECK_SCRIPT(authResponseOf(response.payload, &plugin, &flags) == expectedSha2Scramble(testNonce()));
    CHECK_SCRIPT(plugin == "caching_sha2_password");
    CHECK_SCRIPT((flags & 0x08) == 0);  // no database named
    // Without the database bit the wanted set is 0x00288202, cut down to what the server offers.
    // Comparing for equality, and not just testing bits, makes the test fail when the client
    // starts to announce a further capability.
    CHECK_SCRIPT(flags == (0x0028820A & serverCapabilities(false) & ~0x08u));
    // Bytes 9 to 31 are the filler between charset and user name. They must be zero here because
    // this greeting offers no extended capabilities; FakeServerMetadataCache shows a login where
    // the last four of them carry a value.
    CHECK_SCRIPT(Bytes8(response.payload.begin() + 9, response.payload.begin() + 32) == Bytes8(23, 0));
    peer.sendPacket(2, {0x01, 0x03});
    peer.sendPacket(3, okPayload());
    // The client sends a statement of its own for the session even when the test runs no command.
    // It has to be taken off the stream before expectQuit(), which would otherwise find it where
    // COM_QUIT should be.
    expectSessionStatement(peer);
    expectQuit(peer);
  });
  auto conn = MysqlConnection::createConnection(fakeOptions(server));
  conn->connect();
  EXPECT_TRUE(conn->connected());
  conn->close();
  // The script's last step waits for COM_QUIT, so close() has to come before finish(). An empty
  // string means that the script ran through with no failed check.
  EXPECT_EQ(server.finish(), "");
}

TEST(FakeServerLogin, CachingSha2FullAuthenticationOverTlsSendsThePassword) {
  trustTestCertificate();
  FakeMysqlServer server([](FakeMysqlPeer& peer) {
    peer.sendPacket(0, greetingPayload("caching_sha2_password", testNonce(), serverCapabilities(true)));
    FakePacket request = peer.readPacket();
    // The SSL request is the first 32 bytes of a handshake response, cut off before the user name.
    // Its size shows that neither user nor scramble went out in the clear.
    CHECK_SCRIPT(request.sequenceId == 1 && request.payload.size() == 32);
    CHECK_SCRIPT(request.payload[0] & 0x08);  // a database is named
    peer.startTls();
    FakePacket response = peer.readPacket();
    // Starting TLS does not restart the numbering: the SSL request was 1, so the full response
    // sent inside the channel is 2, the server's status 3, the password 4 and the OK 5.
    CHECK_SCRIPT(response.sequenceId == 2);
    // 0x04 asks for full authentication, as a server does when it cannot verify the scramble from
    // its cache. Inside TLS the client may answer with the password itself, so no key is requested
    // and the next packet is already the password.
    peer.sendPacket(3, {0x01, 0x04});
    FakePacket password = peer.readPacket();
    CHECK_SCRIPT(password.sequenceId == 4);
    Bytes8 want = bytesOf(kPassword);
    want.push_back(0);
    CHECK_SCRIPT(password.payload == want);
    peer.sendPacket(5, okPayload());
    expectSessionStatement(peer);
    expectQuit(peer);
  });
  MysqlConnectionOptions o = fakeOptions(server);
  o.secure = true;
  o.database = "acore_world";
  auto conn = MysqlConnection::createConnection(o);
  conn->connect();
  conn->close();
  EXPECT_EQ(server.finish(), "");
}

// Without TLS the full round fetches the server's key: always from a
// loopback peer, from one elsewhere only when allowed. Elsewhere is this
// machine's own non-loopback address, as the socket reached it.
struct KeyRetrieval {
  // The name becomes part of the gtest test name and must therefore consist of letters, digits and
  // underscores. The combination elsewhere without allow does not occur in this suite, since it
  // ends in a refusal; KeyRetrievalElsewhere covers it.
  const char* name;
  bool pkcs1;
  bool elsewhere;
  bool allow;
};

class PublicKeyRetrieval : public ::testing::TestWithParam<KeyRetrieval> {};

TEST_P(PublicKeyRetrieval, FullAuthenticationWithoutTlsEncryptsThePasswordWithTheServerKey) {
  const KeyRetrieval& c = GetParam();
  std::string address = "127.0.0.1";
  if (c.elsewhere) {
    auto found = nonLoopbackAddress();
    if (!found) GTEST_SKIP() << "this machine has no address but the loopback";
    address = *found;
  }
  const bool pkcs1 = c.pkcs1;
  FakeMysqlServer server(
      [pkcs1](FakeMysqlPeer& peer) {
        peer.sendPacket(0, greetingPayload("caching_sha2_password", testNonce(), serverCapabilities(false)));
        FakePacket response = peer.readPacket();
        CHECK_SCRIPT(response.sequenceId == 1);
        CHECK_SCRIPT(!containsBytes(response.payload, bytesOf(kPassword)));
        peer.sendPacket(2, {0x01, 0x04});
        FakePacket request = peer.readPacket();
        // For caching_sha2_password the key request is the single byte 0x02. sha256_password asks
        // with 0x01, as the Sha256Login scripts check, so the two methods cannot share this
        // constant.
        CHECK_SCRIPT(request.sequenceId == 3 && request.payload == Bytes8{0x02});
        // The key arrives as extra auth data, a leading 0x01 followed by the PEM text. The PEM
        // comes either as a SubjectPublicKeyInfo or as a PKCS#1 RSA key, and the client has to
        // accept both forms.
        Bytes8 key = {0x01};
        const std::string& pem = pkcs1 ? testKeyPair().rsaPublicKeyPem : testKeyPair().publicKeyPem;
        key.insert(key.end(), pem.begin(), pem.end());
        peer.sendPacket(4, key);
        FakePacket encrypted = peer.readPacket();
        CHECK_SCRIPT(encrypted.sequenceId == 5);
        // An RSA ciphertext is as long as the modulus, so 256 bytes correspond to a 2048-bit test
        // key. Using a test key of another size means changing this number here and in the
        // sha256_password scripts.
        CHECK_SCRIPT(encrypted.payload.size() == 256);
        Bytes8 plain = oaepDecrypt(encrypted.payload);
        Bytes8 want = bytesOf(kPassword);
        want.push_back(0);
        Bytes8 nonce = testNonce();
        // The password and its NUL are XORed with the nonce before encryption, which ties the
        // ciphertext to this login. The modulo repeats the nonce for longer passwords; the 14
        // bytes used here would not wrap around a nonce of 20.
        for (std::size_t i = 0; i < want.size(); ++i) want[i] ^= nonce[i % nonce.size()];
        CHECK_SCRIPT(plain == want);
        peer.sendPacket(6, okPayload());
        expectSessionStatement(peer);
        expectQuit(peer);
      },
      address);
  MysqlConnectionOptions o = fakeOptions(server);
  o.host = address;
  o.allowPublicKeyRetrieval = c.allow;
  auto conn = MysqlConnection::createConnection(o);
  conn->connect();
  // A successful login alone would not prove that the key came from the server, so the handshake's
  // own record is checked as well.
  EXPECT_TRUE(conn->handshake().fetchedPublicKey());
  conn->close();
  EXPECT_EQ(server.finish(), "");
}

// The loopback cases succeed both with and without permission, so allowing retrieval makes no
// difference there. Both key formats are run against both kinds of address.
INSTANTIATE_TEST_SUITE_P(
    Peers, PublicKeyRetrieval,
    ::testing::Values(KeyRetrieval{"LoopbackSubjectPublicKeyInfo", false, false, false},
                      KeyRetrieval{"LoopbackPkcs1", true, false, false},
                      KeyRetrieval{"LoopbackAllowed", false, false, true},
                      KeyRetrieval{"ElsewhereAllowedSubjectPublicKeyInfo", false, true, true},
                      KeyRetrieval{"ElsewhereAllowedPkcs1", true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The layout is 0xFE, the plugin name with its NUL, then the new nonce with a NUL after it. For
// sha256_password and a 20-byte nonce that makes 1 + 15 + 1 + 20 + 1 = 38 bytes. The last NUL is a
// terminator and must not enter the client's scramble.
Bytes8 switchPayload(const std::string& plugin, const Bytes8& nonce) {
  Bytes8 sw = {0xFE};
  sw.insert(sw.end(), plugin.begin(), plugin.end());
  sw.push_back(0);
  sw.insert(sw.end(), nonce.begin(), nonce.end());
  sw.push_back(0);
  return sw;
}

// The bytes run from 0x41 to 0x54. None of them is zero, so the terminator that switchPayload()
// appends is the only NUL after the plugin name's own.
Bytes8 switchNonce() {
  Bytes8 n;
  for (int i = 0; i < 20; ++i) n.push_back(std::uint8_t(0x41 + i));
  return n;
}

// Where the key would have to be fetched from a server elsewhere unallowed,
// nothing more is sent: no key request, no password. A greeting of
// sha256_password is answered with caching_sha2_password's scramble, which
// gives nothing away, so that the server names the account's own method.
struct KeyRefusal {
  // The plugin is the method named in the refusal, which need not be the one the greeting named.
  // It is expected both in the message and as the exception's subject.
  const char* name;
  const char* plugin;
  std::function<void(FakeMysqlPeer&)> script;
};

class KeyRetrievalElsewhere : public ::testing::TestWithParam<KeyRefusal> {};

TEST_P(KeyRetrievalElsewhere, IsRefusedUnlessAllowed) {
  const KeyRefusal& c = GetParam();
  auto address = nonLoopbackAddress();
  if (!address) GTEST_SKIP() << "this machine has no address but the loopback";
  FakeMysqlServer server(c.script, *address);
  MysqlConnectionOptions o = fakeOptions(server);
  o.host = *address;
  auto conn = MysqlConnection::createConnection(o);
  try {
    conn->connect();
    // FAIL() returns from the test body, so the checks below run only after connect() has thrown.
    FAIL();
  } catch (const MysqlLoginRefusedException& e) {
    EXPECT_EQ(std::string(e.what()), std::string("MysqlClientException: ") + c.plugin +
                                         " without TLS requires a pinned serverPublicKey or allowPublicKeyRetrieval: true");
    EXPECT_EQ(e.reason(), MysqlLoginRefusedException::Reason::keyRetrievalNotAllowed);
    EXPECT_EQ(e.subject(), c.plugin);
  }
  // The refusal must come before the key request and not after a key has been received, and it
  // must leave the connection closed, not half logged in.
  EXPECT_FALSE(conn->handshake().fetchedPublicKey());
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  EXPECT_EQ(server.finish(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Methods, KeyRetrievalElsewhere,
    ::testing::Values(
        KeyRefusal{"CachingSha2FullRound", "caching_sha2_password",
                   [](FakeMysqlPeer& peer) {
                     peer.sendPacket(0, greetingPayload("caching_sha2_password", testNonce(), serverCapabilities(false)));
                     peer.readPacket();
                     peer.sendPacket(2, {0x01, 0x04});
                     // The client has just been told to do the full round, and its next act has to
                     // be closing the socket. A key request sent at this point would break the
                     // rule under test even if the login failed later.
                     CHECK_SCRIPT(peer.waitForClose());
                   }},
        KeyRefusal{"Sha256Switch", "sha256_password",
                   [](FakeMysqlPeer& peer) {
                     peer.sendPacket(0, greetingPayload("caching_sha2_password", testNonce(), serverCapabilities(false)));
                     peer.readPacket();
                     peer.sendPacket(2, switchPayload("sha256_password", switchNonce()));
                     CHECK_SCRIPT(peer.waitForClose());
                   }},
        KeyRefusal{"Sha256Greeting", "sha256_password",
                   [](FakeMysqlPeer& peer) {
                     peer.sendPacket(0, greetingPayload("sha256_password", testNonce(), serverCapabilities(false)));
                     FakePacket response = peer.readPacket();
                     std::string plugin;
                     // Permission is missing here, so the client does not answer as
                     // sha256_password although the greeting named it. It is the following switch
                     // that makes the server's demand definite and brings the refusal with that
                     // method's name.
                     CHECK_SCRIPT(authResponseOf(response.payload, &plugin) == expectedSha2Scramble(testNonce()));
                     CHECK_SCRIPT(plugin == "caching_sha2_password");
                     peer.sendPacket(2, switchPayload("sha256_password", switchNonce()));
                     CHECK_SCRIPT(peer.waitForClose());
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// sha256_password, named in the greeting or in a switch: over TLS the
// password as it is with its NUL; without, a request for the server's key
// (0x01), then the password and its NUL XORed with the scramble of that
// step, OAEP-encrypted with the key.
struct Sha256Exchange {
  // The fields are independent except that TLS makes key retrieval pointless, so no case sets both
  // tls and elsewhere. pkcs1 matters only without TLS, where a key is sent at all.
  const char* name;
  bool viaSwitch;
  bool tls;
  bool elsewhere;  // fetching the key is allowed
  bool pkcs1;
};

class Sha256Login : public ::testing::TestWithParam<Sha256Exchange> {};

TEST_P(Sha256Login, SendsThePasswordAsTheMethodDoes) {
  const Sha256Exchange& c = GetParam();
  std::string address = "127.0.0.1";
  if (c.elsewhere) {
    auto found = nonLoopbackAddress();
    if (!found) GTEST_SKIP() << "this machine has no address but the loopback";
    address = *found;
  }
  if (c.tls) trustTestCertificate();
  FakeMysqlServer server(
      [&c](FakeMysqlPeer& peer) {
        peer.sendPacket(0, greetingPayload(c.viaSwitch ? "caching_sha2_password" : "sha256_password", testNonce(),
                                           serverCapabilities(c.tls)));
        FakePacket response = peer.readPacket();
        // This holds the id of the client's latest packet; the server answers with seq + 1 and the
        // client's next packet is seq + 2. For a switch on the loopback: response 1, switch 2, key
        // request 3, key 4, encrypted password 5, OK 6. For a switch over TLS: SSL request 1,
        // response 2, switch 3, password 4, OK 5.
        std::uint8_t seq = 1;
        if (c.tls) {
          CHECK_SCRIPT(response.sequenceId == 1 && response.payload.size() == 32);
          peer.startTls();
          response = peer.readPacket();
          seq = 2;
        }
        CHECK_SCRIPT(response.sequenceId == seq);
        std::string plugin;
        // Without a switch, the method's first answer sits inside the handshake response, behind
        // its length byte. After a switch it is a packet of its own with no length prefix, which
        // is why the whole payload replaces this value below.
        Bytes8 answer = authResponseOf(response.payload, &plugin);
        Bytes8 nonce = testNonce();
        if (c.viaSwitch) {
          CHECK_SCRIPT(plugin == "caching_sha2_password");
          // A switch brings its own nonce, and from then on the password must be XORed with that
          // one. Keeping the greeting's nonce here would make the comparison after decryption test
          // the wrong rule.
          nonce = switchNonce();
          peer.sendPacket(seq + 1, switchPayload("sha256_password", nonce));
          FakePacket reply = peer.readPacket();
          seq += 2;
          CHECK_SCRIPT(reply.sequenceId == seq);
          answer = reply.payload;
        } else {
          CHECK_SCRIPT(plugin == "sha256_password");
        }
        Bytes8 password = bytesOf(kPassword);
        password.push_back(0);
        if (c.tls) {
          // The answer is compared whole, NUL included. An answer of 0x01 would mean that the
          // client asked for a key although the channel is already encrypted.
          CHECK_SCRIPT(answer == password);
        } else {
          CHECK_SCRIPT(answer == Bytes8{0x01});
          Bytes8 key = {0x01};
          const std::string& pem = c.pkcs1 ? testKeyPair().rsaPublicKeyPem : testKeyPair().publicKeyPem;
          key.insert(key.end(), pem.begin(), pem.end());
          peer.sendPacket(seq + 1, key);
          FakePacket encrypted = peer.readPacket();
          seq += 2;
          CHECK_SCRIPT(encrypted.sequenceId == seq);
          CHECK_SCRIPT(encrypted.payload.size() == 256);
          // The password buffer is altered in place, which is fine because the branch for TLS has
          // already used the plain form and nothing reads it afterwards.
          for (std::size_t i = 0; i < password.size(); ++i) password[i] ^= nonce[i % nonce.size()];
          CHECK_SCRIPT(oaepDecrypt(encrypted.payload) == password);
        }
        peer.sendPacket(seq + 1, okPayload());
        expectSessionStatement(peer);
        expectQuit(peer);
      },
      address);
  MysqlConnectionOptions o = fakeOptions(server);
  o.host = c.tls ? "localhost" : address;  // the test certificate names localhost
  o.secure = c.tls;
  o.allowPublicKeyRetrieval = c.elsewhere;
  auto conn = MysqlConnection::createConnection(o);
  conn->connect();
  // After a switch the handshake reports the method that finished the login, not the one from the
  // greeting. The switch count keeps the two routes apart, since both end with the same plugin
  // name.
  EXPECT_EQ(conn->handshake().authPluginName(), "sha256_password");
  EXPECT_EQ(conn->handshake().authSwitchCount(), c.viaSwitch ? 1 : 0);
  EXPECT_EQ(conn->handshake().fetchedPublicKey(), !c.tls);
  conn->close();
  EXPECT_EQ(server.finish(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, Sha256Login,
                         ::testing::Values(Sha256Exchange{"SwitchOverTls", true, true, false, false},
                                           Sha256Exchange{"SwitchOnTheLoopback", true, false, false, false},
                                           Sha256Exchange{"SwitchElsewhereAllowedPkcs1", true, false, true, true},
                                           Sha256Exchange{"GreetingOverTls", false, true, false, false},
                                           Sha256Exchange{"GreetingOnTheLoopbackPkcs1", false, false, false, true},
                                           Sha256Exchange{"GreetingElsewhereAllowed", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// An account without a password: the method's answer is empty, and no key is asked for.
TEST(FakeServerLogin, Sha256AccountWithoutPasswordAnswersEmpty) {
  // A user without a password gives an auth response of length 0 in the handshake, then a packet
  // with an empty payload after the switch. That packet still has a header and uses up sequence id
  // 3, so the OK is 4. With a password, the client would have sent the key request 0x01 at this
  // point.
  FakeMysqlServer server([](FakeMysqlPeer& peer) {
    peer.sendPacket(0, greetingPayload("caching_sha2_password", testNonce(), serverCapabilities(false)));
    CHECK_SCRIPT(authResponseOf(peer.readPacket().payload).empty());
    peer.sendPacket(2, switchPayload("sha256_password", switchNonce()));
    FakePacket answer = peer.readPacket();
    CHECK_SCRIPT(answer.sequenceId == 3 && answer.payload.empty());
    peer.sendPacket(4, okPayload());
    expectSessionStatement(peer);
    expectQuit(peer);
  });
  MysqlConnectionOptions o = fakeOptions(server);
  o.password.clear();
  auto conn = MysqlConnection::createConnection(o);
  conn->connect();
  EXPECT_FALSE(conn->handshake().fetchedPublicKey());
  conn->close();
  EXPECT_EQ(server.finish(), "");
}

// The certificate checks against a server whose certificate names localhost:
// what is refused ends the login at the TLS handshake, before the password.
struct TlsCheck {
  // caFile is a function and not a string, so the path is obtained when the test body runs and not
  // while gtest builds the parameter list. An empty refusal means that the login must succeed;
  // otherwise it names the exact reason expected.
  const char* name;
  const char* host;
  bool trustedBySystem;
  std::string (*caFile)();
  bool verifyIdentity;
  std::optional<MysqlLoginRefusedException::Reason> refusal;  // none: logs in
};

// Fills the caFile field for cases that bring no CA of their own and depend on the system's store.
std::string noCaFile() { return {}; }

class FakeServerTls : public ::testing::TestWithParam<TlsCheck> {};

TEST_P(FakeServerTls, CertificateChecks) {
  const TlsCheck& c = GetParam();
  // SSL_CERT_FILE and SSL_CERT_DIR belong to the whole process, so values set here stay in place
  // for tests that run later in it. That is why both branches set up the store anew, and why the
  // other TLS tests call trustTestCertificate() themselves instead of building on an earlier test.
  if (c.trustedBySystem) {
    trustTestCertificate();
  } else {
    ::setenv("SSL_CERT_FILE", "/nonexistent/ca.pem", 1);
    ::setenv("SSL_CERT_DIR", "/nonexistent", 1);
  }
  const bool refused = c.refusal.has_value();
  FakeMysqlServer server([refused](FakeMysqlPeer& peer) {
    peer.sendPacket(0, greetingPayload("caching_sha2_password", testNonce(), serverCapabilities(true)));
    CHECK_SCRIPT(peer.readPacket().sequenceId == 1);  // the SSL request
    if (refused) {
      // A refused certificate makes the TLS handshake fail on the server's side too, so this uses
      // the variant that reports failure. The close that must follow shows that the client does
      // not fall back to an unencrypted login.
      CHECK_SCRIPT(!peer.tryStartTls());
      CHECK_SCRIPT(peer.waitForClose());
      return;
    }
    peer.startTls();
    CHECK_SCRIPT(peer.readPacket().sequenceId == 2);
    peer.sendPacket(3, {0x01, 0x04});
    FakePacket password = peer.readPacket();
    Bytes8 want = bytesOf(kPassword);
    want.push_back(0);
    CHECK_SCRIPT(password.payload == want);  // inside the checked channel
    peer.sendPacket(5, okPayload());
    expectSessionStatement(peer);
    expectQuit(peer);
  });
  MysqlConnectionOptions o = fakeOptions(server);
  o.host = c.host;
  o.secure = true;
  o.sslCa = c.caFile();
  o.sslVerifyIdentity = c.verifyIdentity;
  auto conn = MysqlConnection::createConnection(o);
  if (refused) {
    try {
      conn->connect();
      ADD_FAILURE() << "connected";
    } catch (const MysqlLoginRefusedException& e) {
      EXPECT_EQ(e.reason(), *c.refusal) << e.what();
      // rfind() with start position 0 matches only at the beginning, so it serves as a prefix
      // test. The text after the prefix is left open and is printed on failure; the exact cause is
      // checked through reason().
      EXPECT_EQ(std::string(e.what()).rfind("MysqlClientException: TLS handshake failed: certificate verify failed: ", 0),
                0u)
          << e.what();
    }
    EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  } else {
    conn->connect();
    conn->close();
  }
  EXPECT_EQ(server.finish(), "");
}

using TlsRefusal = MysqlLoginRefusedException::Reason;
// NotFromTheGivenCa trusts the certificate through the system but passes an unrelated CA and is
// still refused, so a given CA replaces the system's store and does not add to it.
// GivenCaWithoutNameCheck connects to an address that the certificate does not name; the same
// address with the check on is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, FakeServerTls,
    ::testing::Values(
        TlsCheck{"SystemStoreAndName", "localhost", true, noCaFile, true, std::nullopt},
        TlsCheck{"GivenCaAndName", "localhost", false, testCertificateFile, true, std::nullopt},
        TlsCheck{"GivenCaWithoutNameCheck", "127.0.0.1", false, testCertificateFile, false, std::nullopt},
        TlsCheck{"AddressTheCertificateDoesNotName", "127.0.0.1", false, testCertificateFile, true,
                 TlsRefusal::certificateNamesOtherHost},
        TlsCheck{"AddressTheCertificateDoesNotNameSystemStore", "127.0.0.1", true, noCaFile, true,
                 TlsRefusal::certificateNamesOtherHost},
        TlsCheck{"NotInTheSystemStore", "localhost", false, noCaFile, true, TlsRefusal::certificateUntrusted},
        TlsCheck{"NotFromTheGivenCa", "localhost", true, unrelatedCaFile, true, TlsRefusal::certificateNotFromGivenCa}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FakeServerLogin, HostNameCheckOffWithoutACaOfItsOwnIsRefusedBeforeAnythingIsSent) {
  trustTestCertificate();  // even a CA the system trusts does not do: it signs for any name
  FakeMysqlServer server([](FakeMysqlPeer& peer) {
    peer.sendPacket(0, greetingPayload("caching_sha2_password", testNonce(), serverCapabilities(true)));
    // The server has offered TLS, yet not even an SSL request may follow its greeting. The refusal
    // depends on the options alone, and the script confirms that it comes before the client's
    // first packet.
    CHECK_SCRIPT(peer.waitForClose());
  });
  MysqlConnectionOptions o = fakeOptions(server);
  o.secure = true;
  o.sslVerifyIdentity = false;
  {
    // The enclosing block drops the test's reference to the connection before finish() is called,
    // because the script's last step waits for the client to close.
    auto conn = MysqlConnection::createConnection(o);
    try {
      conn->connect();
      FAIL();
    } catch (const MysqlLoginRefusedException& e) {
      EXPECT_EQ(e.reason(), MysqlLoginRefusedException::Reason::identityCheckNeedsCa);
      EXPECT_STREQ(e.what(), "MysqlClientException: TLS without the host name check requires sslCa");
    }
    EXPECT_FALSE(conn->connected());
  }
  EXPECT_EQ(server.finish(), "");
}

TEST(FakeServerLogin, ClearPasswordIsNotSentEvenOverTls) {
  trustTestCertificate();
  FakeMysqlServer server([](FakeMysqlPeer& peer) {
    peer.sendPacket(0, greetingPayload("caching_sha2_password", testNonce(), serverCapabilities(true)));
    peer.readPacket();
    peer.startTls();
    CHECK_SCRIPT(!containsBytes(peer.readPacket().payload, bytesOf(kPassword)));
    // This switch carries no nonce: the packet ends with the plugin name's NUL, and the client has
    // to cope with that. Its id is 3, after greeting 0, SSL request 1 and response 2.
    Bytes8 sw = {0xFE};
    for (char c : std::string("mysql_clear_password")) sw.push_back(std::uint8_t(c));
    sw.push_back(0);
    peer.sendPacket(3, sw);
    CHECK_SCRIPT(peer.waitForClose());
  });
  MysqlConnectionOptions o = fakeOptions(server);
  o.secure = true;
  auto conn = MysqlConnection::createConnection(o);
  try {
    conn->connect();
    FAIL();
  } catch (const MysqlLoginRefusedException& e) {
    // Encryption does not make the method acceptable. It is reported like any other unsupported
    // plugin, with the method as subject, so a caller can name it without parsing the message.
    EXPECT_EQ(e.reason(), MysqlLoginRefusedException::Reason::authPluginUnsupported);
    EXPECT_EQ(e.subject(), "mysql_clear_password");
  }
  EXPECT_EQ(server.finish(), "");
}

// A server answers a user it does not have with a switch to the method of a
// stand-in account: MySQL's is one of its built-in methods, all of which this
// client speaks, MariaDB's that of one of its real accounts. Only a method no
// stand-in takes names the account's own.
TEST(FakeServerLogin, SwitchToAnUnsupportedMethodSaysWhetherTheAccountMayNotExist) {
  // The bit is ORed into the greeting's capabilities to mark a MySQL server. The cases with 0
  // depend on serverCapabilities(false) leaving it clear; if that helper set it, they would be
  // taken for MySQL as well.
  constexpr std::uint32_t kMysqlServer = 0x00000001;
  struct Case {
    const char* server;
    std::uint32_t flags;
    const char* plugin;
    bool mayNotExist;
  };
  // mysql_clear_password appears under both servers with opposite expectations. This shows that
  // the answer follows from the kind of server together with the method, and not from the method
  // alone.
  const Case cases[] = {
      {"MySQL", kMysqlServer, "authentication_ldap_sasl_client", false},
      {"MySQL", kMysqlServer, "mysql_clear_password", false},
      {"MariaDB", 0, "client_ed25519", true},
      {"MariaDB", 0, "mysql_clear_password", true},
  };
  for (const Case& c : cases) {
    FakeMysqlServer server([&c](FakeMysqlPeer& peer) {
      peer.sendPacket(0, greetingPayload("caching_sha2_password", testNonce(), serverCapabilities(false) | c.flags));
      peer.readPacket();
      Bytes8 sw = {0xFE};
      for (char ch : std::string(c.plugin)) sw.push_back(std::uint8_t(ch));
      sw.push_back(0);
      sw.insert(sw.end(), 20, 7);
      sw.push_back(0);
      peer.sendPacket(2, sw);
      CHECK_SCRIPT(peer.waitForClose());
    });
    auto conn = MysqlConnection::createConnection(fakeOptions(server));
    try {
      conn->connect();
      // ADD_FAILURE() records the failure without returning, unlike FAIL(), so finish() is still
      // checked and the remaining cases still run. Server and plugin are added to the messages
      // because the cases share one test.
      ADD_FAILURE() << c.server << " " << c.plugin << ": connected";
    } catch (const MysqlLoginRefusedException& e) {
      EXPECT_EQ(e.reason(), MysqlLoginRefusedException::Reason::authPluginUnsupported) << c.server << " " << c.plugin;
      EXPECT_EQ(e.subject(), c.plugin);
      EXPECT_EQ(e.accountMayNotExist(), c.mayNotExist) << c.server << " " << c.plugin;
    }
    EXPECT_EQ(server.finish(), "") << c.server << " " << c.plugin;
  }
}

// The greeting names the server's default method, not the account's.
TEST(FakeServerLogin, AGreetingOfAnUnsupportedMethodIsRefusedAsTheServersDefault) {
  FakeMysqlServer server([](FakeMysqlPeer& peer) {
    peer.sendPacket(0, greetingPayload("client_ed25519", testNonce(), serverCapabilities(false)));
    CHECK_SCRIPT(peer.waitForClose());
  });
  auto conn = MysqlConnection::createConnection(fakeOptions(server));
  try {
    conn->connect();
    ADD_FAILURE() << "connected";
  } catch (const MysqlLoginRefusedException& e) {
    // The same plugin named in a switch gives authPluginUnsupported. Here the refusal rests on the
    // greeting alone, before the client has sent a user name, so nothing can be concluded about
    // the account.
    EXPECT_EQ(e.reason(), MysqlLoginRefusedException::Reason::serverMethodUnsupported);
    EXPECT_EQ(e.subject(), "client_ed25519");
    EXPECT_FALSE(e.accountMayNotExist());
  }
  EXPECT_EQ(server.finish(), "");
}

TEST(FakeServerLogin, AuthSwitchToNativePasswordDuringCachingSha2) {
  FakeMysqlServer server([](FakeMysqlPeer& peer) {
    peer.sendPacket(0, greetingPayload("caching_sha2_password", testNonce(), serverCapabilities(false)));
    peer.readPacket();
    peer.sendPacket(2, switchPayload("mysql_native_password", switchNonce()));
    FakePacket reply = peer.readPacket();
    CHECK_SCRIPT(reply.sequenceId == 3);
    // After the switch the reply is the bare 20-byte SHA-1 scramble over the nonce of the switch.
    // The scramble sent first, computed for caching_sha2_password, must not influence it.
    CHECK_SCRIPT(reply.payload == expectedNativeScramble(switchNonce()));
    peer.sendPacket(4, okPayload());
    expectSessionStatement(peer);
    expectQuit(peer);
  });
  auto conn = MysqlConnection::createConnection(fakeOptions(server));
  conn->connect();
  EXPECT_EQ(conn->handshake().authPluginName(), "mysql_native_password");
  conn->close();
  EXPECT_EQ(server.finish(), "");
}

// The message is compared with what() in full, so a change of wording in the client has to be
// repeated here. The last field has a default, which lets the cases that do not depend on key
// retrieval leave it out.
struct RefusedLogin {
  const char* name;
  std::function<void(FakeMysqlPeer&)> script;
  bool secure;
  const char* message;
  bool allowPublicKeyRetrieval = false;
};

class FakeServerRefusal : public ::testing::TestWithParam<RefusedLogin> {};

TEST_P(FakeServerRefusal, ConnectFailsWithTheExactError) {
  const RefusedLogin& c = GetParam();
  testKeyPair();  // its making (once a process) is not what the short limit below bounds
  FakeMysqlServer server(c.script);
  MysqlConnectionOptions o = fakeOptions(server);
  o.secure = c.secure;
  o.allowPublicKeyRetrieval = c.allowPublicKeyRetrieval;
  // Long enough for a script's answer on a loaded machine; only a greeting that never comes waits it out.
  o.connectionPhaseTimeout = std::chrono::milliseconds(2000);
  auto conn = MysqlConnection::createConnection(o);
  int closeHandlers = 0;
  // The handler is added before connect(), since a failed login closes the connection inside that
  // call. The count must be exactly 1: a login that fails still notifies its handlers, and it does
  // not do so twice when error and close coincide.
  conn->addCloseHandler([&] { ++closeHandlers; });
  try {
    conn->connect();
    FAIL() << "connected";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), c.message);
  }
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  EXPECT_EQ(closeHandlers, 1);
  EXPECT_EQ(server.finish(), "");  // nothing is sent after the refusal
}

// The greeting offers no TLS, which is what a case with secure set needs in order to be refused,
// and what puts the other cases on the unencrypted path.
Bytes8 withPlugin(const std::string& plugin) { return greetingPayload(plugin, testNonce(), serverCapabilities(false)); }

// A switch to sha256_password, up to the client's request for the key.
void sha256UpToTheKeyRequest(FakeMysqlPeer& p) {
  // The ids used are greeting 0, response 1, switch 2 and key request 3, so a caller goes on with
  // a server packet numbered 4. On the loopback the client asks for the key without needing
  // permission.
  p.sendPacket(0, withPlugin("caching_sha2_password"));
  p.readPacket();
  p.sendPacket(2, switchPayload("sha256_password", switchNonce()));
  FakePacket request = p.readPacket();
  CHECK_SCRIPT(request.sequenceId == 3 && request.payload == Bytes8{0x01});
}

// ... and on to the encrypted password.
void sha256UpToThePassword(FakeMysqlPeer& p) {
  // The key is packet 4 and the encrypted password 5, so the caller's next server packet is 6. The
  // password is not decrypted here; Sha256Login checks its content, and these cases are about what
  // comes after it.
  sha256UpToTheKeyRequest(p);
  Bytes8 key = {0x01};
  key.insert(key.end(), testKeyPair().publicKeyPem.begin(), testKeyPair().publicKeyPem.end());
  p.sendPacket(4, key);
  FakePacket encrypted = p.readPacket();
  CHECK_SCRIPT(encrypted.sequenceId == 5 && encrypted.payload.size() == 256);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FakeServerRefusal,
    ::testing::Values(
        RefusedLogin{"NoSslWhenSecure",
                     [](FakeMysqlPeer& p) {
                       // The client must give up on reading the greeting. It may neither send an
                       // SSL request to a server that does not offer TLS nor go on without
                       // encryption.
                       p.sendPacket(0, withPlugin("mysql_native_password"));
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     true,
                     "MysqlClientException: Server does not support SSL. Disable secure mode explicitly or enable SSL "
                     "on the server."},
        RefusedLogin{"UnsupportedGreetingPlugin",
                     [](FakeMysqlPeer& p) {
                       p.sendPacket(0, withPlugin("client_ed25519"));
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "MysqlClientException: Unsupported auth plugin: client_ed25519"},
        RefusedLogin{"ErrorInsteadOfGreeting",
                     [](FakeMysqlPeer& p) {
                       p.sendPacket(0, errPayload(1040, "Too many connections"));
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "MysqlServerException [1040]: Too many connections"},
        RefusedLogin{"ErrorWithoutSqlStateBeforeGreeting",
                     [](FakeMysqlPeer& p) {
                       // After the marker 0xFF the code is little-endian: 0x10, 0x04 is 0x0410, or
                       // 1040. There is no '#' with an SQL state behind it, so the text starts
                       // right at the fourth byte. The message must equal the one of the case
                       // above and must not lose its first characters.
                       Bytes8 err = {0xFF, 0x10, 0x04};
                       for (char c : std::string("Too many connections")) err.push_back(std::uint8_t(c));
                       p.sendPacket(0, err);
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "MysqlServerException [1040]: Too many connections"},
        RefusedLogin{"OversizedGreeting",
                     [](FakeMysqlPeer& p) {
                       // A frame header announcing 16 MiB, then a trickle: the
                       // client gives up at the header instead of buffering it.
                       p.sendRaw({0xFF, 0xFF, 0xFF, 0x00, 10, '5', '.', '7'});
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "MysqlProtocolException: Packet exceeds the size limit of 65536 bytes"},
        RefusedLogin{"OversizedAuthenticationReply",
                     [](FakeMysqlPeer& p) {
                       p.sendPacket(0, withPlugin("caching_sha2_password"));
                       p.readPacket();
                       // The header's three length bytes are little-endian, so 0x00, 0x00, 0x02
                       // announce 0x020000 = 131072 bytes, twice the limit; the next byte is
                       // sequence id 2. Only one byte of the body is sent, so the client has to
                       // decide from the header.
                       p.sendRaw({0x00, 0x00, 0x02, 0x02, 0x01});  // 128 KiB of "extra auth data"
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "MysqlProtocolException: Packet exceeds the size limit of 65536 bytes"},
        RefusedLogin{"GreetingNeverComes", [](FakeMysqlPeer& p) { CHECK_SCRIPT(p.waitForClose()); }, false,
                     "TimeoutException: MySQL connection phase exceeded 2000ms"},
        RefusedLogin{"WrongSequenceId",
                     [](FakeMysqlPeer& p) {
                       p.sendPacket(0, withPlugin("mysql_native_password"));
                       p.readPacket();
                       // Greeting 0 and response 1 make 2 the only valid id here. The payload is a
                       // valid OK, so a client that skipped the sequence check would count itself
                       // as logged in.
                       p.sendPacket(5, okPayload());
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "MysqlProtocolException: Unexpected packet sequence id 5; expected 2"},
        RefusedLogin{"PeerClosesDuringLogin",
                     [](FakeMysqlPeer& p) {
                       p.sendPacket(0, withPlugin("mysql_native_password"));
                       p.readPacket();
                       p.close();
                     },
                     false, "MysqlClientException: MySQL socket closed before the current operation completed"},
        RefusedLogin{"ExtraAuthDataForNativePassword",
                     [](FakeMysqlPeer& p) {
                       p.sendPacket(0, withPlugin("mysql_native_password"));
                       p.readPacket();
                       // For caching_sha2_password the same two bytes would mean success.
                       // mysql_native_password has no further round, so they must not be read with
                       // the other method's meaning.
                       p.sendPacket(2, {0x01, 0x03});
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "MysqlClientException: Unexpected extra auth data for plugin mysql_native_password"},
        RefusedLogin{"UnknownExtraAuthStatus",
                     [](FakeMysqlPeer& p) {
                       p.sendPacket(0, withPlugin("caching_sha2_password"));
                       p.readPacket();
                       // The error prints the packet with its header: 2, 0, 0 is the length, 2 the
                       // sequence id, and 1, 9 the payload sent here.
                       p.sendPacket(2, {0x01, 0x09});
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "MysqlClientException: Unsupported extra auth data: [2, 0, 0, 2, 1, 9]"},
        RefusedLogin{"SwitchToUnsupportedPlugin",
                     [](FakeMysqlPeer& p) {
                       p.sendPacket(0, withPlugin("mysql_native_password"));
                       p.readPacket();
                       Bytes8 sw = {0xFE};
                       for (char c : std::string("client_ed25519")) sw.push_back(std::uint8_t(c));
                       sw.push_back(0);
                       // The nonce is 32 bytes and has no closing NUL, a form that differs from
                       // switchPayload(). The plugin name has to be taken from before the first
                       // NUL, whatever follows it.
                       sw.insert(sw.end(), 32, 7);
                       p.sendPacket(2, sw);
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "MysqlClientException: Unsupported auth plugin: client_ed25519"},
        RefusedLogin{"SwitchToClearPassword",
                     [](FakeMysqlPeer& p) {
                       p.sendPacket(0, withPlugin("caching_sha2_password"));
                       p.readPacket();
                       Bytes8 sw = {0xFE};
                       for (char c : std::string("mysql_clear_password")) sw.push_back(std::uint8_t(c));
                       sw.push_back(0);
                       p.sendPacket(2, sw);
                       CHECK_SCRIPT(p.waitForClose());  // the password is not what comes back
                     },
                     false, "MysqlClientException: Unsupported auth plugin: mysql_clear_password"},
        RefusedLogin{"NotAPublicKey",
                     [](FakeMysqlPeer& p) {
                       p.sendPacket(0, withPlugin("caching_sha2_password"));
                       p.readPacket();
                       p.sendPacket(2, {0x01, 0x04});
                       p.readPacket();
                       // The leading 0x01 is right and the text after it is not PEM. The client
                       // has to notice this before it encrypts anything, so the script expects a
                       // close and not packet 5.
                       p.sendPacket(4, {0x01, 'n', 'o', 'p', 'e'});
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "MysqlClientException: Expected an RSA public key from the MySQL server", true},
        // sha256_password on the loopback without TLS, broken at each step.
        RefusedLogin{"Sha256RefusedAfterTheEncryptedPassword",
                     [](FakeMysqlPeer& p) {
                       sha256UpToThePassword(p);
                       p.sendPacket(6, errPayload(1045, "Access denied for user 'zelk'@'localhost' (using password: YES)"));
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "MysqlServerException [1045]: Access denied for user 'zelk'@'localhost' (using password: YES)"},
        RefusedLogin{"Sha256RefusedAtTheKeyRequest",
                     [](FakeMysqlPeer& p) {
                       sha256UpToTheKeyRequest(p);
                       // The error takes the place of the key. A client that took packet 4 for a
                       // key without looking at its first byte would complain about a malformed
                       // key and hide the server's reason.
                       p.sendPacket(4, errPayload(1045, "Access denied for user 'zelk'@'localhost' (using password: YES)"));
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "MysqlServerException [1045]: Access denied for user 'zelk'@'localhost' (using password: YES)"},
        RefusedLogin{"Sha256NotAPublicKey",
                     [](FakeMysqlPeer& p) {
                       sha256UpToTheKeyRequest(p);
                       p.sendPacket(4, {0x01, 'n', 'o', 'p', 'e'});
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "MysqlClientException: Expected an RSA public key from the MySQL server"},
        RefusedLogin{"Sha256BrokenPublicKey",
                     [](FakeMysqlPeer& p) {
                       sha256UpToTheKeyRequest(p);
                       // The PEM frame is intact, so the failure arises one layer deeper, in the
                       // DER parser, and surfaces as an invalid argument and not as a missing key.
                       // The \x01 escape ends at the first dash because a dash is not a
                       // hexadecimal digit.
                       p.sendPacket(4, bytesOf("\x01-----BEGIN PUBLIC KEY-----\nMIU=\n-----END PUBLIC KEY-----\n"));
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "Invalid argument (publicKeyPem): Unsupported DER length encoding"},
        RefusedLogin{"Sha256ExtraDataAfterThePassword",
                     [](FakeMysqlPeer& p) {
                       sha256UpToThePassword(p);
                       // The password has been sent, and sha256_password expects nothing but OK or
                       // an error now. The two bytes that mean success in caching_sha2_password
                       // must not count as either.
                       p.sendPacket(6, {0x01, 0x03});
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "MysqlClientException: Unexpected extra auth data for plugin sha256_password"},
        RefusedLogin{"Sha256KeyNeverComes",
                     [](FakeMysqlPeer& p) {
                       // The time limit covers the whole connection phase and not just the wait
                       // for the greeting. Silence after several completed steps gives the same
                       // message as GreetingNeverComes.
                       sha256UpToTheKeyRequest(p);
                       CHECK_SCRIPT(p.waitForClose());
                     },
                     false, "TimeoutException: MySQL connection phase exceeded 2000ms"},
        RefusedLogin{"Sha256PeerClosesAfterTheKeyRequest",
                     [](FakeMysqlPeer& p) {
                       sha256UpToTheKeyRequest(p);
                       p.close();
                     },
                     false, "MysqlClientException: MySQL socket closed before the current operation completed"}),
    [](const auto& info) { return std::string(info.param.name); });

// A logged-in connection to a fake server whose script continues after the login.
class FakeServerCommands : public ::testing::Test {
 protected:
  // The script behind the server has to begin by accepting a login, since connect() blocks until
  // that is done. The generous default timeout keeps slow machines from failing tests that are not
  // about time; the timeout test passes a short one.
  std::shared_ptr<MysqlConnection> login(FakeMysqlServer& server,
                                         std::chrono::milliseconds commandTimeout = std::chrono::milliseconds(10000),
                                         std::size_t maxPacketSize = std::size_t(1) << 30) {
    MysqlConnectionOptions o = fakeOptions(server);
    o.commandTimeout = commandTimeout;
    o.maxPacketSize = maxPacketSize;
    auto conn = MysqlConnection::createConnection(o);
    conn->connect();
    return conn;
  }
};

// Sends column count, one definition and the closing EOF, which are packets 1 to 3 when seq starts
// at 1. The counter is passed by reference so that the caller's rows and final EOF continue at 4,
// and so that a second result in the same response keeps counting.
void sendOneColumnResult(FakeMysqlPeer& p, std::uint8_t& seq) {
  p.sendPacket(seq++, {0x01});
  p.sendPacket(seq++, columnDefinitionPayload("v", 253));
  p.sendPacket(seq++, eofPayload());
}

TEST_F(FakeServerCommands, ErrorInPlaceOfARowFailsTheQueryAndTheConnectionGoesOn) {
  FakeMysqlServer server([](FakeMysqlPeer& p) {
    acceptNativeLogin(p);
    p.readPacket();
    std::uint8_t seq = 1;
    sendOneColumnResult(p, seq);
    p.sendPacket(seq++, textRowPayload({"a"}));
    // The error ends the result in place of an EOF, so the script sends nothing more for this
    // query. The row already delivered is lost to the caller, since execute() throws. The client
    // must then treat the response as finished, or the next command would wait on the old one.
    p.sendPacket(seq++, errPayload(1317, "Query execution was interrupted"));
    FakePacket next = p.readPacket();
    // The second query starts again at sequence id 0, while its predecessor's response had reached
    // 5. The numbering must therefore be reset after an error as well as after a normal end.
    CHECK_SCRIPT(next.sequenceId == 0 && next.payload[0] == 0x03);
    seq = 1;
    sendOneColumnResult(p, seq);
    p.sendPacket(seq++, textRowPayload({"b"}));
    p.sendPacket(seq++, eofPayload());
    expectQuit(p);
  });
  auto conn = login(server);
  try {
    conn->execute("SELECT v FROM t");
    FAIL();
  } catch (const MysqlServerException& e) {
    EXPECT_EQ(e.errorCode(), 1317);
    EXPECT_STREQ(e.what(), "MysqlServerException [1317]: Query execution was interrupted");
  }
  EXPECT_EQ(conn->state(), MysqlConnection::State::connectionEstablished);
  auto rs = conn->execute("SELECT v FROM t");
  EXPECT_EQ(rs->rows().at(0).values().at(0), Value(std::string("b")));
  conn->close();
  EXPECT_EQ(server.finish(), "");
}

TEST_F(FakeServerCommands, FrameSplitInsideItsHeaderIsReassembled) {
  FakeMysqlServer server([](FakeMysqlPeer& p) {
    acceptNativeLogin(p);
    p.readPacket();
    // The header announces 7 bytes with sequence id 1, and the OK for 3 affected rows has exactly
    // that size. A change to okPayload() that alters its length has to be repeated in this header.
    Bytes8 frame = {0x07, 0x00, 0x00, 0x01};
    Bytes8 ok = okPayload(3);
    frame.insert(frame.end(), ok.begin(), ok.end());
    // The first write ends within the three length bytes, so the length cannot be known yet. The
    // client has to keep these two bytes and wait for more instead of reading a length from half a
    // header.
    p.sendRaw(Bytes8(frame.begin(), frame.begin() + 2));
    p.sendRaw(Bytes8(frame.begin() + 2, frame.end()));
    expectQuit(p);
  });
  auto conn = login(server);
  EXPECT_EQ(conn->execute("UPDATE t SET v = 1")->affectedRows(), 3u);
  conn->close();
  EXPECT_EQ(server.finish(), "");
}

TEST_F(FakeServerCommands, ResponseAfterTheCommandTimeLimitClosesTheConnection) {
  FakeMysqlServer server([](FakeMysqlPeer& p) {
    acceptNativeLogin(p);
    p.readPacket();
    // The connection cannot be used again after the timeout, because a late answer to this query
    // would be taken for the reply to the next. The client therefore closes it, and the script
    // expects no COM_QUIT.
    CHECK_SCRIPT(p.waitForClose());
  });
  auto conn = login(server, std::chrono::milliseconds(200));
  try {
    conn->execute("SELECT SLEEP(100)");
    FAIL();
  } catch (const MysqlTimeoutException& e) {
    EXPECT_STREQ(e.what(), "TimeoutException: MySQL command exceeded 200ms");
  }
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  EXPECT_EQ(server.finish(), "");
}

TEST_F(FakeServerCommands, CloseFromAnotherThreadFailsTheCommandInFlight) {
  // Declared before the server because the script refers to it and runs alongside the test. It
  // signals that the query has reached the server, so close() is called while the command is
  // really in flight and not before it was sent.
  std::promise<void> queryArrived;
  FakeMysqlServer server([&](FakeMysqlPeer& p) {
    acceptNativeLogin(p);
    p.readPacket();
    queryArrived.set_value();
    CHECK_SCRIPT(p.waitForClose());
  });
  auto conn = login(server);
  std::thread closer([&] {
    queryArrived.get_future().wait();
    conn->close();
  });
  try {
    conn->execute("SELECT 1");
    FAIL();
  } catch (const MysqlClientException& e) {
    EXPECT_STREQ(e.what(), "MysqlClientException: MySQL connection was closed");
  }
  // close() may still be running in the other thread when execute() throws, so the thread is
  // joined before the state is read.
  closer.join();
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  EXPECT_EQ(server.finish(), "");
}

// Data the server sent while no command was in flight closes the connection.
// After a longer idle time the socket is polled before the command goes out;
// right after a command it is not, and the reply's first packet shows it.
TEST_F(FakeServerCommands, StrayPacketWhileIdleClosesTheConnection) {
  // An idle limit of 0 means that the socket is polled before the command, and a limit of 60000 ms
  // means that this short test is never idle long enough. commandSent says whether the server is
  // expected to see the command before the connection closes.
  struct Case {
    const char* name;
    std::chrono::milliseconds probeAfter;
    bool commandSent;
  };
  for (const Case& c : {Case{"polled after idle", std::chrono::milliseconds(0), false},
                        Case{"found in the reply", std::chrono::milliseconds(60000), true}}) {
    SCOPED_TRACE(c.name);
    std::promise<void> loggedIn;
    std::promise<void> straySent;
    // The script writes this while the test thread runs, so it is read only after finish(), when
    // the script has ended.
    bool commandArrived = false;
    FakeMysqlServer server([&](FakeMysqlPeer& p) {
      p.sendPacket(0, greetingPayload("mysql_native_password", testNonce(), serverCapabilities(false)));
      p.readPacket();
      p.sendPacket(2, okPayload());
      loggedIn.get_future().wait();  // sent apart from the login's last reply
      p.sendPacket(0, errPayload(4031, "The client was disconnected"));
      straySent.set_value();
      if (c.commandSent) {
        // The session statement, then the command, in one write.
        const bool session = p.readPacket().payload.at(0) == 0x03;
        // The string literal begins with the command byte 0x03 for a query. The escape stops
        // before the S, which is not a hexadecimal digit.
        commandArrived = session && p.readPacket().payload == bytesOf("\x03SELECT 1");
        // The reply that would follow the stray packet is never read.
        p.sendPacket(1, okPayload());
      }
      CHECK_SCRIPT(p.waitForClose());
    });
    MysqlConnectionOptions o = fakeOptions(server);
    o.idleProbeAfter = c.probeAfter;
    auto conn = MysqlConnection::createConnection(o);
    conn->connect();
    loggedIn.set_value();
    // The command may go out only after the stray packet has been written. Otherwise the poll
    // might find an empty socket and the first case would send its command after all.
    straySent.get_future().wait();  // over loopback, sent is received
    try {
      conn->execute("SELECT 1");
      ADD_FAILURE() << "the command succeeded";
    } catch (const MysqlClientException& e) {
      std::string text = e.what();
      // Only the beginning is compared, because the bytes of the stray packet follow it. The state
      // named in the text is the one at the time of discovery, connectionEstablished, although the
      // connection is closed by the time it is checked below.
      EXPECT_EQ(text.rfind("MysqlClientException: Skipping socket data, because of connection bad state\n"
                           "State: connectionEstablished\nData: [",
                           0),
                0u)
          << text;
    }
    EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
    EXPECT_EQ(server.finish(), "");
    // This is what tells the two cases apart, since both throw the same error. With the poll
    // nothing reaches the server, so the command cannot have run there; without it the command has
    // already arrived when the stray packet is noticed.
    EXPECT_EQ(commandArrived, c.commandSent);
  }
}

// Back-to-back commands skip the poll, yet every reply is still checked:
// a reply that starts with the wrong sequence id is not taken as the answer.
TEST_F(FakeServerCommands, RepliesOfBackToBackCommandsAreCheckedWithoutPolling) {
  FakeMysqlServer server([](FakeMysqlPeer& p) {
    acceptNativeLogin(p);
    for (int i = 0; i < 3; ++i) {
      p.readPacket();
      // The loop counter is returned as the number of affected rows, 0, 1 and 2. A reply matched
      // to the wrong command would show up as a wrong number and not pass unnoticed.
      p.sendPacket(1, okPayload(std::uint64_t(i)));
    }
    p.readPacket();
    // The reply to a command has to start with id 1. This one is a well-formed OK and fails only
    // by its number, which means that a packet is missing or belongs to something else, so the
    // connection is closed.
    p.sendPacket(2, okPayload(9));
    CHECK_SCRIPT(p.waitForClose());
  });
  auto conn = login(server);
  for (std::uint64_t i = 0; i < 3; ++i) EXPECT_EQ(conn->execute("UPDATE t SET v = 1")->affectedRows(), i);
  try {
    conn->execute("UPDATE t SET v = 1");
    ADD_FAILURE() << "a reply with sequence id 2 was taken";
  } catch (const MysqlClientException& e) {
    EXPECT_EQ(std::string(e.what()).rfind("MysqlClientException: Skipping socket data", 0), 0u) << e.what();
  }
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  EXPECT_EQ(server.finish(), "");
}

TEST_F(FakeServerCommands, MoreResultsAreReadAndTheFirstIsKept) {
  FakeMysqlServer server([](FakeMysqlPeer& p) {
    acceptNativeLogin(p);
    p.readPacket();
    std::uint8_t seq = 1;
    sendOneColumnResult(p, seq);
    p.sendPacket(seq++, textRowPayload({"first"}));
    // The status bit 0x0008 in the closing EOF says that another result follows in the same
    // response. The sequence ids run on through it, and for that reason seq is not reset before
    // the second result.
    p.sendPacket(seq++, eofPayload(0x0008));
    sendOneColumnResult(p, seq);
    p.sendPacket(seq++, textRowPayload({"second"}));
    p.sendPacket(seq++, eofPayload());
    // Only the first result is returned, but the second has to be read off the socket as well.
    // Left unread, it would meet the next command as stray data, which closes the connection.
    expectQuit(p);
  });
  auto conn = login(server);
  auto rs = conn->execute("CALL p()");
  ASSERT_EQ(rs->rows().size(), 1u);
  EXPECT_EQ(rs->rows()[0].values()[0], Value(std::string("first")));
  conn->close();
  EXPECT_EQ(server.finish(), "");
}

TEST_F(FakeServerCommands, PrepareWaitsForTheDefinitionBlocksItAnnounces) {
  FakeMysqlServer server([](FakeMysqlPeer& p) {
    acceptNativeLogin(p);
    struct Shape {
      int params, columns;
    };
    // The four shapes cover each combination of parameters and columns being present or absent.
    // The client has to work out from the two counts how many packets belong to the answer.
    for (Shape s : {Shape{0, 0}, Shape{2, 0}, Shape{0, 1}, Shape{1, 1}}) {
      FakePacket prep = p.readPacket();
      CHECK_SCRIPT(prep.payload[0] == 0x16);
      std::uint8_t seq = 1;
      // The answer is 12 bytes: status 0, statement id 9 in four bytes, column count and parameter
      // count in two bytes each, a filler byte and two bytes of warnings. The columns are counted
      // first here, although the parameter definitions are sent first below.
      p.sendPacket(seq++, {0x00, 9, 0, 0, 0, std::uint8_t(s.columns), 0, std::uint8_t(s.params), 0, 0, 0, 0});
      for (int i = 0; i < s.params; ++i) p.sendPacket(seq++, columnDefinitionPayload("?", 253));
      // A block ends with an EOF only when its count is not zero. A client that waited for an EOF
      // after an announced count of 0 would hang until its timeout, and one that did not expect it
      // would find it in front of the next command's reply.
      if (s.params) p.sendPacket(seq++, eofPayload());
      for (int i = 0; i < s.columns; ++i) p.sendPacket(seq++, columnDefinitionPayload("c", 3));
      if (s.columns) p.sendPacket(seq++, eofPayload());
    }
    FakePacket close = p.readPacket();
    // 0x19 closes statement 9 and gets no reply, so the script goes straight on to COM_QUIT. This
    // is the only close on the wire: the first three statements are dropped without deallocate(),
    // and the script requires the next prepare to follow directly.
    CHECK_SCRIPT(close.payload == (Bytes8{0x19, 9, 0, 0, 0}));
    expectQuit(p);
  });
  auto conn = login(server);
  EXPECT_EQ(conn->prepare("DO 1")->parameterCount(), 0);
  EXPECT_EQ(conn->prepare("DO ? + ?")->parameterCount(), 2);
  EXPECT_EQ(conn->prepare("SELECT 1")->parameterCount(), 0);
  auto st = conn->prepare("SELECT ?");
  EXPECT_EQ(st->parameterCount(), 1);
  st->deallocate();
  EXPECT_EQ(conn->state(), MysqlConnection::State::connectionEstablished);
  conn->close();
  EXPECT_EQ(server.finish(), "");
}

// The limit is both set in the options and expected in the message. send() must announce more than
// that, and it starts at sequence id 1 because it answers a command.
struct OversizedResponse {
  const char* name;
  std::size_t limit;
  std::function<void(FakeMysqlPeer&)> send;
};

class FakeServerPacketLimit : public ::testing::TestWithParam<OversizedResponse> {};

TEST_P(FakeServerPacketLimit, OverTheLimitFailsTheCommandAndClosesTheConnection) {
  const OversizedResponse& c = GetParam();
  FakeMysqlServer server([&c](FakeMysqlPeer& p) {
    acceptNativeLogin(p);
    p.readPacket();
    c.send(p);
    CHECK_SCRIPT(p.waitForClose());
  });
  MysqlConnectionOptions o = fakeOptions(server);
  o.maxPacketSize = c.limit;
  auto conn = MysqlConnection::createConnection(o);
  conn->connect();
  try {
    conn->execute("SELECT 1");
    FAIL();
  } catch (const MysqlProtocolException& e) {
    EXPECT_EQ(std::string(e.what()),
              "MysqlProtocolException: Packet exceeds the size limit of " + std::to_string(c.limit) + " bytes");
  }
  // The rest of the oversized packet is still on its way or was never sent, so the start of the
  // next packet cannot be found any more. That is why this error closes the connection, while a
  // server error leaves it open.
  EXPECT_EQ(conn->state(), MysqlConnection::State::closed);
  EXPECT_EQ(server.finish(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FakeServerPacketLimit,
    ::testing::Values(
        OversizedResponse{"OneFrame", 1000,
                          [](FakeMysqlPeer& p) { p.sendRaw({0xD1, 0x07, 0x00, 0x01, 0x01}); }},  // 2001 bytes announced
        OversizedResponse{"FrameChain", 0xFFFFFF + 10,
                          [](FakeMysqlPeer& p) {
                            // A full frame is within the limit; the next frame of the chain is not.
                            Bytes8 chain = {0xFF, 0xFF, 0xFF, 0x01};
                            // Four bytes of header and a body of the full 0xFFFFFF bytes. A frame
                            // of exactly this size means that the packet continues in the next
                            // frame, so the client cannot deliver it yet.
                            chain.resize(4 + 0xFFFFFF, 'x');
                            // The second header announces 0x0B = 11 bytes. Together with the first
                            // frame that is 0xFFFFFF + 11, one more than the limit of 0xFFFFFF +
                            // 10. The limit thus applies to the sum of the chain, and the header
                            // alone has to trigger it, as no body follows.
                            chain.insert(chain.end(), {0x0B, 0x00, 0x00, 0x02});
                            p.sendRaw(chain);
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

// What a COMMIT's answer tells: a refusal (a deadlock) rolled back, and the
// connection goes on; an answer that only says the session or statement was
// cut off while COMMIT ran leaves its outcome unknown, and the connection is
// closed so that the server's end of the session settles it.
struct CommitAnswer {
  // unknown decides what the rest of the script and the test expect: the exception type, whether a
  // ROLLBACK is sent, and whether the connection survives.
  const char* name;
  int code;
  const char* text;
  bool unknown;
};

class FakeServerCommitAnswer : public ::testing::TestWithParam<CommitAnswer> {};

// A query on the wire is the command byte 0x03 followed by the SQL text, with no length and no
// NUL. Comparing whole payloads also rules out any change to the statement text.
Bytes8 queryPayload(const std::string& sql) {
  Bytes8 payload{0x03};
  payload.insert(payload.end(), sql.begin(), sql.end());
  return payload;
}

TEST_P(FakeServerCommitAnswer, ACommitCutOffIsOfUnknownOutcomeARefusalIsNot) {
  const CommitAnswer& c = GetParam();
  FakeMysqlServer server([&c](FakeMysqlPeer& p) {
    acceptNativeLogin(p);
    CHECK_SCRIPT(p.readPacket().payload == queryPayload("START TRANSACTION"));
    p.sendPacket(1, okPayload());
    CHECK_SCRIPT(p.readPacket().payload == queryPayload("COMMIT"));
    p.sendPacket(1, errPayload(c.code, c.text));
    if (c.unknown) {
      // No ROLLBACK may follow here. The transaction may already have been committed, and the
      // answer to a rollback would not tell, so the client just closes.
      CHECK_SCRIPT(p.waitForClose());
      return;
    }
    CHECK_SCRIPT(p.readPacket().payload == queryPayload("ROLLBACK"));
    p.sendPacket(1, okPayload());
    expectQuit(p);
  });
  MysqlConnectionOptions o = fakeOptions(server);
  auto conn = MysqlConnection::createConnection(o);
  conn->connect();
  const std::string answer = "MysqlServerException [" + std::to_string(c.code) + "]: " + c.text;
  try {
    // The empty body leaves START TRANSACTION and COMMIT as the only statements, so the error can
    // come from nothing but the COMMIT.
    conn->transactional([](MysqlConnection&) {});
    FAIL();
  } catch (const MysqlCommitUnknownException& e) {
    EXPECT_TRUE(c.unknown) << e.what();
    EXPECT_EQ(std::string(e.what()), "MysqlCommitUnknownException: COMMIT outcome unknown: " + answer);
    // The exception carries the session id so that a caller can still identify the server's
    // session once the connection is gone.
    EXPECT_EQ(e.sessionId(), conn->sessionId());
  } catch (const MysqlServerException& e) {
    EXPECT_FALSE(c.unknown) << e.what();
    EXPECT_EQ(std::string(e.what()), answer);
  }
  EXPECT_EQ(conn->state(), c.unknown ? MysqlConnection::State::closed : MysqlConnection::State::connectionEstablished);
  if (!c.unknown) conn->close();
  EXPECT_EQ(server.finish(), "");
}

// Code 1317 also appears in ErrorInPlaceOfARowFailsTheQueryAndTheConnectionGoesOn, where it merely
// fails a query and the connection stays open. It is as the answer to COMMIT that the interruption
// leaves the outcome open.
INSTANTIATE_TEST_SUITE_P(
    Cases, FakeServerCommitAnswer,
    ::testing::Values(CommitAnswer{"Deadlock", 1213, "Deadlock found when trying to get lock", false},
                      CommitAnswer{"SessionKilled", 1927, "Connection was killed", true},
                      CommitAnswer{"ServerShutdown", 1053, "Server shutdown in progress", true},
                      CommitAnswer{"Interrupted", 1317, "Query execution was interrupted", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeServerCommands, ValueThatDoesNotConvertFailsOnlyItsCommand) {
  FakeMysqlServer server([](FakeMysqlPeer& p) {
    acceptNativeLogin(p);
    for (int query = 0; query < 2; ++query) {
      p.readPacket();
      std::uint8_t seq = 1;
      p.sendPacket(seq++, {0x02});
      p.sendPacket(seq++, columnDefinitionPayload("n", 3));  // INT
      p.sendPacket(seq++, columnDefinitionPayload("t", 253));
      p.sendPacket(seq++, eofPayload());
      p.sendPacket(seq++, textRowPayload({"1", "a"}));
      // The bad value is in the middle row, so a valid row and the EOF are still to come when the
      // conversion fails. The client has to read the response to its end before it can be used
      // again; the second query, which gets 2 in the same place, proves that it did.
      p.sendPacket(seq++, textRowPayload({query == 0 ? "12x" : "2", "b"}));
      p.sendPacket(seq++, textRowPayload({"3", "c"}));
      p.sendPacket(seq++, eofPayload());
    }
    expectQuit(p);
  });
  auto conn = login(server);
  try {
    conn->execute("SELECT n, t FROM v");
    FAIL();
  } catch (const MysqlFormatException& e) {
    EXPECT_STREQ(e.what(), "FormatException: Invalid number '12x' in column n");
  }
  // The packets themselves were in order, so the position in the stream is known and there is no
  // reason to close. This is the difference from a protocol error such as an oversized packet.
  EXPECT_EQ(conn->state(), MysqlConnection::State::connectionEstablished);
  auto rs = conn->execute("SELECT n, t FROM v");
  ASSERT_EQ(rs->rows().size(), 3u);
  EXPECT_EQ(rs->rows()[1].values()[0], Value(std::int64_t(2)));
  conn->close();
  EXPECT_EQ(server.finish(), "");
}

TEST_F(FakeServerCommands, ResultWiderThan4096ColumnsIsRead) {
  // Being constexpr, the value can be used inside the script without a capture.
  constexpr int kColumns = 5000;
  FakeMysqlServer server([](FakeMysqlPeer& p) {
    acceptNativeLogin(p);
    p.readPacket();
    std::uint8_t seq = 1;
    // Counts above 250 do not fit the one-byte form, so 0xFC announces two little-endian bytes.
    // 5000 is 0x1388 and goes out as 0x88, 0x13.
    p.sendPacket(seq++, {0xFC, std::uint8_t(kColumns & 0xFF), std::uint8_t(kColumns >> 8)});
    // seq is one byte and wraps from 255 to 0 several times on the way. The response has 5004
    // packets, and its last one carries 5004 mod 256 = 140. The client has to wrap in the same way
    // or it would reject the response at packet 256.
    for (int i = 0; i < kColumns; ++i) p.sendPacket(seq++, columnDefinitionPayload("c" + std::to_string(i), 253));
    p.sendPacket(seq++, eofPayload());
    std::vector<std::string> row;
    for (int i = 0; i < kColumns; ++i) row.push_back(std::to_string(i));
    p.sendPacket(seq++, textRowPayload(row));
    p.sendPacket(seq++, eofPayload());
    expectQuit(p);
  });
  auto conn = login(server);
  auto rs = conn->execute("SELECT * FROM wide");
  auto rows = rs->rows();
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows[0].values().size(), std::size_t(kColumns));
  // The last column is compared because a miscount anywhere in the definitions or the row would
  // shift it.
  EXPECT_EQ(rows[0].values()[4999], Value(std::string("4999")));
  conn->close();
  EXPECT_EQ(server.finish(), "");
}

// A MariaDB that offers metadata caching: executions may skip the column
// definitions, and resend them when the result's shape changed.
TEST(FakeServerMetadataCache, SkippedDefinitionsAreTakenFromTheLastOnesReceived) {
  constexpr std::uint32_t kCacheMetadata = 0x10;
  FakeMysqlServer server([](FakeMysqlPeer& peer) {
    peer.sendPacket(0, greetingPayload("mysql_native_password", testNonce(), serverCapabilities(false), kCacheMetadata));
    FakePacket response = peer.readPacket();
    // Extended capabilities travel in the last four bytes of the filler, offsets 28 to 31, in
    // little-endian order. The client must confirm exactly the bit offered; only then may the
    // server leave out definitions.
    std::uint32_t extended = response.payload[28] | (response.payload[29] << 8) | (response.payload[30] << 16) |
                             (std::uint32_t(response.payload[31]) << 24);
    CHECK_SCRIPT(extended == kCacheMetadata);
    peer.sendPacket(2, okPayload());
    FakePacket set = peer.readPacket();
    CHECK_SCRIPT(set.payload[0] == 0x03);
    peer.sendPacket(1, okPayload());

    CHECK_SCRIPT(peer.readPacket().payload[0] == 0x16);
    std::uint8_t seq = 1;
    // Statement 4 with one column and one parameter. The column definition sent after the
    // parameter block is the one that the first execution falls back on.
    peer.sendPacket(seq++, {0x00, 4, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0});
    peer.sendPacket(seq++, columnDefinitionPayload("?", 253));
    peer.sendPacket(seq++, eofPayload());
    peer.sendPacket(seq++, columnDefinitionPayload("name", 253));
    peer.sendPacket(seq++, eofPayload());
    // Plays one execution. After the column count comes a byte that tells whether definitions
    // follow; the EOF is sent either way. A client that ignored the byte would read the EOF as a
    // definition or a definition as a row.
    auto answer = [&](bool withMetadata, const std::string& column, const std::string& value) {
      CHECK_SCRIPT(peer.readPacket().payload[0] == 0x17);
      std::uint8_t s = 1;
      peer.sendPacket(s++, {0x01, std::uint8_t(withMetadata ? 1 : 0)});
      if (withMetadata) peer.sendPacket(s++, columnDefinitionPayload(column, 253));
      peer.sendPacket(s++, eofPayload());
      // A binary row starts with 0x00, then the NULL bitmap, which takes one byte for one column,
      // then the value behind its length. A single length byte is enough for the short texts used
      // here.
      Bytes8 row = {0x00, 0x00, std::uint8_t(value.size())};
      row.insert(row.end(), value.begin(), value.end());
      peer.sendPacket(s++, row);
      peer.sendPacket(s++, eofPayload());
    };
    // The first execution relies on the definition from the prepare, the second replaces it, and
    // the third must use the replacement. A client that kept only the prepared definition would
    // call the last column name instead of renamed.
    answer(false, "", "from prepare");
    answer(true, "renamed", "resent");
    answer(false, "", "kept");
    expectQuit(peer);
  });
  auto conn = MysqlConnection::createConnection(fakeOptions(server));
  conn->connect();
  EXPECT_TRUE(conn->handshake().cachesMetadata());
  auto st = conn->prepare("SELECT name FROM t WHERE id = ?");
  // Joins column name and value into one string, so that one comparison shows both that the right
  // definition was applied and that the row was decoded with it.
  auto nameAndValue = [&](const std::unique_ptr<MysqlResultSet>& rs) {
    auto rows = rs->rows();
    EXPECT_EQ(rows.size(), 1u);
    return rows.at(0).columns().at(0).name + "=" + std::get<std::string>(rows.at(0).values().at(0));
  };
  EXPECT_EQ(nameAndValue(st->execute({std::int64_t(1)})), "name=from prepare");
  EXPECT_EQ(nameAndValue(st->execute({std::int64_t(1)})), "renamed=resent");
  EXPECT_EQ(nameAndValue(st->execute({std::int64_t(1)})), "renamed=kept");
  conn->close();
  EXPECT_EQ(server.finish(), "");
}

}  // namespace
}  // namespace quib
