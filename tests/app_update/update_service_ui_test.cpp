// The update service against a local HTTPS server whose certificate comes
// from a test authority: checks, downloads with their size, digest and
// signature checks, cancellation, refused plain HTTP and redirects, the
// manifest's size cap, the private download file that nothing planted can
// reach, and the unpacking into the staging directory.
#include <gtest/gtest.h>

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/update/update_service.hpp"
#include "support/https/test_https_server.hpp"
#include "support/qt_wait.hpp"
#include "support/temp_dir.hpp"
#include "update_test_support.hpp"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::TestHttpsServer;

// Runs UpdateService from request to unpacked files against a local HTTPS server and a temporary
// directory. The fixture builds a zip, and release() serves it with a digest signed by a key made
// for the test; a test then alters the manifest, the release or the server's response. Outcomes
// are read from the future, from the server's request counts and from what is left on disk.
// Futures are awaited by pumping until they finish and only then read, which rethrows a stored
// failure.
template <class T>
T await(QFuture<T> future) {
  EXPECT_TRUE(test::pumpUntil([&] { return future.isFinished(); }));
  return future.result();
}

// The failure of a future as "kind|message".
template <class T>
std::pair<UpdateErrorKind, std::string> failureOf(QFuture<T> future) {
  EXPECT_TRUE(test::pumpUntil([&] { return future.isFinished(); }));
  try {
    // Rethrows the exception stored in the future without asking for a result, so it suits any T.
    future.waitForFinished();
  } catch (const UpdateException& error) {
    return {error.kind(), error.message()};
  }
  ADD_FAILURE() << "no update failure";
  // Only fills the return type; the test has already failed on the line before.
  return {UpdateErrorKind::network, ""};
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// `size` bytes from the start of an open file.
QByteArray readDescriptor(int fd, qint64 size) {
  // pread takes its own offset, so the descriptor's file position is neither used nor moved. It
  // may return fewer bytes than asked, hence the loop.
  QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
  qint64 done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, out.data() + done, static_cast<size_t>(size - done), static_cast<off_t>(done));
    // An error or an early end gives an empty array, which cannot equal the package it is compared
    // with.
    if (n <= 0) return {};
    done += n;
  }
  return out;
}

class UpdateServiceTest : public ::testing::Test {
 protected:
  UpdateServiceTest() {
    // One top folder, as the staging tests expect, with an executable file and a larger library.
    test::writeZip(dir_.path() / "source.zip", {{"zelk-2.0.0/zelk", "new binary", 0100755},
                                                  {"zelk-2.0.0/lib/core.so", std::string(100000, 'c')}});
    package_ = test::readFile(dir_.path() / "source.zip");
    fs::create_directories(tempDir());
    fs::create_directories(appDir());
  }

  fs::path tempDir() const { return dir_.path() / "tmp"; }
  fs::path appDir() const { return dir_.path() / "app"; }

  UpdateServiceOptions options(bool trustTestAuthority = true) const {
    UpdateServiceOptions o;
    o.manifestUrl = server_.url("/latest.yaml");
    o.appId = QStringLiteral("zelk");
    o.publicKey = key_.publicKey();
    // Without the test authority the server's certificate has no known issuer, and the connection
    // must fail.
    if (trustTestAuthority) o.extraCaCertificates = TestHttpsServer::caCertificates();
    // The version that manifests are measured against: a release 1.0.0 with build 1 is not newer.
    o.running = AppInfo{QStringLiteral("1.0.0"), QStringLiteral("1")};
    o.downloadDir = QString::fromStdString(tempDir().string());
    o.timeoutMs = 10000;
    return o;
  }

  // A signed release of package_ served at /zelk.zip.
  UpdateManifestInfo release(TestHttpsServer::Response response = {}) {
    // The body is always replaced, so callers choose only how the response is sent, such as
    // without a length or held back midway.
    response.body = package_;
    server_.setResponse("/zelk.zip", response);
    UpdateManifestInfo info;
    info.version = QStringLiteral("2.0.0");
    info.buildNumber = QStringLiteral("5");
    info.zipUrl = server_.url("/zelk.zip");
    info.sizeBytes = package_.size();
    info.sha256 = test::sha256Hex(package_);
    // The signature covers the digest text, not the package or the address. A test that changes
    // sha256 must sign again, or the signature check fails before the digest is compared.
    info.signature = key_.sign(info.sha256);
    return info;
  }

