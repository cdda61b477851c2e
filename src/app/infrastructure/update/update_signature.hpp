// Release signatures: every release carries an Ed25519 signature of its
// package's SHA-256 digest (the 32 bytes), made with the maker's private key
// and checked against the public key built into this program. Also the other
// build-time settings of updating. Any thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace zelk {

// The public key set at build time (ZELK_UPDATE_PUBLIC_KEY, base64 of the 32
// raw key bytes); empty when the build has none, and then nothing installs.
QByteArray builtInUpdatePublicKey();
// The manifest's address (ZELK_UPDATE_MANIFEST_URL) and the identifier it must name.
QUrl builtInUpdateManifestUrl();
QString builtInUpdateAppId();

// True when signatureBase64 is a valid Ed25519 signature by publicKey (32 raw
// bytes) over the digest given as 64 hexadecimal digits.
bool verifyUpdateSignature(const QByteArray& publicKey, const QString& sha256Hex, const QString& signatureBase64);

}  // namespace zelk
