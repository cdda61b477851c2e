/*
 * Turns a password, the server's nonce and, where needed, the server's public key text into the
 * bytes a login sends. Two paths share the digest and XOR helpers. The scramble path hashes the
 * password and mixes in the nonce. The RSA path runs from PEM text through Base64 and DER to
 * modulus and exponent, then pads the nonce-masked password and raises it to the exponent. The
 * functions keep no state between calls, and bad input or a failed library call ends in an
 * exception, not in a partial result.
 */
#include "quib_mysql/client/protocol/auth/auth_crypto.hpp"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace quib::auth {
namespace {

ByteVector digest(const EVP_MD* md, ByteSpan data) {
  ByteVector out(EVP_MD_get_size(md));
  unsigned int len = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1) {
    throw MysqlClientException("Digest computation failed");
  }
  out.resize(len);
  return out;
}

ByteVector concat(ByteSpan a, ByteSpan b) {
  ByteVector out(a.begin(), a.end());
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

// An all-zero input comes out empty, which is how rsaKeyFromIntegers recognises a zero modulus or
// exponent.
ByteVector stripLeadingZeros(ByteSpan b) {
  std::size_t i = 0;
  while (i < b.size() && b[i] == 0) ++i;
  return ByteVector(b.begin() + i, b.end());
}

// Needs a value without leading zero bytes, since only v[0] is examined for its top bit: 01 00
// gives 8 + 1 = 9 bits.
std::size_t bitLength(const ByteVector& v) {
  if (v.empty()) return 0;
  std::size_t bits = (v.size() - 1) * 8;
  for (std::uint8_t top = v[0]; top; top >>= 1) ++bits;
  return bits;
}

// Each search starts again at the front, so a marker formed by joining the text around an erased
// one is removed too. `what` must not be empty, or the loop would never end.
void removeAll(std::string& s, std::string_view what) {
  for (std::size_t p; (p = s.find(what)) != std::string::npos;) s.erase(p, what.size());
}

struct BnDeleter {
  void operator()(BIGNUM* b) const { BN_free(b); }
};
struct BnCtxDeleter {
  void operator()(BN_CTX* c) const { BN_CTX_free(c); }
};
using Bn = std::unique_ptr<BIGNUM, BnDeleter>;

// Reads the bytes as one big-endian unsigned number.
Bn toBn(ByteSpan b) {
  Bn bn(BN_bin2bn(b.data(), static_cast<int>(b.size()), nullptr));
  if (!bn) throw MysqlClientException("Big integer allocation failed");
  return bn;
}

}  // namespace

ByteVector sha1(ByteSpan data) { return digest(EVP_sha1(), data); }
ByteVector sha256(ByteSpan data) { return digest(EVP_sha256(), data); }

ByteVector xorBytes(ByteSpan a, ByteSpan b) {
  if (a.empty() || b.empty()) throw MysqlArgumentError("aList/bList", "must not be empty");
  ByteVector out(std::max(a.size(), b.size()));
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = std::uint8_t((i < a.size() ? a[i] : 0) ^ (i < b.size() ? b[i] : 0));
  }
  return out;
}

// The server can check this while storing only h2: it computes the same nonce hash, XORs it away
// to get h1, and compares SHA-1(h1) with h2.
ByteVector nativePasswordScramble(std::string_view password, ByteSpan nonce) {
  ByteVector h1 = sha1(asBytes(password));
  ByteVector h2 = sha1(h1);
  return xorBytes(h1, sha1(concat(nonce, h2)));
}

ByteVector cachingSha2Scramble(std::string_view password, ByteSpan nonce) {
  ByteVector h1 = sha256(asBytes(password));
  ByteVector h2 = sha256(h1);
  // The hash comes before the nonce here, the reverse of nativePasswordScramble; swapping them
  // gives a scramble the server rejects.
  return xorBytes(h1, sha256(concat(h2, nonce)));
}

ByteVector secureRandomBytes(std::size_t n) {
  ByteVector out(n);
  if (n && RAND_bytes(out.data(), static_cast<int>(n)) != 1) {
    throw MysqlClientException("Secure random generator failed");
  }
  return out;
}

// Hashes seed plus a four-byte big-endian counter, block after block, and cuts the surplus. For
// 235 bytes it makes 12 blocks of 20, 240 bytes, and drops the last 5.
ByteVector mgf1(ByteSpan seed, std::size_t length) {
  ByteVector out;
  out.reserve(length + 20);
  ByteVector input(seed.begin(), seed.end());
  input.resize(seed.size() + 4);
  for (std::uint32_t counter = 0; out.size() < length; ++counter) {
    for (int i = 0; i < 4; ++i) input[seed.size() + i] = std::uint8_t(counter >> (24 - 8 * i));
    ByteVector h = sha1(input);
    out.insert(out.end(), h.begin(), h.end());
  }
  out.resize(length);
  return out;
}