  void serveManifest(const std::string& text, int status = 200) {
    // The values are the status, the body, whether the length is announced, the number of bytes
    // after which sending is held back (-1 for no hold) and the redirect target.
    server_.setResponse("/latest.yaml", {status, QByteArray::fromStdString(text), true, -1, {}});
  }

  // Holds only when the download's own subdirectory is gone too, not just the file in it.
  bool tempDirEmpty() const { return fs::is_empty(tempDir()); }

  test::TempDir dir_{"update_service"};
  TestHttpsServer server_;
  test::TestSigningKey key_;
  // What release() serves, measures and signs. A test that wants another package must replace this
  // before it calls release().
  QByteArray package_;
};

TEST_F(UpdateServiceTest, CheckResults) {
  UpdateService service(options());
  test::ReleaseYaml current;  // 1.0.0 build 1, as running
  serveManifest(test::manifestYaml({current}));
  EXPECT_TRUE(std::holds_alternative<UpToDate>(await(service.checkForUpdates())));

  test::ReleaseYaml prerelease;
  prerelease.version = "3.0.0";
  prerelease.extra = "    isPrerelease: true\n";
  test::ReleaseYaml newer;
  newer.version = "2.0.0";
  newer.buildNumber = "\"5\"";
  newer.notes = "\"修复若干问题\"";
  // The prerelease is both first and highest, so offering 2.0.0 shows that it was skipped and not
  // merely outranked. The same service is used throughout, so each check must fetch the manifest
  // anew.
  serveManifest(test::manifestYaml({prerelease, newer, current}));
  const UpdateCheckResult result = await(service.checkForUpdates());
  ASSERT_TRUE(std::holds_alternative<UpdateAvailable>(result));
  EXPECT_EQ(std::get<UpdateAvailable>(result).release.version, "2.0.0");
  EXPECT_EQ(std::get<UpdateAvailable>(result).release.notes, QString::fromUtf8("修复若干问题"));

  serveManifest(test::manifestYaml({prerelease}));
  EXPECT_TRUE(std::holds_alternative<UpToDate>(await(service.checkForUpdates())));
}

TEST_F(UpdateServiceTest, CheckFailures) {
  UpdateService service(options());
  serveManifest("appId: zelk\nreleases: [\n");
  // The bindings are not const, so std::tie can assign the later failures to the same two names.
  auto [kind, message] = failureOf(service.checkForUpdates());
  EXPECT_EQ(kind, UpdateErrorKind::invalidManifest);
  EXPECT_TRUE(startsWith(message, "Update manifest parse failed: ")) << message;

  serveManifest(test::manifestYaml({test::ReleaseYaml{}}, "someone_else"));
  std::tie(kind, message) = failureOf(service.checkForUpdates());
  EXPECT_EQ(kind, UpdateErrorKind::invalidManifest);
  EXPECT_EQ(message, "Update manifest appId mismatch: someone_else");

  // The bytes 0xFF and 0xFE never occur in UTF-8. Only the kind is checked for this document.
  serveManifest("\xff\xfe not utf-8");
  std::tie(kind, message) = failureOf(service.checkForUpdates());
  EXPECT_EQ(kind, UpdateErrorKind::invalidManifest);

  // The status decides before the body does: "gone" is no manifest either, yet the failure is of
  // the network kind.
  serveManifest("gone", 404);
  std::tie(kind, message) = failureOf(service.checkForUpdates());
  EXPECT_EQ(kind, UpdateErrorKind::network);
  EXPECT_EQ(message, "Update manifest fetch failed: HTTP 404");
}

