// The release manifest: the types each key must hold, the failures of the
// document, and which release is newer than the running version.
#include <gtest/gtest.h>

#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/update/update_manifest.hpp"
#include "infrastructure/update/update_service.hpp"
#include "update_test_support.hpp"

namespace zelk {
namespace {

using test::manifestYaml;
using test::ReleaseYaml;

// Checks the manifest reader and the version rules as plain functions, with no server and no event
// loop. Most documents are built by manifestYaml from ReleaseYaml values, whose fields are text
// put into the YAML, so a case changes one field and passes the result to parseUpdateManifest.
// failureOf reduces a refused document to its message and checks the error kind on the way. The
// release order tests fill in UpdateManifestInfo values or bare version strings instead, so that
// comparing and choosing are checked apart from parsing.
std::string failureOf(const std::string& text, const QString& appId = QStringLiteral("zelk")) {
  try {
    parseUpdateManifest(text, appId);
  } catch (const UpdateException& error) {
    // A wrong kind is recorded without ending the call, so the caller still gets to compare the
    // message.
    EXPECT_EQ(error.kind(), UpdateErrorKind::invalidManifest);
    return error.message();
  }
  // Matches none of the expected messages, so a document that is accepted by mistake fails the
  // caller's comparison.
  return "no failure";
}

TEST(UpdateManifest, ReadsEveryFieldOfARelease) {
  ReleaseYaml release;
  release.version = "1.4.0";
  // The inner quotes are part of the YAML: a build number must be a string, and a bare 42 is
  // refused in the next test.
  release.buildNumber = "\"27\"";
  release.zipUrl = "https://releases.example.invalid/zelk-1.4.0.zip";
  release.sizeBytes = "123456";
  // 64 hex digits, half of them upper case, because the reader must hand the digest back in lower
  // case.
  release.sha256 = std::string(32, 'A') + std::string(32, 'b');
  // In a literal block the common indentation is dropped and one final line break is kept, which
  // is why the expected notes end in a newline.
  release.notes = "|\n      第一行\n      second line";
  // The unknown key here and the top-level "other" key below must be passed over; only known keys
  // are held to a type.
  release.extra = "    isPrerelease: false\n    signature: \"c2lnbmF0dXJl\"\n    unknownKey: [1, 2]\n";
  const auto releases = parseUpdateManifest(manifestYaml({release}) + "other: ignored\n", QStringLiteral("zelk"));
  ASSERT_EQ(releases.size(), 1u);
  const UpdateManifestInfo& info = releases[0];
  EXPECT_EQ(info.version, "1.4.0");
  EXPECT_EQ(info.buildNumber, "27");
  EXPECT_FALSE(info.isPrerelease);
  EXPECT_EQ(info.zipUrl, QUrl("https://releases.example.invalid/zelk-1.4.0.zip"));
  EXPECT_EQ(info.sizeBytes, 123456);
  EXPECT_EQ(info.sha256, QString(32, 'a') + QString(32, 'b'));
  EXPECT_EQ(info.notes, QString::fromUtf8("第一行\nsecond line\n"));
  EXPECT_EQ(info.signature, "c2lnbmF0dXJl");
}

TEST(UpdateManifest, RefusesDocumentsWithTheirReasons) {
  // Wrong types, bad addresses, missing keys and negative sizes share this one message, which does
  // not say which key was at fault.
  const std::string invalidRelease = "Update manifest release invalid: update manifest release invalid";
  // This one is placed after a valid release in its case, so one bad entry must refuse the whole
  // document.
  ReleaseYaml bareBuildNumber;
  bareBuildNumber.buildNumber = "42";
  ReleaseYaml textSize;
  textSize.sizeBytes = "\"12\"";
  ReleaseYaml textPrerelease;
  textPrerelease.extra = "    isPrerelease: \"true\"\n";
  ReleaseYaml httpUrl;
  httpUrl.zipUrl = "http://releases.example.invalid/zelk.zip";
  ReleaseYaml noUrl;
  noUrl.zipUrl = "not a url";
  ReleaseYaml nullNotes;
  // A tilde is YAML's null: the key is present, but its value is not a string.
  nullNotes.notes = "~";
  ReleaseYaml negativeSize;
  negativeSize.sizeBytes = "-1";
  const struct {
    const char* name;
    std::string text;
    std::string expected;
  } cases[] = {
      {"syntax", "appId: [zelk\n", "Update manifest parse failed: "},
      {"sequence at top", "- 1\n- 2\n", "Update manifest is not a YAML mapping"},
      {"scalar", "just text", "Update manifest is not a YAML mapping"},
      {"other app", manifestYaml({ReleaseYaml{}}, "other"), "Update manifest appId mismatch: other"},
      {"no app id", "releases:\n" + ReleaseYaml{}.text(), "Update manifest appId mismatch: null"},
      {"empty releases", "appId: zelk\nreleases: []\n", "Update manifest has no releases"},
      {"releases not a list", "appId: zelk\nreleases: {a: 1}\n", "Update manifest has no releases"},
      {"release not a mapping", "appId: zelk\nreleases:\n  - 1.0.0\n", "Update manifest release is not a mapping"},
      {"bare build number", manifestYaml({ReleaseYaml{}, bareBuildNumber}), invalidRelease},
      {"size as text", manifestYaml({textSize}), invalidRelease},
      {"prerelease as text", manifestYaml({textPrerelease}), invalidRelease},
      {"plain http package", manifestYaml({httpUrl}), invalidRelease},
      {"unparsable url", manifestYaml({noUrl}), invalidRelease},
      {"null notes", manifestYaml({nullNotes}), invalidRelease},
      {"missing key", "appId: zelk\nreleases:\n  - version: \"1.0.0\"\n", invalidRelease},
      {"negative size", manifestYaml({negativeSize}), invalidRelease},
  };
  for (const auto& c : cases) {
    const std::string message = failureOf(c.text);
    // Only the start is compared, because the syntax case leaves open the detail that follows its
    // prefix.
    EXPECT_EQ(message.substr(0, c.expected.size()), c.expected) << c.name << ": " << message;
  }
}

// The limit is inclusive: 512 MiB passes and one byte more is refused. The two last cases guard
// the number reading: 2^63 - 1 must be reported as too large and not overflow, and 0x40000000 must
// be read as 1073741824, which is 1 GiB.
TEST(UpdateManifest, APackageAboveTheSizeLimitRefusesTheManifestInChinese) {
  const struct {
    const char* name;
    std::string sizeBytes;
    bool refused;
  } cases[] = {
      {"exactly 512 MiB", std::to_string(kMaxUpdatePackageBytes), false},
      {"one byte more", std::to_string(kMaxUpdatePackageBytes + 1), true},
      {"600 MiB", std::to_string(600LL * 1024 * 1024), true},
      {"the largest integer", "9223372036854775807", true},
      {"hexadecimal", "0x40000000", true},
  };
  for (const auto& c : cases) {
    ReleaseYaml small;
    ReleaseYaml large;
    large.sizeBytes = c.sizeBytes;
    // One release too large refuses the whole manifest, wherever it stands.
    const std::string text = manifestYaml({small, large});
    if (!c.refused) {
      // Index 1 is the release with the size under test; the small one stands before it.
      EXPECT_EQ(parseUpdateManifest(text, QStringLiteral("zelk"))[1].sizeBytes, kMaxUpdatePackageBytes) << c.name;
      continue;
    }
    // Only the specific exception type is caught, so a general UpdateException would escape and
    // fail the test.
    try {
      parseUpdateManifest(text, QStringLiteral("zelk"));
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const UpdatePackageTooLargeException& error) {
      EXPECT_EQ(error.kind(), UpdateErrorKind::invalidManifest) << c.name;
      const std::string shown = zelkErrorMessage(error);
      // The text shown to the user must be the exception's own text, not a general one chosen for
      // its kind.
      EXPECT_EQ(shown, error.what()) << c.name;
      EXPECT_EQ(shown.rfind("更新包过大：发布信息声明的大小为 ", 0), 0u) << shown;
      EXPECT_NE(shown.find("超过了 512 MiB 的上限，已拒绝下载"), std::string::npos) << shown;
    }
  }
  ReleaseYaml large;
  // 600 * 1024 * 1024 is 629145600 bytes, which the message gives as 600.0 MiB with one decimal.
  large.sizeBytes = std::to_string(600LL * 1024 * 1024);
  try {
    parseUpdateManifest(manifestYaml({large}), QStringLiteral("zelk"));
  } catch (const UpdateException& error) {
    EXPECT_EQ(zelkErrorMessage(error), "更新包过大：发布信息声明的大小为 600.0 MiB，超过了 512 MiB 的上限，已拒绝下载");
  }
}

// Nesting this deep could exhaust the stack of a parser that recurses once per level. The flow
// form has 50000 open brackets, the block form 20000 sequences on one line, and the last text is a
// single 2 MiB scalar. Any UpdateException will do, whatever its message.
TEST(UpdateManifest, HostileDocumentsAreRefusedWithoutCrashing) {
  const std::string deep = std::string(50000, '[') + std::string(50000, ']');
  const std::string deepBlock = [] {
    std::string text = "appId: zelk\nreleases:\n";
    for (int i = 0; i < 20000; ++i) text += "- ";
    return text + "x\n";
  }();
  for (const std::string& text : {deep, deepBlock, std::string(2 * 1024 * 1024, 'a')}) {
    EXPECT_THROW(parseUpdateManifest(text, QStringLiteral("zelk")), UpdateException);
  }
}

TEST(UpdateManifest, NewerReleaseRules) {
  const auto release = [](const char* version, const char* build) {
    UpdateManifestInfo info;
    info.version = QString::fromLatin1(version);
    info.buildNumber = QString::fromLatin1(build);
    return info;
  };
  // Versions decide first, and builds count only when the versions are equal or cannot be
  // compared. So 1.2.2 build 99 loses to 1.2.3 build 10, while v1.2.4, which does not parse, wins
  // with build 11 and loses with build 9. Spaces and a plus sign around a build are accepted: "
  // +12 " counts as 12.
  const struct {
    const char* version;
    const char* build;
    const char* runningVersion;
    const char* runningBuild;
    bool newer;
  } cases[] = {
      {"1.2.3", "11", "1.2.3", "10", true},
      {"1.2.3", "10", "1.2.3", "10", false},
      {"1.2.4", "1", "1.2.3", "10", true},
      {"1.2.3-beta", "99", "1.2.3", "10", false},
      {"1.2.2", "99", "1.2.3", "10", false},
      {"1.10.0", "1", "1.9.0", "1", true},
      {"v1.2.4", "11", "1.2.3", "10", true},   // no version parses: builds decide
      {"v1.2.4", "9", "1.2.3", "10", false},
      {"v1.2.4", "x", "1.2.3", "10", false},
      {"1.2.3+7", "1", "1.2.3", "1", true},    // build metadata ranks above none
      {"1.2.3", " +12 ", "1.2.3", "10", true},
      {"1.2.3", "abc", "1.2.3", "0", false},   // unparsable builds count as 0
      {"1.2.3", "1", "1.2.3", "abc", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isNewerRelease(release(c.version, c.build), QString::fromLatin1(c.runningVersion),
                             QString::fromLatin1(c.runningBuild)),
              c.newer)
        << c.version << "+" << c.build << " over " << c.runningVersion << "+" << c.runningBuild;
  }
}

// Numeric parts compare as numbers, so beta.2 is below beta.11, and a numeric identifier is below
// a textual one, so alpha.1 is below alpha.beta. Unlike the precedence rules of Semantic
// Versioning, build metadata counts here: 1.0.0 is below 1.0.0+build.
TEST(UpdateManifest, SemanticVersionOrder) {
  // Each is below the next.
  const char* ordered[] = {"1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta",  "1.0.0-beta.2",
                           "1.0.0-beta.11", "1.0.0-rc.1",  "1.0.0",            "1.0.0+build", "1.0.0+build.2",
                           "1.0.1",        "2.0.0",        "10.0.0"};
  // Each pair is compared both ways, so an order that holds in one direction only is noticed.
  for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
    const auto a = tryParseVersion(ordered[i]);
    const auto b = tryParseVersion(ordered[i + 1]);
    ASSERT_TRUE(a && b) << ordered[i] << " " << ordered[i + 1];
    EXPECT_LT(compareVersions(*a, *b), 0) << ordered[i] << " < " << ordered[i + 1];
    EXPECT_GT(compareVersions(*b, *a), 0) << ordered[i + 1] << " > " << ordered[i];
  }
  // Leading zeros are accepted and do not change the value.
  EXPECT_EQ(compareVersions(*tryParseVersion("01.2.3"), *tryParseVersion("1.2.3")), 0);
  // A version needs exactly three numbers, and no identifier after a hyphen or plus may be empty
  // or hold an underscore.
  for (const char* bad : {"1.2", "1.2.3.4", "v1.2.3", "1.2.3-", "1.2.3-a..b", "1.2.3+", "1.2.x", "", "1.2.3-a_b"}) {
    EXPECT_FALSE(tryParseVersion(bad)) << bad;
  }
}

TEST(UpdateManifest, FirstNewerReleaseSkipsPrereleasesAndKeepsOrder) {
  const auto release = [](const char* version, bool pre) {
    UpdateManifestInfo info;
    info.version = QString::fromLatin1(version);
    info.buildNumber = QStringLiteral("1");
    info.isPrerelease = pre;
    return info;
  };
  // The only release is higher than 1.0.0 but a prerelease, so nothing is offered.
  EXPECT_FALSE(firstNewerRelease({release("2.0.0", true)}, "1.0.0", "1"));
  // Oldest first: the first newer one is offered, not the newest.
  const auto offered = firstNewerRelease({release("1.0.0", false), release("1.1.0", false), release("1.2.0", false)},
                                         "1.0.0", "1");
  ASSERT_TRUE(offered);
  EXPECT_EQ(offered->version, "1.1.0");
}

// Slashes, backslashes and colons become underscores. The dots stay, but without a separator ".."
// is just part of a longer name, so a version cannot lead out of the directory.
TEST(UpdateManifest, PackageFileNameStaysOneName) {
  EXPECT_EQ(UpdateService::packageFileName("1.4.0"), "zelk_update_1.4.0.zip");
  EXPECT_EQ(UpdateService::packageFileName("../../etc/x"), "zelk_update_.._.._etc_x.zip");
  EXPECT_EQ(UpdateService::packageFileName("a\\b:c"), "zelk_update_a_b_c.zip");
}

}  // namespace
}  // namespace zelk