ByteVector oaepEncode(ByteSpan message, std::size_t k) {
  // The 42 bytes are two SHA-1 lengths plus the 0x00 and 0x01 bytes. Testing k first keeps k - 42
  // from wrapping around. A 256-byte key leaves room for 214 message bytes.
  if (k < 42 || message.size() > k - 42) {
    throw MysqlArgumentError("password", "is too long for the server RSA key", std::to_string(message.size()));
  }
  ByteVector db = sha1({});
  // The zeros bring db to k - 21 bytes. With k = 256 and a 9-byte message: 20 hash bytes, 205
  // zeros, the 0x01 and 9 message bytes make 235. The 0x01 marks where the zeros end and the
  // message starts.
  db.insert(db.end(), k - message.size() - 42, 0);
  db.push_back(0x01);
  db.insert(db.end(), message.begin(), message.end());
  ByteVector seed = secureRandomBytes(20);
  ByteVector maskedDb = xorBytes(db, mgf1(seed, k - 21));
  // The seed's mask is derived from the masked block, so maskedDb must be finished first; the
  // receiver undoes the two steps in the opposite order.
  ByteVector maskedSeed = xorBytes(seed, mgf1(maskedDb, 20));
  ByteVector out;
  out.reserve(k);
  // The leading zero byte keeps the block, read as a number, below a modulus of k bytes.
  out.push_back(0x00);
  out.insert(out.end(), maskedSeed.begin(), maskedSeed.end());
  out.insert(out.end(), maskedDb.begin(), maskedDb.end());
  return out;
}

// Rounds up to whole bytes: 2041 to 2048 bits all give 256.
std::size_t RsaPublicKey::modulusLength() const { return (bitLength(modulus) + 7) / 8; }

// Throws plain std::runtime_error, which parseRsaPublicKey turns into an argument error. Empty
// text decodes to no bytes.
ByteVector base64Decode(std::string_view text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  if (text.size() % 4 != 0) throw std::runtime_error("Invalid length");
  ByteVector out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + k];
      // Padding counts only as the third or fourth character of the last group; elsewhere '=' is
      // refused.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        v[k] = 0;
        ++padding;
        continue;
      }
      if (padding) throw std::runtime_error("Invalid padding");
      v[k] = value(c);
      if (v[k] < 0) throw std::runtime_error("Invalid character");
    }
    // Four 6-bit values make three bytes: "AQAB" is 0, 16, 0, 1, which gives 01 00 01.
    std::uint32_t triple = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out.push_back(std::uint8_t(triple >> 16));
    if (padding < 2) out.push_back(std::uint8_t(triple >> 8));
    if (padding < 1) out.push_back(std::uint8_t(triple));
  }
  return out;
}

DerLength readDerLength(ByteSpan data, std::size_t position) {
  if (position >= data.size()) throw MysqlArgumentError("publicKeyPem", "Missing DER object length");
  std::uint8_t first = data[position];
  if (first < 0x80) return {position + 1, first};
  // In the long form the low seven bits count the length bytes that follow: 82 01 0A means two
  // bytes and a length of 266.
  std::size_t count = first & 0x7F;
  // The length bytes must end before the data does.
  if (count == 0 || count > 4 || position + 1 + count >= data.size()) {
    throw MysqlArgumentError("publicKeyPem", "Unsupported DER length encoding");
  }
  std::size_t len = 0;
  for (std::size_t i = 0; i < count; ++i) len = (len << 8) | data[position + 1 + i];
  return {position + 1 + count, len};
}

DerObject readDerObject(ByteSpan data, std::size_t position) {
  if (position >= data.size()) throw MysqlArgumentError("publicKeyPem", "Unexpected end of DER data");
  int tag = data[position];
  DerLength len = readDerLength(data, position + 1);
  // Compared by subtraction, so a huge length cannot overflow a sum; contentStart is never beyond
  // data.size() here.
  if (len.length > data.size() - len.contentStart) {
    throw MysqlArgumentError("publicKeyPem", "DER object length exceeds the available data");
  }
  // content is a view into data, which must outlive the object. end counts from the start of data,
  // so it serves as the next object's position.
  return {tag, data.subspan(len.contentStart, len.length), len.contentStart + len.length};
}

std::vector<DerObject> readDerChildren(ByteSpan content) {
  std::vector<DerObject> out;
  std::size_t pos = 0;
  while (pos < content.size()) {
    out.push_back(readDerObject(content, pos));
    pos = out.back().end;
  }
  return out;
}

ByteVector unsignedDerInteger(ByteSpan content) {
  if (content.empty()) throw MysqlArgumentError("publicKeyPem", "DER integer must not be empty");
  if (content[0] == 0x00) content = content.subspan(1);
  return stripLeadingZeros(content);
}