TEST_F(UpdateServiceTest, OnlyVerifiedHttpsIsUsed) {
  serveManifest(test::manifestYaml({test::ReleaseYaml{}}));

  // A certificate the client does not trust.
  UpdateService untrusting(options(false));
  auto [kind, message] = failureOf(untrusting.checkForUpdates());
  EXPECT_EQ(kind, UpdateErrorKind::network);
  EXPECT_TRUE(startsWith(message, "Update manifest fetch failed: ")) << message;

  // Plain HTTP is never requested.
  TestHttpsServer plain(false);
  // This server would answer with a valid manifest, so a client that did ask over HTTP would
  // succeed and the test would fail.
  plain.setResponse("/latest.yaml", {200, QByteArray::fromStdString(test::manifestYaml({test::ReleaseYaml{}})), true, -1, {}});
  UpdateServiceOptions httpOptions = options();
  httpOptions.manifestUrl = plain.url("/latest.yaml");
  UpdateService http(httpOptions);
  std::tie(kind, message) = failureOf(http.checkForUpdates());
  EXPECT_EQ(kind, UpdateErrorKind::network);
  EXPECT_TRUE(startsWith(message, "Update manifest fetch failed: not an HTTPS address")) << message;

  // A redirect to HTTP is refused; one to HTTPS is followed.
  UpdateService service(options());
  server_.setResponse("/moved.yaml", {302, "", true, -1, plain.url("/latest.yaml").toEncoded()});
  UpdateServiceOptions movedOptions = options();
  movedOptions.manifestUrl = server_.url("/moved.yaml");
  UpdateService moved(movedOptions);
  std::tie(kind, message) = failureOf(moved.checkForUpdates());
  EXPECT_EQ(kind, UpdateErrorKind::network);
  EXPECT_EQ(message, "Update manifest fetch failed: redirect to a non-HTTPS address refused");
  // Covers both attempts above, the direct HTTP address and the redirect: neither may send even
  // one request.
  EXPECT_EQ(plain.requests("/latest.yaml"), 0);

  // The same client now follows the redirect and gets the manifest with the running version, hence
  // up to date.
  server_.setResponse("/moved.yaml", {302, "", true, -1, server_.url("/latest.yaml").toEncoded()});
  EXPECT_TRUE(std::holds_alternative<UpToDate>(await(moved.checkForUpdates())));

  // A package address given in code is held to the same rule.
  UpdateManifestInfo info = release();
  // The signature does not cover the address, so the release stays validly signed and only the
  // scheme can be the reason for refusal.
  info.zipUrl = plain.url("/zelk.zip");
  std::tie(kind, message) = failureOf(service.downloadZip(info, std::make_shared<UpdateCancelToken>(), {}));
  EXPECT_EQ(kind, UpdateErrorKind::network);
  EXPECT_EQ(plain.requests("/zelk.zip"), 0);
}

TEST_F(UpdateServiceTest, PrepareUnpacksIntoTheStagingDirectory) {
  UpdateService service(options());
  std::vector<double> progress;
  // Stands for the remains of an earlier attempt, which must be cleared before the new package is
  // unpacked.
  fs::create_directories(appDir() / ".update_tmp" / "stale");
  const QString root = await(service.prepareUpdate(release(), QString::fromStdString(appDir().string()),
                                                   std::make_shared<UpdateCancelToken>(),
                                                   [&](double f) { progress.push_back(f); }));
  // The returned root is the package's single top folder inside the staging directory, not the
  // staging directory itself.
  EXPECT_EQ(root, QString::fromStdString((appDir() / ".update_tmp" / "zelk-2.0.0").string()));
  EXPECT_EQ(test::readFile(appDir() / ".update_tmp/zelk-2.0.0/zelk"), "new binary");
  EXPECT_FALSE(fs::exists(appDir() / ".update_tmp" / "stale"));
  EXPECT_TRUE(tempDirEmpty());
  ASSERT_FALSE(progress.empty());
  EXPECT_DOUBLE_EQ(progress.back(), 1.0);
}

TEST_F(UpdateServiceTest, DownloadWithoutAnnouncedLengthHasNoProgress) {
  UpdateService service(options());
  int calls = 0;
  // The release still states its size, but no fraction is worked out from it: without a length
  // from the server the callback is not called at all.
  const VerifiedUpdatePackage package = await(service.downloadZip(
      release({200, {}, false, -1, {}}), std::make_shared<UpdateCancelToken>(), [&](double) { ++calls; }));
  EXPECT_EQ(test::readFile(package.path.toStdString()), package_);
  ASSERT_TRUE(package.checked);
  // The package also carries an open descriptor of the checked content, which must hold the same
  // bytes as the file at its path.
  EXPECT_EQ(readDescriptor(package.checked->descriptor(), package.checked->size()), package_);
  EXPECT_EQ(calls, 0);
}

