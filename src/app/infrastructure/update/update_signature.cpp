/*
 * Exposes the updater's build-time settings as Qt values and checks a release's Ed25519 signature
 * with OpenSSL. Bad input gives an empty key or false, not an exception. The two ends fit
 * together: an empty key fails the length test in verifyUpdateSignature, so no signature passes
 * without a key.
 */
#include "infrastructure/update/update_signature.hpp"

#include <openssl/evp.h>

#include <memory>

#ifndef ZELK_UPDATE_PUBLIC_KEY
#error "ZELK_UPDATE_PUBLIC_KEY comes from src/app/CMakeLists.txt"
#endif

namespace zelk {

namespace {

constexpr int kKeyBytes = 32;
constexpr int kSignatureBytes = 64;
constexpr int kDigestBytes = 32;

// True for empty text as well; the caller tests the length separately.
bool isHex(const QString& text) {
  for (QChar c : text) {
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) return false;
  }
  return true;
}

}  // namespace

QByteArray builtInUpdatePublicKey() {
  const auto decoded = QByteArray::fromBase64Encoding(QByteArrayLiteral(ZELK_UPDATE_PUBLIC_KEY),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  // Base64 that decodes cleanly to another length also counts as no key.
  if (!decoded || decoded.decoded.size() != kKeyBytes) return {};
  return decoded.decoded;
}

QUrl builtInUpdateManifestUrl() { return QUrl(QStringLiteral(ZELK_UPDATE_MANIFEST_URL)); }

QString builtInUpdateAppId() { return QStringLiteral(ZELK_UPDATE_APP_ID); }

bool verifyUpdateSignature(const QByteArray& publicKey, const QString& sha256Hex, const QString& signatureBase64) {
  // Must come before fromHex, which skips characters that are not hexadecimal instead of failing.
  if (publicKey.size() != kKeyBytes || sha256Hex.size() != 2 * kDigestBytes || !isHex(sha256Hex)) return false;
  const QByteArray digest = QByteArray::fromHex(sha256Hex.toLatin1());
  const auto signature =
      QByteArray::fromBase64Encoding(signatureBase64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!signature || signature.decoded.size() != kSignatureBytes) return false;

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                  static_cast<size_t>(publicKey.size())),
      &EVP_PKEY_free);
  if (!key) return false;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // The digest type stays null because Ed25519 does its own hashing; the 32 digest bytes are the
  // signed message itself.
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  // Only 1 means a match; 0 and negative results are both refusals.
  return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.decoded.constData()),
                          static_cast<size_t>(signature.decoded.size()),
                          reinterpret_cast<const unsigned char*>(digest.constData()),
                          static_cast<size_t>(digest.size())) == 1;
}

}  // namespace zelk
