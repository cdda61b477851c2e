// Unpacking an update package: the entry and size limits, sizes bounded by
// the bytes actually inflated, refused paths and links, and the payload root.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/update/update_zip_extractor.hpp"
#include "support/temp_dir.hpp"
#include "update_test_support.hpp"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::ZipEntry;

// Writes a small archive for each case, unpacks it into a staging directory inside a scratch
// application directory, then judges by the error message and by what lies on disk. extract()
// joins the two steps and turns an UpdateException into its text, so a successful run compares
// equal to an empty string. The staging directory has to exist before unpacking, and tests that
// depend on its exact contents empty and recreate it between packages.
QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

class UpdateZipTest : public ::testing::Test {
 protected:
  fs::path zip() const { return dir_.path() / "package.zip"; }
  fs::path staging() const { return dir_.path() / "app" / ".update_tmp"; }
  void SetUp() override { fs::create_directories(staging()); }

  // The failure message, empty when the package unpacked.
  std::string extract(const std::vector<ZipEntry>& entries, const UpdateExtractLimits& limits = {}) {
    test::writeZip(zip(), entries);
    try {
      extractUpdateZip(q(zip()), q(staging()), limits);
    } catch (const UpdateException& error) {
      // Checked for every refusal that passes through here, so the tests need to compare only the
      // text.
      EXPECT_EQ(error.kind(), UpdateErrorKind::fileSystem);
      return error.message();
    }
    return {};
  }

  test::TempDir dir_{"update_zip"};
};