TEST_F(UpdateServiceTest, PackageChecksFailWithVerification) {
  UpdateService service(options());
  // One token can serve all cases because none of them cancels it.
  const auto token = std::make_shared<UpdateCancelToken>();
  // Each case spoils one thing in a valid release. Signature faults are found before any request,
  // so fetched is false for them, while size and digest need the bytes. A package larger than
  // announced is reported as "more than" the announced size, not with its full length; a smaller
  // one is reported with the length received.
  const struct {
    const char* name;
    std::function<void(UpdateManifestInfo&)> change;
    std::string message;
    bool fetched;
  } cases[] = {
      {"announced smaller", [&](UpdateManifestInfo& r) { r.sizeBytes = package_.size() - 10; },
       "Update zip size mismatch: expected " + std::to_string(package_.size() - 10) + ", got more than " +
           std::to_string(package_.size() - 10),
       true},
      {"announced larger", [&](UpdateManifestInfo& r) { r.sizeBytes = package_.size() + 10; },
       "Update zip size mismatch: expected " + std::to_string(package_.size() + 10) + ", got " +
           std::to_string(package_.size()),
       true},
      {"other digest",
       [&](UpdateManifestInfo& r) {
         // The wrong digest is signed properly, so the signature check passes and the failure
         // comes from comparing the downloaded bytes.
         r.sha256 = test::sha256Hex("other");
         r.signature = key_.sign(r.sha256);
       },
       "Update zip SHA-256 mismatch", true},
      {"signed by another key",
       [&](UpdateManifestInfo& r) { r.signature = test::TestSigningKey().sign(r.sha256); },
       "Update zip signature invalid", false},
      {"signature of another digest",
       [&](UpdateManifestInfo& r) { r.signature = key_.sign(test::sha256Hex("other")); }, "Update zip signature invalid",
       false},
      {"garbled signature", [&](UpdateManifestInfo& r) { r.signature = QStringLiteral("not base64!"); },
       "Update zip signature invalid", false},
      {"unsigned", [&](UpdateManifestInfo& r) { r.signature.clear(); }, "Update zip is not signed", false},
  };
  for (const auto& c : cases) {
    UpdateManifestInfo info = release();
    c.change(info);
    // The server's count runs on across the cases, so only the difference belongs to this one.
    const int before = server_.requests("/zelk.zip");
    const auto [kind, message] = failureOf(service.downloadZip(info, token, {}));
    EXPECT_EQ(kind, UpdateErrorKind::verification) << c.name;
    EXPECT_EQ(message, c.message) << c.name;
    EXPECT_EQ(server_.requests("/zelk.zip") - before, c.fetched ? 1 : 0) << c.name;
    EXPECT_TRUE(tempDirEmpty()) << c.name;
  }
}

TEST_F(UpdateServiceTest, WithoutABuiltInKeyChecksWorkButNothingInstalls) {
  UpdateServiceOptions noKey = options();
  // An empty key means that none is built in. Checking for updates needs no key, but preparing one
  // must stop before the request and before the staging directory is made.
  noKey.publicKey.clear();
  UpdateService service(noKey);
  test::ReleaseYaml newer;
  newer.version = "2.0.0";
  serveManifest(test::manifestYaml({newer}));
  EXPECT_TRUE(std::holds_alternative<UpdateAvailable>(await(service.checkForUpdates())));

  const auto [kind, message] = failureOf(service.prepareUpdate(release(), QString::fromStdString(appDir().string()),
                                                               std::make_shared<UpdateCancelToken>(), {}));
  EXPECT_EQ(kind, UpdateErrorKind::verification);
  EXPECT_EQ(message, "Update zip cannot be verified: no public key is built in");
  EXPECT_EQ(server_.requests("/zelk.zip"), 0);
  EXPECT_FALSE(fs::exists(appDir() / ".update_tmp"));
}

TEST_F(UpdateServiceTest, CancelStopsAtTheNextChunkAndLeavesNoFile) {
  UpdateService service(options());
  const auto token = std::make_shared<UpdateCancelToken>();
  std::optional<double> seen;
  // The server announces the full length but stops after half the body, so progress can be
  // reported while the download cannot finish.
  auto future = service.downloadZip(release({200, {}, true, package_.size() / 2, {}}), token, [&](double f) { seen = f; });
  ASSERT_TRUE(test::pumpUntil([&] { return server_.holding() && seen.has_value(); }));
  EXPECT_GT(*seen, 0.0);
  EXPECT_LT(*seen, 1.0);
  // Cancel comes before release(): in the other order the second half could arrive and complete
  // the download first.
  token->cancel();
  server_.release();
  const auto [kind, message] = failureOf(future);
  EXPECT_EQ(kind, UpdateErrorKind::canceled);
  EXPECT_EQ(message, "Update download canceled by user");
  EXPECT_TRUE(tempDirEmpty());
}

