// Shared helpers of the update tests: ZIP packages built with libzip, an
// Ed25519 signing key made for the test, and manifest texts.
#pragma once

#include <openssl/evp.h>
#include <zip.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelk::test {

// Produces what an update check consumes: an archive goes to disk, is read back as bytes and
// hashed to hex, and that hex string is then signed and set beside the size in the manifest. The
// archive must be complete before it is hashed, since each later value derives from its bytes.
// Nothing here checks that the manifest fields match a package, so the caller keeps them in step.
// Errors from libzip and OpenSSL are thrown as std::runtime_error, which stops a test in its
// setup.
struct ZipEntry {
  ZipEntry(std::string entryName, std::string entryData, std::optional<unsigned> entryMode = std::nullopt,
           bool isDirectory = false)
      : name(std::move(entryName)), data(std::move(entryData)), mode(entryMode), directory(isDirectory) {}

  std::string name;
  std::string data;
  // Unix mode with its type bits (0100644, 0120777 for a link); none leaves the attributes alone.
  std::optional<unsigned> mode;
  bool directory = false;
};

inline void writeZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
  int error = 0;
  // ZIP_TRUNCATE drops the entries of an archive already at this path, so a test can write several
  // packages to one name.
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error("cannot create zip");
  for (const ZipEntry& entry : entries) {
    zip_int64_t index = -1;
    if (entry.directory) {
      index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      // The last argument 0 leaves the buffer with the caller: libzip does not copy it and reads
      // it as late as zip_close, so `entries` must stay unchanged until then.
      zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
      index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
      // zip_file_add takes over the source only when it succeeds; after a failure it still belongs
      // to the caller.
      if (index < 0) zip_source_free(source);
    }
    if (index < 0) throw std::runtime_error("cannot add " + entry.name + ": " + zip_strerror(archive));
    if (entry.mode) {
      // Unix archives keep the mode in the upper 16 bits of the attributes: 0100755 is 0x81ED and
      // is stored as 0x81ED0000.
      zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, *entry.mode << 16);
    }
  }
  if (zip_close(archive) != 0) throw std::runtime_error("cannot write zip");
}

inline QByteArray readFile(const std::filesystem::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  // A file that cannot be opened reads like an empty one, so a comparison with expected contents
  // fails without an exception.
  if (!f) return {};
  QByteArray out;
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, static_cast<qsizetype>(n));
  std::fclose(f);
  return out;
}

inline QString sha256Hex(const QByteArray& data) {
  return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// A fresh Ed25519 key pair.
class TestSigningKey {
 public:
  TestSigningKey() : key_(nullptr, &EVP_PKEY_free) {
    EVP_PKEY* raw = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                        &EVP_PKEY_CTX_free);
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &raw) != 1) {
      throw std::runtime_error("cannot make an Ed25519 key");
    }
    key_.reset(raw);
  }

  QByteArray publicKey() const {
    unsigned char bytes[32];
    size_t size = sizeof bytes;
    if (EVP_PKEY_get_raw_public_key(key_.get(), bytes, &size) != 1) throw std::runtime_error("no public key");
    return QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  }

  // Base64 of the signature over the digest bytes.
  QString sign(const QString& sha256Hex) const {
    // The signature covers the 32 bytes the hex text stands for, not its 64 characters.
    const QByteArray digest = QByteArray::fromHex(sha256Hex.toLatin1());
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char signature[64];
    size_t size = sizeof signature;
    // Ed25519 hashes internally: the digest type must stay null, and the message goes in through
    // one EVP_DigestSign call.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
        EVP_DigestSign(context.get(), signature, &size, reinterpret_cast<const unsigned char*>(digest.constData()),
                       static_cast<size_t>(digest.size())) != 1) {
      throw std::runtime_error("cannot sign");
    }
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(signature), static_cast<qsizetype>(size)).toBase64());
  }

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

// One release entry of a manifest, written as YAML.
struct ReleaseYaml {
  // text() puts quotes around version, zipUrl and sha256 only. The other fields are inserted as
  // YAML, so a quoted build number or note must bring its own quotes.
  std::string version = "1.0.0";
  std::string buildNumber = "\"1\"";
  std::string zipUrl = "https://example.invalid/zelk.zip";
  std::string sizeBytes = "1";
  std::string sha256 = std::string(64, '0');
  std::string notes = "\"\"";
  // Appended last and unchanged, so it needs its own four-space indent and closing newline to stay
  // inside the release entry.
  std::string extra;

  std::string text() const {
    return "  - version: \"" + version + "\"\n    buildNumber: " + buildNumber + "\n    zipUrl: \"" + zipUrl +
           "\"\n    sizeBytes: " + sizeBytes + "\n    sha256: \"" + sha256 + "\"\n    notes: " + notes + "\n" + extra;
  }
};

inline std::string manifestYaml(const std::vector<ReleaseYaml>& releases, const std::string& appId = "zelk") {
  std::string out = "appId: " + appId + "\nreleases:\n";
  for (const ReleaseYaml& r : releases) out += r.text();
  return out;
}

}  // namespace zelk::test