TEST_F(UpdateZipTest, WritesFilesAndDirectoriesKeepingTheExecutableBit) {
  // `data/icons/` has no entry of its own, so its directories must be made for the file.
  // `lib/core.so` carries no mode and must come out without the executable bit.
  ASSERT_EQ(extract({{"zelk", "binary", 0100755},
                     {"lib/", "", std::nullopt, true},
                     {"lib/core.so", "library"},
                     {"data/icons/a.txt", "deep"}}),
            "");
  EXPECT_EQ(test::readFile(staging() / "zelk"), "binary");
  EXPECT_EQ(test::readFile(staging() / "lib/core.so"), "library");
  EXPECT_EQ(test::readFile(staging() / "data/icons/a.txt"), "deep");
  EXPECT_NE(fs::status(staging() / "zelk").permissions() & fs::perms::owner_exec, fs::perms::none);
  EXPECT_EQ(fs::status(staging() / "lib/core.so").permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(UpdateZipTest, EntryCountLimit) {
  std::vector<ZipEntry> entries;
  for (int i = 0; i < 2000; ++i) entries.push_back({"f" + std::to_string(i), "x"});
  // 2000 entries are still accepted; the next one makes 2001, and the message gives that count.
  EXPECT_EQ(extract(entries), "");
  entries.push_back({"one_more", "x"});
  EXPECT_EQ(extract(entries), "Update zip contains too many entries: 2001");
}

TEST_F(UpdateZipTest, DeclaredTotalLimitAllowsExactlyTheLimit) {
  UpdateExtractLimits limits;
  limits.maxTotalBytes = 4096;
  // Highly compressible: a few bytes in the archive for every kilobyte out.
  EXPECT_EQ(extract({{"a", std::string(2048, '\0')}, {"b", std::string(2048, '\0')}}, limits), "");
  // 2048 + 2049 = 4097, one byte over the limit, while 2048 + 2048 = 4096 just fits. The sum
  // counts, as neither entry is too large alone.
  EXPECT_EQ(extract({{"a", std::string(2048, '\0')}, {"b", std::string(2049, '\0')}}, limits),
            "Update zip is too large: 4097 bytes");
  // 2 GiB, that is 2^31, which is one more than a signed 32-bit integer can hold.
  EXPECT_EQ(UpdateExtractLimits{}.maxTotalBytes, 2147483648LL);
  EXPECT_EQ(UpdateExtractLimits{}.maxEntries, 2000);
}

// Offsets of the uncompressed size in the local and the central header.
void understateSize(const fs::path& path, std::uint32_t size) {
  QByteArray bytes = test::readFile(path);
  const auto patch = [&](qsizetype at) {
    // ZIP stores numbers with the low byte first: 1000 is 0x03E8 and is written as E8 03 00 00.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
  };
  // Finds the first header of each kind, so the archive should hold a single entry. The explicit
  // length 4 fixes the signature's size.
  const qsizetype local = bytes.indexOf(QByteArray("PK\x03\x04", 4));
  const qsizetype central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
  ASSERT_GE(local, 0);
  ASSERT_GE(central, 0);
  // Both headers must give the same size, or the archive would contradict itself instead of
  // consistently declaring too little.
  patch(local + 22);
  patch(central + 24);
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.constData(), bytes.size());
}

TEST_F(UpdateZipTest, AnEntryThatInflatesPastItsDeclaredSizeIsStopped) {
  // 8 MiB of zeros declared as 1000 bytes: a bomb that lies about its size.
  test::writeZip(zip(), {{"bomb.bin", std::string(8 * 1024 * 1024, '\0')}});
  understateSize(zip(), 1000);
  EXPECT_THROW(extractUpdateZip(q(zip()), q(staging())), UpdateException);
  std::error_code ec;
  // The file may be missing or cut short, and both are accepted; if it exists, it must not exceed
  // the declared 1000 bytes.
  const auto written = fs::file_size(staging() / "bomb.bin", ec);
  if (!ec) {
    EXPECT_LE(written, 1000u);
  }
}

TEST_F(UpdateZipTest, RefusesUnsafeEntries) {
  const struct {
    const char* name;
    ZipEntry entry;
  } cases[] = {
      {"parent step", {"../evil.txt", "x"}},
      {"inner parent step", {"lib/../../evil.txt", "x"}},
      {"backslash parent step", {"lib\\..\\..\\evil.txt", "x"}},
      {"absolute", {"/tmp/evil.txt", "x"}},
      {"drive letter", {"C:/evil.txt", "x"}},
      {"symbolic link", {"link", "/etc/passwd", 0120777}},
      {"relative link", {"link", "inside.txt", 0120777}},
      {"fifo", {"pipe", "", 0010644}},
  };
  for (const auto& c : cases) {
    // A clean directory for each case, so that a file left by an earlier one cannot affect the
    // checks below.
    fs::remove_all(staging());
    fs::create_directories(staging());
    // The harmless entry comes first, so its absence afterwards shows that the entries are checked
    // before the first is written.
    const std::string message = extract({{"ok.txt", "fine"}, c.entry});
    // The name appears exactly as in the archive, with backslashes and parent steps kept.
    EXPECT_EQ(message, "Update zip entry refused: " + c.entry.name) << c.name;
    EXPECT_FALSE(fs::exists(dir_.path() / "evil.txt")) << c.name;
    // Where `../evil.txt` would land: one step up from app/.update_tmp is app.
    // `lib/../../evil.txt` leads to the same place.
    EXPECT_FALSE(fs::exists(dir_.path() / "app" / "evil.txt")) << c.name;
    EXPECT_FALSE(fs::exists(staging() / "link")) << c.name;
    // Nothing of a refused package is unpacked.
    EXPECT_FALSE(fs::exists(staging() / "ok.txt")) << c.name;
  }
}

TEST_F(UpdateZipTest, PayloadRoot) {
  ASSERT_EQ(extract({{"zelk-1.4.0/zelk", "bin"}, {"zelk-1.4.0/lib/a.so", "lib"}}), "");
  // A single top-level directory is taken as a wrapper, and the payload is what lies inside it.
  EXPECT_EQ(resolveUpdatePayloadRoot(q(staging())), q(staging() / "zelk-1.4.0"));

  fs::remove_all(staging());
  fs::create_directories(staging());
  ASSERT_EQ(extract({{"zelk", "bin"}, {"lib/a.so", "lib"}}), "");
  // With a file beside the directory there is no wrapper, so the staging directory is the root.
  EXPECT_EQ(resolveUpdatePayloadRoot(q(staging())), q(staging()));

  // A link to a directory is not a directory.
  fs::remove_all(staging());
  fs::create_directories(staging() / "real");
  fs::create_directory_symlink(staging() / "real", staging() / "alias");
  // The link counts as a second top-level entry, so `real` is not alone and is not entered.
  EXPECT_EQ(resolveUpdatePayloadRoot(q(staging())), q(staging()));
}

}  // namespace
}  // namespace zelk