TEST_F(UpdateServiceTest, AnUnsafePackageFailsWithFileSystemAndIsDeleted) {
  test::writeZip(dir_.path() / "source.zip", {{"../escape.txt", "x"}});
  // Reloaded before release() is called, so size, digest and signature all match the unsafe zip
  // and only the unpacking can refuse it.
  package_ = test::readFile(dir_.path() / "source.zip");
  UpdateService service(options());
  const auto [kind, message] = failureOf(service.prepareUpdate(release(), QString::fromStdString(appDir().string()),
                                                               std::make_shared<UpdateCancelToken>(), {}));
  EXPECT_EQ(kind, UpdateErrorKind::fileSystem);
  EXPECT_EQ(message, "Update zip entry refused: ../escape.txt");
  // Where the entry would land if its ".." were followed from the staging directory, which is one
  // level below the application's.
  EXPECT_FALSE(fs::exists(appDir() / "escape.txt"));
  EXPECT_TRUE(tempDirEmpty());
}

// Mode bits of a path, without following a link.
unsigned modeOf(const fs::path& path) {
  struct stat info;
  // The mask keeps the set-id and sticky bits along with the permissions. A path that cannot be
  // read gives 0, which matches no expected mode.
  return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

TEST_F(UpdateServiceTest, AFileOrLinkPlantedAtTheOldDownloadPathChangesNothing) {
  // This name follows from the version alone, so anyone who can write to the download directory
  // could occupy it in advance.
  const fs::path oldPath = tempDir() / UpdateService::packageFileName(QStringLiteral("2.0.0")).toStdString();
  const fs::path outside = dir_.path() / "outside.txt";
  const struct {
    const char* name;
    std::function<void()> plant;
  } cases[] = {
      {"a file anyone may write",
       [&] {
         test::writeBytes(oldPath, {'p', 'l', 'a', 'n', 't'});
         // All permissions without the three execute bits, which is the 0666 checked at the end.
         fs::permissions(oldPath, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
       }},
      {"a link to another file", [&] { fs::create_symlink(outside, oldPath); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the previous case planted. For a link this deletes the link and not its target,
    // and a missing path is no error.
    fs::remove(oldPath);
    test::writeBytes(outside, {'m', 'i', 'n', 'e'});
    c.plant();
    UpdateService service(options());
    // While the package arrives, it is a new file of this user alone in a directory of its own.
    std::optional<unsigned> directoryMode;
    std::optional<unsigned> fileMode;
    const auto progress = [&](double) {
      for (const auto& entry : fs::directory_iterator(tempDir())) {
        // Skips the planted entry, which is not a directory; opening it with directory_iterator
        // would throw.
        if (entry.path().filename().string().rfind("zelk_download_", 0) != 0) continue;
        directoryMode = modeOf(entry.path());
        for (const auto& file : fs::directory_iterator(entry.path())) fileMode = modeOf(file.path());
      }
    };
    const QString root = await(service.prepareUpdate(release(), QString::fromStdString(appDir().string()),
                                                     std::make_shared<UpdateCancelToken>(), progress));
    EXPECT_EQ(test::readFile(fs::path(root.toStdString()) / "lib/core.so"), QByteArray(100000, 'c'));
    // An optional that was never set is unequal to any mode, so these checks also fail if no
    // download directory or file was seen during the download.
    EXPECT_EQ(directoryMode, 0700u);
    EXPECT_EQ(fileMode, 0600u);
    // Writing through the planted link would have changed this file.
    EXPECT_EQ(test::readFile(outside), "mine");
    if (fs::is_symlink(fs::symlink_status(oldPath))) {
      EXPECT_EQ(fs::read_symlink(oldPath), outside);
    } else {
      // The planted file must be neither overwritten nor given another mode.
      EXPECT_EQ(test::readFile(oldPath), "plant");
      EXPECT_EQ(modeOf(oldPath), 0666u);
    }
    // Only the planted entry is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(tempDir()), fs::directory_iterator()), 1);
  }
}

TEST_F(UpdateServiceTest, RewritingThePackageAfterItsCheckCannotReachTheUnpack) {
  UpdateService service(options());
  // Download and unpack are called one by one here, where prepareUpdate would do both, to get a
  // moment between them for changing the file.
  VerifiedUpdatePackage package = await(service.downloadZip(release(), std::make_shared<UpdateCancelToken>(), {}));
  // The path lies one directory below the download directory. The test stops if not, since the
  // copy below overwrites whatever is at that path.
  ASSERT_EQ(fs::path(package.path.toStdString()).parent_path().parent_path(), tempDir());
  // Between the check and the unpack the file at that path is replaced by another package.
  test::writeZip(dir_.path() / "evil.zip", {{"zelk-2.0.0/zelk", "evil binary", 0100755}});
  fs::copy_file(dir_.path() / "evil.zip", package.path.toStdString(), fs::copy_options::overwrite_existing);
  const QString root = await(service.unpackPackage(std::move(package), QString::fromStdString(appDir().string())));
  EXPECT_EQ(test::readFile(fs::path(root.toStdString()) / "zelk"), "new binary");
  // The download directory must be removed even though the file in it was changed after the check.
  EXPECT_TRUE(tempDirEmpty());
}

TEST_F(UpdateServiceTest, APackageAnnouncedAboveTheLimitIsNeverRequested) {
  UpdateService service(options());
  test::ReleaseYaml huge;
  huge.version = "2.0.0";
  huge.sizeBytes = std::to_string(kMaxUpdatePackageBytes + 1);
  serveManifest(test::manifestYaml({huge}));
  auto [kind, message] = failureOf(service.checkForUpdates());
  EXPECT_EQ(kind, UpdateErrorKind::invalidManifest);
  EXPECT_TRUE(startsWith(message, "更新包过大：")) << message;

  // A release made in code is held to the same limit before anything is fetched.
  UpdateManifestInfo info = release();
  info.sizeBytes = kMaxUpdatePackageBytes + 1;
  // failureOf would keep only the kind and message; the future is read here directly because the
  // specific exception also carries the size.
  auto download = service.prepareUpdate(info, QString::fromStdString(appDir().string()),
                                        std::make_shared<UpdateCancelToken>(), {});
  ASSERT_TRUE(test::pumpUntil([&] { return download.isFinished(); }));
  try {
    download.waitForFinished();
    ADD_FAILURE() << "downloaded";
  } catch (const UpdatePackageTooLargeException& error) {
    EXPECT_EQ(error.sizeBytes(), kMaxUpdatePackageBytes + 1);
  }
  EXPECT_EQ(server_.requests("/zelk.zip"), 0);
  EXPECT_TRUE(tempDirEmpty());
  EXPECT_FALSE(fs::exists(appDir() / ".update_tmp"));
}

TEST_F(UpdateServiceTest, AManifestIsReadAsItArrivesUpToItsCap) {
  UpdateService service(options());
  const std::string manifest = test::manifestYaml({test::ReleaseYaml{}});
  // Pads with YAML comment lines of 101 bytes, so the document's meaning stays the same while it
  // grows. The result may exceed the wanted size by up to 100 bytes.
  const auto padded = [&](qint64 size) {
    std::string text = manifest;
    while (static_cast<qint64>(text.size()) < size) text += "# " + std::string(98, 'x') + "\n";
    return QByteArray::fromStdString(text);
  };
  // Past the read buffer but under the cap: it completes.
  server_.setResponse("/latest.yaml", {200, padded(600 * 1024), true, -1, {}});
  EXPECT_TRUE(std::holds_alternative<UpToDate>(await(service.checkForUpdates())));

  // 1.5 MiB: refused as soon as the cap is passed, while the rest is still held back.
  server_.setResponse("/latest.yaml", {200, padded(1536 * 1024), true, 1200 * 1024, {}});
  auto check = service.checkForUpdates();
  ASSERT_TRUE(test::pumpUntil([&] { return check.isFinished(); }));
  // Still holding after the check has ended proves that the refusal did not wait for the rest of
  // the body.
  EXPECT_TRUE(server_.holding());
  const auto [kind, message] = failureOf(check);
  EXPECT_EQ(kind, UpdateErrorKind::invalidManifest);
  EXPECT_EQ(message, "Update manifest is too large: more than 1048576 bytes");
  // Must come last: an earlier release would let the rest through and void the check on holding().
  server_.release();
}

}  // namespace
}  // namespace zelk
