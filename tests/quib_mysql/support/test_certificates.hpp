// Keys and certificates made in the test with OpenSSL: an RSA key pair (for
// caching_sha2_password's key exchange) and a self-signed certificate for
// "localhost" (for TLS against the fake server).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quib::test {

struct TestKeyPair {
  std::string privateKeyPem;
  std::string publicKeyPem;       // SubjectPublicKeyInfo ("BEGIN PUBLIC KEY")
  std::string rsaPublicKeyPem;    // PKCS #1 ("BEGIN RSA PUBLIC KEY")
  std::string certificatePem;     // self-signed, CN and SAN localhost
};

// One 2048-bit key per process (generating is slow).
const TestKeyPair& testKeyPair();
// Writes the certificate to a file and points SSL_CERT_FILE at it.
void trustTestCertificate();
// The test certificate (a CA for localhost) as a file, for sslCa.
std::string testCertificateFile();
// A CA certificate of another key that signed nothing, as a file.
std::string unrelatedCaFile();
// RSAES-OAEP (SHA-1) decryption with the private key, as the server does.
std::vector<std::uint8_t> oaepDecrypt(const std::vector<std::uint8_t>& cipher);

}  // namespace quib::test