RsaPublicKey rsaKeyFromIntegers(const std::vector<DerObject>& children) {
  if (children.size() != 2 || children[0].tag != 0x02 || children[1].tag != 0x02) {
    throw MysqlArgumentError("publicKeyPem", "RSA public key must contain modulus and exponent");
  }
  // A DER INTEGER is two's complement: a set top bit without a leading 0x00 is negative.
  bool negativeModulus = !children[0].content.empty() && (children[0].content[0] & 0x80);
  bool negativeExponent = !children[1].content.empty() && (children[1].content[0] & 0x80);
  // The sign was tested on the raw content above, because this conversion drops the leading 0x00
  // that tells positive from negative.
  RsaPublicKey key{unsignedDerInteger(children[0].content), unsignedDerInteger(children[1].content)};
  // An exponent of 1 would leave the block unencrypted, and 0 would turn every block into 1.
  bool exponentAtMostOne = key.exponent.empty() || (key.exponent.size() == 1 && key.exponent[0] <= 1);
  if (negativeModulus || negativeExponent || key.modulus.empty() || exponentAtMostOne) {
    throw MysqlArgumentError("publicKeyPem", "RSA public key contains invalid parameters");
  }
  return key;
}

RsaPublicKey parseRsaPublicKey(std::string_view pem) {
  std::string text(pem);
  for (const char* marker : {"-----BEGIN PUBLIC KEY-----", "-----END PUBLIC KEY-----", "-----BEGIN RSA PUBLIC KEY-----",
                             "-----END RSA PUBLIC KEY-----"}) {
    removeAll(text, marker);
  }
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    // NUL is dropped along with whitespace, so key text that ends in one still decodes.
    if (c != '\0' && c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') compact += c;
  }
  ByteVector der;
  try {
    der = base64Decode(compact);
  } catch (const std::runtime_error& e) {
    throw MysqlArgumentError("publicKeyPem", std::string("is not a valid PEM public key: ") + e.what(),
                             std::string(pem));
  }
  DerObject outer = readDerObject(der, 0);
  // Bytes left over after the outer sequence are refused.
  if (outer.tag != 0x30 || outer.end != der.size()) {
    throw MysqlArgumentError("publicKeyPem", "must contain one DER sequence", std::string(pem));
  }
  std::vector<DerObject> children = readDerChildren(outer.content);
  // Two integers directly inside are the PKCS #1 form; otherwise the key sits in a BIT STRING, tag
  // 0x03, as a nested sequence.
  if (children.size() == 2 && children[0].tag == 0x02 && children[1].tag == 0x02) return rsaKeyFromIntegers(children);
  for (const auto& child : children) {
    if (child.tag != 0x03) continue;
    // The first content byte of a BIT STRING counts its unused bits and must be 0 for the rest to
    // be whole bytes.
    if (child.content.size() > 1 && child.content[0] == 0x00) {
      ByteSpan inner = child.content.subspan(1);
      DerObject seq = readDerObject(inner, 0);
      if (seq.tag == 0x30 && seq.end == inner.size()) return rsaKeyFromIntegers(readDerChildren(seq.content));
      throw MysqlArgumentError("publicKeyPem", "contains an invalid RSA key payload", std::string(pem));
    }
    break;
  }
  throw MysqlArgumentError("publicKeyPem", "is not an RSA SubjectPublicKeyInfo key", std::string(pem));
}

// Bare modular exponentiation with no padding of its own, so the block must already come from
// oaepEncode.
ByteVector rsaEncryptBlock(ByteSpan block, const RsaPublicKey& key) {
  std::unique_ptr<BN_CTX, BnCtxDeleter> ctx(BN_CTX_new());
  Bn m = toBn(block), e = toBn(key.exponent), n = toBn(key.modulus);
  Bn r(BN_new());
  if (!ctx || !r || BN_mod_exp(r.get(), m.get(), e.get(), n.get(), ctx.get()) != 1) {
    throw MysqlClientException("RSA encryption failed");
  }
  std::size_t k = key.modulusLength();
  ByteVector out(k);
  // Pads on the left with zeros: a result that happens to be small still fills the k bytes.
  if (BN_bn2binpad(r.get(), out.data(), static_cast<int>(k)) < 0) throw MysqlClientException("RSA encryption failed");
  return out;
}

ByteVector buildEncryptedPassword(std::string_view password, ByteSpan nonce, std::string_view keyText) {
  // An empty nonce would make the modulo below divide by zero.
  if (nonce.empty()) throw MysqlArgumentError("nonce", "must not be empty");
  RsaPublicKey key = parseRsaPublicKey(keyText);
  ByteVector scrambled(password.begin(), password.end());
  scrambled.push_back(0);
  // The nonce repeats over longer passwords, and the closing NUL is masked too. That NUL takes one
  // byte of the padding's room, so a 256-byte key carries at most 213 password bytes.
  for (std::size_t i = 0; i < scrambled.size(); ++i) scrambled[i] ^= nonce[i % nonce.size()];
  return rsaEncryptBlock(oaepEncode(scrambled, key.modulusLength()), key);
}

}  // namespace quib::auth
