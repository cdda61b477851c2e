/*
 * Makes the RSA key, certificates and PEM files that the tests use, each once per process on first
 * use. One cached RSA key backs the PEM texts, the localhost certificate and the OAEP decryption,
 * so whatever a client encrypts with the published public key can be decrypted here. The unrelated
 * CA is signed by a separate EC key.
 */
#include "support/test_certificates.hpp"

#include <openssl/bio.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace quib::test {
namespace {

std::string bioText(BIO* bio) {
  char* data = nullptr;
  // data points into the BIO's own buffer, so the text is copied out before BIO_free releases it.
  long n = BIO_get_mem_data(bio, &data);
  std::string out(data, static_cast<std::size_t>(n));
  BIO_free(bio);
  return out;
}

EVP_PKEY* key() {
  // Generation runs once: after a failure k stays null and later calls throw again without
  // retrying.
  static EVP_PKEY* k = EVP_RSA_gen(2048);
  if (!k) throw std::runtime_error("RSA key generation failed");
  return k;
}

// A self-signed CA certificate over k, named commonName, for the host localhost.
std::string selfSignedPem(EVP_PKEY* k, const char* commonName) {
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24 * 365);
  X509_set_pubkey(cert, k);
  // This is the certificate's own name object, so the entry added below changes cert directly and
  // name must not be freed.
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "DNS:localhost");
  // X509_add_ext stores a copy, which is why the extension is freed right after.
  X509_add_ext(cert, san, -1);
  X509_EXTENSION_free(san);
  X509_EXTENSION* bc = X509V3_EXT_conf_nid(nullptr, &ctx, NID_basic_constraints, "critical,CA:TRUE");
  X509_add_ext(cert, bc, -1);
  X509_EXTENSION_free(bc);
  // The signature covers the names, validity and extensions, so every field has to be set before
  // this.
  X509_sign(cert, k, EVP_sha256());
  BIO* b = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(b, cert);
  X509_free(cert);
  return bioText(b);
}

std::string writeFile(const std::string& stem, const std::string& text) {
  std::string path = "/tmp/" + stem + "_" + std::to_string(::getpid()) + ".pem";
  // The temporary stream closes at the end of this statement, so the file is complete when its
  // path is returned.
  std::ofstream(path) << text;
  return path;
}

TestKeyPair make() {
  TestKeyPair out;
  EVP_PKEY* k = key();
  BIO* b = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(b, k, nullptr, nullptr, 0, nullptr, nullptr);
  out.privateKeyPem = bioText(b);
  b = BIO_new(BIO_s_mem());
  PEM_write_bio_PUBKEY(b, k);
  out.publicKeyPem = bioText(b);
  // PKCS #1 form through the RSA object (deprecated API, fine for a test oracle).
  b = BIO_new(BIO_s_mem());
  OSSL_ENCODER_CTX* enc = OSSL_ENCODER_CTX_new_for_pkey(k, EVP_PKEY_PUBLIC_KEY, "PEM", "type-specific", nullptr);
  OSSL_ENCODER_to_bio(enc, b);
  OSSL_ENCODER_CTX_free(enc);
  out.rsaPublicKeyPem = bioText(b);

  out.certificatePem = selfSignedPem(k, "localhost");
  return out;
}

}  // namespace

const TestKeyPair& testKeyPair() {
  static const TestKeyPair pair = make();
  return pair;
}

void trustTestCertificate() { ::setenv("SSL_CERT_FILE", testCertificateFile().c_str(), 1); }

std::string testCertificateFile() {
  static const std::string path = writeFile("quib_fake_ca", testKeyPair().certificatePem);
  return path;
}

std::string unrelatedCaFile() {
  static const std::string path = [] {
    EVP_PKEY* k = EVP_EC_gen("P-256");
    if (!k) throw std::runtime_error("EC key generation failed");
    std::string pem = selfSignedPem(k, "quib unrelated test CA");
    // The key is needed only for signing; the certificate carries its own public half.
    EVP_PKEY_free(k);
    return writeFile("quib_unrelated_ca", pem);
  }();
  return path;
}

std::vector<std::uint8_t> oaepDecrypt(const std::vector<std::uint8_t>& cipher) {
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key(), nullptr);
  EVP_PKEY_decrypt_init(ctx);
  EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING);
  std::size_t len = 0;
  EVP_PKEY_decrypt(ctx, nullptr, &len, cipher.data(), cipher.size());
  // The first call reports only an upper bound, 256 bytes for this 2048-bit key; the second sets
  // len to the real plaintext length, and the resize below trims to it.
  std::vector<std::uint8_t> out(len);
  if (EVP_PKEY_decrypt(ctx, out.data(), &len, cipher.data(), cipher.size()) != 1) {
    EVP_PKEY_CTX_free(ctx);
    throw std::runtime_error("OAEP decryption failed");
  }
  EVP_PKEY_CTX_free(ctx);
  out.resize(len);
  return out;
}

}  // namespace quib::test
