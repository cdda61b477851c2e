// Key parsing, OAEP padding and the password scrambles.
#include <gtest/gtest.h>

#include "quib_mysql/client/protocol/auth/auth_crypto.hpp"
#include "quib_mysql/client/protocol/auth/handshake_packets.hpp"
#include "support/test_certificates.hpp"

namespace quib {
namespace {

using B = std::vector<std::uint8_t>;

// Turns the outcome of f into one string, so a test compares error type, argument name and text at
// once. The lead-in of what() up to "): " is cut off and the name put in front.
std::string argumentError(const std::function<void()>& f) {
  try {
    f();
  } catch (const MysqlArgumentError& e) {
    return e.name() + ": " + std::string(e.what()).substr(std::string(e.what()).find("): ") + 3);
  } catch (const std::exception& e) {
    return std::string("other error: ") + e.what();
  }
  return "no error";
}

std::string oneLine(std::string pem) {
  std::string out;
  for (char c : pem) {
    if (c != '\n') out += c;
  }
  return out;
}

TEST(RsaKey, BothPemFormsWithAndWithoutLineBreaksGiveTheSameKey) {
  const auto& keys = test::testKeyPair();
  auto spki = auth::parseRsaPublicKey(keys.publicKeyPem);
  auto pkcs1 = auth::parseRsaPublicKey(keys.rsaPublicKeyPem);
  EXPECT_EQ(spki.modulus, pkcs1.modulus);
  EXPECT_EQ(spki.exponent, pkcs1.exponent);
  EXPECT_EQ(spki.modulusLength(), 256u);
  EXPECT_EQ(auth::parseRsaPublicKey(oneLine(keys.publicKeyPem)).modulus, spki.modulus);
  EXPECT_EQ(auth::parseRsaPublicKey(oneLine(keys.rsaPublicKeyPem) + std::string(1, '\0')).modulus, spki.modulus);
  EXPECT_EQ(spki.exponent, (B{0x01, 0x00, 0x01}));
}

TEST(RsaKey, MalformedKeysAreRefused) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Only the first text has PEM lines; the others are bare base64 and still reach the DER checks,
  // as their errors show.
  std::vector<Case> cases = {
      {"-----BEGIN PUBLIC KEY-----\n!!!!\n-----END PUBLIC KEY-----",
       "publicKeyPem: is not a valid PEM public key: Invalid character"},
      {"MAA=", "publicKeyPem: is not an RSA SubjectPublicKeyInfo key"},  // an empty sequence
      {"AgEB", "publicKeyPem: must contain one DER sequence"},  // 02 01 01: not a sequence
      {"MAMCAQE=", "publicKeyPem: is not an RSA SubjectPublicKeyInfo key"},  // one INTEGER child
      {"MAYDBAACAQU=", "publicKeyPem: contains an invalid RSA key payload"},  // BIT STRING holding an INTEGER
      {"MAYCAQACAQM=", "publicKeyPem: RSA public key contains invalid parameters"},  // modulus 0
      {"MAYCAQUCAQE=", "publicKeyPem: RSA public key contains invalid parameters"},  // exponent 1
      {"MAQCAQUC", "publicKeyPem: Missing DER object length"},
      {"MAUCAwUB", "publicKeyPem: DER object length exceeds the available data"},
      {"MIU=", "publicKeyPem: Unsupported DER length encoding"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(argumentError([&] { auth::parseRsaPublicKey(c.text); }), c.error) << c.text;
  }
}

TEST(Oaep, EncryptedPasswordDecryptsToTheScrambledBlockAndIsRandomised) {
  const auto& keys = test::testKeyPair();
  B nonce(20);
  // The bytes 1, 8, 15 and so on up to 134 all differ, so a password byte combined with the wrong
  // position shows.
  for (int i = 0; i < 20; ++i) nonce[i] = std::uint8_t(i * 7 + 1);
  B a = auth::buildEncryptedPassword("pw", nonce, keys.publicKeyPem);
  B b = auth::buildEncryptedPassword("pw", nonce, keys.publicKeyPem);
  EXPECT_EQ(a.size(), 256u);
  // OAEP mixes in a fresh random seed, so equal input gives different ciphertexts that decrypt to
  // the same block.
  EXPECT_NE(a, b);
  // The password's terminating NUL is encrypted too, and 0 XOR nonce[2] is nonce[2] itself.
  B want = {std::uint8_t('p' ^ nonce[0]), std::uint8_t('w' ^ nonce[1]), nonce[2]};
  EXPECT_EQ(test::oaepDecrypt(a), want);
  EXPECT_EQ(test::oaepDecrypt(b), want);
}

TEST(Oaep, PasswordLongerThanTheKeyAllowsIsRefused) {
  const auto& keys = test::testKeyPair();
  B nonce(20, 1);
  // OAEP with a 20-byte digest takes 2 * 20 + 2 = 42 bytes, which leaves 214 of 256: 213
  // characters and the NUL. One more character is refused.
  std::string fits(256 - 42 - 1, 'p');  // plus the NUL terminator: exactly k - 42
  EXPECT_EQ(auth::buildEncryptedPassword(fits, nonce, keys.publicKeyPem).size(), 256u);
  EXPECT_EQ(argumentError([&] { auth::buildEncryptedPassword(fits + "p", nonce, keys.publicKeyPem); }),
            "password: is too long for the server RSA key");
  EXPECT_EQ(argumentError([&] { auth::buildEncryptedPassword("pw", {}, keys.publicKeyPem); }),
            "nonce: must not be empty");
}

TEST(Digests, XorAndMgf1) {
  // The shorter list is not repeated: 1 XOR 1 is 0, and 2 and 3 pass unchanged, where repeating
  // would give 0, 3, 2.
  EXPECT_EQ(auth::xorBytes(B{1, 2, 3}, B{1}), (B{0, 2, 3}));
  EXPECT_EQ(argumentError([] { auth::xorBytes(B{}, B{1}); }), "aList/bList: must not be empty");
  EXPECT_EQ(auth::mgf1(B{1, 2}, 45).size(), 45u);
  B long45 = auth::mgf1(B{1, 2}, 45);
  // Each MGF1 block depends on its counter and not on the length asked for, so a shorter mask is
  // the start of a longer one.
  EXPECT_EQ(B(long45.begin(), long45.begin() + 20), auth::mgf1(B{1, 2}, 20));
  EXPECT_EQ(auth::nativePasswordScramble("", B(20, 0)).size(), 20u);
  EXPECT_EQ(auth::cachingSha2Scramble("x", B(20, 0)).size(), 32u);
}

TEST(HandshakeResponse, FlagsDatabaseAndSequenceLayout) {
  MysqlInitialHandshakePacket g;
  g.authPluginDataPart1 = B(8, 1);
  g.authPluginDataPart2 = B(13, 2);
  g.capabilityFlags = 0xFFFFFFFF;
  g.characterSet = 45;
  auto r = MysqlHandshakeResponse41Packet::createWithNativePassword(g, "pw", false, "zelk");
  EXPECT_EQ(r.capabilityFlags, 0x0028820Au);
  ByteWriter w;
  r.encode(w);
  const B& b = w.buffer();
  // The flags in r end in 0x0A, which includes 0x08, so encode() has to leave that bit out while
  // no database is set. It is back once r.database is filled and r is encoded again.
  EXPECT_EQ(b[0] & 0x08, 0);  // no database: CLIENT_CONNECT_WITH_DB cleared
  EXPECT_EQ(b[8], 45);        // the greeting's character set echoed
  // The name follows 32 fixed bytes: 4 of flags, 4 of packet size, 1 of character set and 23 of
  // filler. Its NUL is at 36, so the scramble length is at 37.
  EXPECT_EQ(std::string(b.begin() + 32, b.begin() + 36), "zelk");
  EXPECT_EQ(b[37], 20);  // scramble length
  r.database = "acore_world";
  ByteWriter withDb;
  r.encode(withDb);
  EXPECT_EQ(withDb.buffer()[0] & 0x08, 0x08);
  auto secure = MysqlSslRequestPacket::createDefault(g);
  // This is 0x0800 more than the login's flags, the bit that asks for TLS. The packet stops after
  // the 32 fixed bytes, before the place of the user name.
  EXPECT_EQ(secure.capabilityFlags, 0x00288A0Au);
  ByteWriter sw;
  secure.encode(sw);
  EXPECT_EQ(sw.size(), 32u);
}

}  // namespace
}  // namespace quib
