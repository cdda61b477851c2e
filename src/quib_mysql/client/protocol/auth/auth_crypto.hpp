// Password scrambles of mysql_native_password and caching_sha2_password, and
// the RSA encryption of the password without TLS (caching_sha2_password's
// full authentication, sha256_password): our own PEM/DER key parsing and RSAES-OAEP
// (SHA-1, MGF1, empty label) padding. OpenSSL only digests, draws random
// bytes and does the modular exponentiation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "quib_mysql/client/protocol/byte_codec.hpp"

namespace quib {

using ByteVector = std::vector<std::uint8_t>;

namespace auth {

ByteVector sha1(ByteSpan data);
ByteVector sha256(ByteSpan data);
// As long as the longer one, the shorter padded with zeros.
ByteVector xorBytes(ByteSpan a, ByteSpan b);

ByteVector nativePasswordScramble(std::string_view password, ByteSpan nonce);
ByteVector cachingSha2Scramble(std::string_view password, ByteSpan nonce);

ByteVector secureRandomBytes(std::size_t n);
ByteVector mgf1(ByteSpan seed, std::size_t length);
ByteVector oaepEncode(ByteSpan message, std::size_t k);

struct RsaPublicKey {
  ByteVector modulus;   // unsigned big-endian, no leading zeros
  ByteVector exponent;  // unsigned big-endian, no leading zeros
  std::size_t modulusLength() const;  // in bytes
};

// Standard Base64 with padding; whitespace must be removed first.
ByteVector base64Decode(std::string_view text);

struct DerObject {
  int tag;
  ByteSpan content;
  std::size_t end;
};
struct DerLength {
  std::size_t contentStart;
  std::size_t length;
};
DerLength readDerLength(ByteSpan data, std::size_t position);
DerObject readDerObject(ByteSpan data, std::size_t position);
std::vector<DerObject> readDerChildren(ByteSpan content);
ByteVector unsignedDerInteger(ByteSpan content);
RsaPublicKey rsaKeyFromIntegers(const std::vector<DerObject>& children);
// Either PEM form: SubjectPublicKeyInfo or PKCS #1 RSAPublicKey.
RsaPublicKey parseRsaPublicKey(std::string_view pem);

// block^e mod n, as k big-endian bytes.
ByteVector rsaEncryptBlock(ByteSpan block, const RsaPublicKey& key);

// The password and its NUL, XORed with the scramble, OAEP-encrypted with the
// server's key: what both methods send without TLS.
ByteVector buildEncryptedPassword(std::string_view password, ByteSpan nonce, std::string_view keyText);
// Each method asks for the server's key with a byte of its own.
inline ByteVector buildCachingSha2PublicKeyRequest() { return {0x02}; }
inline ByteVector buildSha256PublicKeyRequest() { return {0x01}; }

}  // namespace auth
}  // namespace quib
