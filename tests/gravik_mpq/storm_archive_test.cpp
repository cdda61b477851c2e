// Archives written by StormLib read back byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "gravik/mpq/archive.hpp"
#include "storm_writer.hpp"

namespace gravik::test {
namespace {

// One way of storing a file. The label becomes a folder in the archived name, so it must be unique
// and hold only characters that are valid in a name. The flags reach SFileCreateFile and the
// compression mask reaches SFileWriteFile, so the two must agree: a mask has an effect only when
// the flags ask for compression.
struct StoredKind {
  const char* label;
  DWORD flags;
  DWORD compression;
};

// Every way of storing a file that the reader handles.
const StoredKind kKinds[] = {
    {"plain", 0, 0},
    {"zlib", MPQ_FILE_COMPRESS, MPQ_COMPRESSION_ZLIB},
    {"bzip2", MPQ_FILE_COMPRESS, MPQ_COMPRESSION_BZIP2},
    {"pkware_method", MPQ_FILE_COMPRESS, MPQ_COMPRESSION_PKWARE},
    {"sparse", MPQ_FILE_COMPRESS, MPQ_COMPRESSION_SPARSE},
    {"sparse_zlib", MPQ_FILE_COMPRESS, MPQ_COMPRESSION_SPARSE | MPQ_COMPRESSION_ZLIB},
    {"sparse_bzip2", MPQ_FILE_COMPRESS, MPQ_COMPRESSION_SPARSE | MPQ_COMPRESSION_BZIP2},
    {"imploded", MPQ_FILE_IMPLODE, MPQ_COMPRESSION_PKWARE},
    {"encrypted_plain", MPQ_FILE_ENCRYPTED, 0},
    {"encrypted_zlib", MPQ_FILE_ENCRYPTED | MPQ_FILE_COMPRESS, MPQ_COMPRESSION_ZLIB},
    {"key_adjusted", MPQ_FILE_ENCRYPTED | MPQ_FILE_FIX_KEY | MPQ_FILE_COMPRESS, MPQ_COMPRESSION_ZLIB},
    {"key_adjusted_imploded", MPQ_FILE_ENCRYPTED | MPQ_FILE_FIX_KEY | MPQ_FILE_IMPLODE, MPQ_COMPRESSION_PKWARE},
    {"single_unit_plain", MPQ_FILE_SINGLE_UNIT, 0},
    {"single_unit_zlib", MPQ_FILE_SINGLE_UNIT | MPQ_FILE_COMPRESS, MPQ_COMPRESSION_ZLIB},
    {"single_unit_bzip2_encrypted", MPQ_FILE_SINGLE_UNIT | MPQ_FILE_COMPRESS | MPQ_FILE_ENCRYPTED,
     MPQ_COMPRESSION_BZIP2},
    {"single_unit_imploded", MPQ_FILE_SINGLE_UNIT | MPQ_FILE_IMPLODE, MPQ_COMPRESSION_PKWARE},
    {"sector_crc", MPQ_FILE_SECTOR_CRC | MPQ_FILE_COMPRESS, MPQ_COMPRESSION_ZLIB},
    {"sector_crc_encrypted", MPQ_FILE_SECTOR_CRC | MPQ_FILE_COMPRESS | MPQ_FILE_ENCRYPTED | MPQ_FILE_FIX_KEY,
     MPQ_COMPRESSION_BZIP2},
};

struct Content {
  const char* label;
  std::vector<std::uint8_t> bytes;
};

// Builds the contents that each stored kind is tried with, sized around the 4096-byte default
// sector. 4096 * 5 + 123 gives five full sectors and a short sixth, while the random bytes do not
// shrink and so exercise sectors kept raw inside a compressed file. Fixed seeds make repeated
// calls return the same bytes.
std::vector<Content> contents() {
  std::vector<std::uint8_t> zeros(9000, 0);
  // Index 4500 lies in the second sector (4096 to 8191), so the first and the short third sector
  // are pure zeros and the middle one is not.
  zeros[4500] = 7;
  return {
      {"one_byte", {0x42}},
      {"three_bytes", {1, 2, 3}},
      {"one_sector", textBytes(4096, 1)},
      {"sectors_and_rest", textBytes(4096 * 5 + 123, 2)},
      {"random", randomBytes(4096 * 3 + 17, 3)},
      {"zeros", zeros},
      {"large_text", textBytes(300000, 4)},
  };
}

// gtest builds a new fixture object for each test, so each test gets its own directory and file
// names such as inner.mpq can repeat between tests.
class StormArchiveTest : public ::testing::Test {
 protected:
  TempDir dir;
};

// Crosses 18 kinds with 7 contents, adds one empty file, and checks all 127 entries of a single
// archive against both the source bytes and StormLib's own reading.
TEST_F(StormArchiveTest, EveryStoredKindReadsBackWhatStormLibWrote) {
  std::vector<StormFile> files;
  for (const auto& kind : kKinds) {
    for (const auto& content : contents()) {
      // Kind and content are both part of the name, for example Data\zlib\random.bin, so the trace
      // of a failure tells which combination broke.
      files.push_back({std::string("Data\\") + kind.label + "\\" + content.label + ".bin", content.bytes, kind.flags,
                       kind.compression});
    }
  }
  // An empty file has no sectors to decompress or decrypt although its flags ask for both; the
  // reader must return zero bytes for it.
  files.push_back({"Data\\empty.bin", {}, MPQ_FILE_COMPRESS | MPQ_FILE_ENCRYPTED, MPQ_COMPRESSION_ZLIB});
  const auto path = dir.file("kinds.mpq");
  StormArchiveOptions options;
  // The default limit of 64 files is too small for the 127 entries written here.
  options.maxFileCount = 512;
  writeStormArchive(path, files, options);

  MpqArchive archive = MpqArchive::open(path);
  for (const StormFile& file : files) {
    SCOPED_TRACE(file.name);
    ASSERT_TRUE(archive.contains(file.name));
    const std::vector<std::uint8_t> ours = archive.extract(file.name);
    // Comparing the sizes first gives a readable number on failure; the full comparisons below
    // report only true or false instead of dumping bytes.
    EXPECT_EQ(ours.size(), file.data.size());
    EXPECT_TRUE(ours == file.data);
    // If this fails together with the line above, the reader is at fault; if StormLib's result
    // differs from the source data too, look at the writing side.
    EXPECT_TRUE(ours == stormRead(path, file.name));
  }
}

// The MPQ header stores the sector size as a shift of 512, so these sizes stand for shifts 0, 3, 7
// and 11. The 200000-byte file takes 391 sectors at 512 bytes but fits into a single one at 1 MiB,
// which covers both long and minimal sector offset tables.
TEST_F(StormArchiveTest, SectorSizesFromSmallToLarge) {
  for (DWORD sectorSize : {512u, 4096u, 65536u, 1u << 20}) {
    SCOPED_TRACE(sectorSize);
    const auto path = dir.file("sector_" + std::to_string(sectorSize) + ".mpq");
    std::vector<StormFile> files = {
        {"a.txt", textBytes(200000, 5), MPQ_FILE_COMPRESS, MPQ_COMPRESSION_ZLIB},
        {"b.txt", textBytes(70001, 6), MPQ_FILE_COMPRESS | MPQ_FILE_ENCRYPTED, MPQ_COMPRESSION_BZIP2},
        {"c.txt", textBytes(50000, 7), MPQ_FILE_IMPLODE, MPQ_COMPRESSION_PKWARE},
    };
    StormArchiveOptions options;
    options.sectorSize = sectorSize;
    writeStormArchive(path, files, options);
    MpqArchive archive = MpqArchive::open(path);
    // Confirms that the requested size reached the header; otherwise the loop could test the same
    // size four times.
    EXPECT_EQ(archive.header().sectorSize(), sectorSize);
    for (const StormFile& file : files) EXPECT_TRUE(archive.extract(file.name) == file.data) << file.name;
  }
}

// MPQ name hashing folds letter case, and lookups here must also treat a slash like a backslash.
// The queries vary one or both of these against a single stored name.
TEST_F(StormArchiveTest, NamesMatchRegardlessOfCaseAndSeparator) {
  const auto path = dir.file("names.mpq");
  const auto icon = textBytes(1000, 8);
  writeStormArchive(path, {{"Interface\\Icons\\X.blp", icon}});
  MpqArchive archive = MpqArchive::open(path);
  for (const char* name : {"Interface/Icons/X.blp", "INTERFACE\\ICONS\\X.BLP", "interface\\icons\\x.blp"}) {
    EXPECT_TRUE(archive.contains(name)) << name;
    EXPECT_TRUE(archive.extract(name) == icon) << name;
  }
  // Differs from the stored name by one letter, so a lookup that accepts too much would fail here.
  EXPECT_FALSE(archive.contains("Interface\\Icons\\Y.blp"));
}

TEST_F(StormArchiveTest, ListsNamesOfTheListFileWithoutInternalFiles) {
  const auto path = dir.file("list.mpq");
  StormArchiveOptions options;
  // The flag is added with |= so that the default list file stays on; files() depends on it.
  options.createFlags |= MPQ_CREATE_ATTRIBUTES;
  writeStormArchive(path, {{"b.txt", {1}}, {"Dir\\a.txt", {2}}, {"c.txt", {3}}}, options);
  MpqArchive archive = MpqArchive::open(path);
  // The internal file can be found by name even though files() leaves it out, so its absence below
  // comes from filtering and not from a missing entry.
  EXPECT_TRUE(archive.contains("(attributes)"));
  std::vector<std::string> names = archive.files();
  // Sorting makes the check independent of the listing order. The comparison is bytewise, so the
  // capital D of Dir sorts before the lower-case b.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Dir\\a.txt", "b.txt", "c.txt"}));
}

TEST_F(StormArchiveTest, ArchiveWithoutListFileListsNothing) {
  const auto path = dir.file("nolist.mpq");
  StormArchiveOptions options;
  // Plain assignment drops the list file flag. The hash table keeps only hashes of names, so
  // without a list file names cannot be enumerated, yet looking up a known name still works.
  options.createFlags = MPQ_CREATE_ARCHIVE_V1;
  writeStormArchive(path, {{"a.txt", {1, 2}}}, options);
  MpqArchive archive = MpqArchive::open(path);
  EXPECT_TRUE(archive.files().empty());
  EXPECT_TRUE(archive.contains("a.txt"));
}

// Removing a file leaves a deleted marker in the hash table. A lookup must step over that marker
// and go on, because names that collided with the removed one may sit behind it; only a slot that
// was never used ends the search.
TEST_F(StormArchiveTest, DeletedEntriesAreSkippedAndOthersStillFound) {
  const auto path = dir.file("deleted.mpq");
  std::vector<StormFile> files;
  for (int i = 0; i < 40; ++i) files.push_back({"file" + std::to_string(i) + ".txt", textBytes(100 + i, i)});
  StormArchiveOptions options;
  options.maxFileCount = 64;
  writeStormArchive(path, files, options);
  {
    // The archive is opened with flags 0, which allows writing, and has to be closed before the
    // reader opens the path, since StormLib saves the changed tables at that point.
    HANDLE mpq = nullptr;
    ASSERT_TRUE(SFileOpenArchive(path.c_str(), 0, 0, &mpq));
    // Removes indexes 0, 3, up to 39, which is 14 of the 40 files. The check of i % 3 further down
    // must match this step.
    for (int i = 0; i < 40; i += 3) ASSERT_TRUE(SFileRemoveFile(mpq, files[i].name.c_str(), 0));
    ASSERT_TRUE(SFileCloseArchive(mpq));
  }
  MpqArchive archive = MpqArchive::open(path);
  // Guards the test itself: without at least one deleted marker the lookups below would pass
  // without ever stepping over one.
  bool sawDeletedSlot = false;
  for (const auto& entry : archive.hashTable().entries()) sawDeletedSlot |= entry.blockIndex == kMpqHashDeleted;
  EXPECT_TRUE(sawDeletedSlot);
  const std::vector<std::string> listed = archive.files();
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE(files[i].name);
    const bool removed = i % 3 == 0;
    EXPECT_EQ(archive.contains(files[i].name), !removed);
    // Expecting exactly 1 for a kept file also catches a name that is listed twice.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), files[i].name), removed ? 0 : 1);
    if (removed) {
      EXPECT_THROW(archive.extract(files[i].name), MpqFileNotFoundException);
    } else {
      EXPECT_TRUE(archive.extract(files[i].name) == files[i].data);
    }
  }
}

// Entries of one name share the same hashes and differ only in locale, so the reader has to look
// through the whole chain before it settles on one.
TEST_F(StormArchiveTest, NeutralLocaleWinsInALocaleChain) {
  const auto path = dir.file("locale.mpq");
  const std::vector<std::uint8_t> german{'d', 'e'};
  const std::vector<std::uint8_t> neutral{'n', 'e', 'u'};
  const std::vector<std::uint8_t> chinese{'z', 'h'};
  // The neutral entry is written between two others, so a reader that simply took the first or the
  // last match would return the wrong bytes.
  writeStormArchive(path, {
                              {"text.txt", german, MPQ_FILE_COMPRESS, MPQ_COMPRESSION_ZLIB, 0x407},
                              {"text.txt", neutral, MPQ_FILE_COMPRESS, MPQ_COMPRESSION_ZLIB, 0},
                              {"text.txt", chinese, MPQ_FILE_COMPRESS, MPQ_COMPRESSION_ZLIB, 0x804},
                              {"only_local.txt", chinese, MPQ_FILE_COMPRESS, MPQ_COMPRESSION_ZLIB, 0x804},
                          });
  MpqArchive archive = MpqArchive::open(path);
  EXPECT_TRUE(archive.extract("text.txt") == neutral);
  EXPECT_TRUE(archive.extract("text.txt", 0x804) == chinese);
  EXPECT_TRUE(archive.extract("text.txt", 0x407) == german);
  // No entry has locale 0x409, so the neutral one is the fallback.
  EXPECT_TRUE(archive.extract("text.txt", 0x409) == neutral);
  // With neither a requested nor a neutral entry, the one that exists is returned instead of
  // reporting the file as missing.
  EXPECT_TRUE(archive.extract("only_local.txt") == chinese);
  EXPECT_TRUE(stormRead(path, "text.txt") == neutral);
}

TEST_F(StormArchiveTest, FoundBehind512ByteAlignedJunk) {
  const auto inner = dir.file("inner.mpq");
  const auto data = textBytes(20000, 9);
  // With MPQ_FILE_FIX_KEY the decryption key depends on the file's offset within the archive.
  // Counting that offset from the start of the outer file, 1024 bytes too far, would give a wrong
  // key and garbage.
  writeStormArchive(inner, {{"a.txt", data, MPQ_FILE_COMPRESS | MPQ_FILE_ENCRYPTED | MPQ_FILE_FIX_KEY,
                             MPQ_COMPRESSION_ZLIB}});
  // An MPQ header is searched for at multiples of 512, so the candidates at 0 and 512 must be
  // rejected before the one at 1024 matches.
  std::vector<std::uint8_t> bytes = randomBytes(1024, 10);
  bytes[0] = 'M';  // a near miss of a signature in the junk
  bytes[1] = 'P';
  bytes[2] = 'Q';
  const auto archiveBytes = readWholeFile(inner);
  bytes.insert(bytes.end(), archiveBytes.begin(), archiveBytes.end());
  const auto outer = dir.file("outer.exe");
  writeWholeFile(outer, bytes);

  MpqArchive archive = MpqArchive::open(outer);
  EXPECT_EQ(archive.header().archiveOffset, 1024);
  EXPECT_TRUE(archive.extract("a.txt") == data);
  EXPECT_EQ(archive.files(), std::vector<std::string>{"a.txt"});
}

TEST_F(StormArchiveTest, FoundThroughAUserDataBlock) {
  const auto inner = dir.file("inner.mpq");
  const auto data = textBytes(20000, 11);
  writeStormArchive(inner, {{"a.txt", data}});
  // A user data block at 0 naming the header at 0x300, which is not on a
  // 512-byte boundary: only the user data block can lead there.
  std::vector<std::uint8_t> bytes(0x300, 0xCC);
  const std::uint32_t fields[] = {0x1B51504D, 0x200, 0x300, 16};
  // Fills bytes 0 to 15 and relies on a little-endian host for the byte order. The third word
  // equals the size of the vector, so the archive appended next starts exactly where it points.
  std::memcpy(bytes.data(), fields, sizeof fields);
  const auto archiveBytes = readWholeFile(inner);
  bytes.insert(bytes.end(), archiveBytes.begin(), archiveBytes.end());
  const auto outer = dir.file("userdata.mpq");
  writeWholeFile(outer, bytes);

  MpqArchive archive = MpqArchive::open(outer);
  EXPECT_EQ(archive.header().archiveOffset, 0x300);
  EXPECT_TRUE(archive.extract("a.txt") == data);
  EXPECT_TRUE(stormRead(outer, "a.txt") == data);
}

TEST_F(StormArchiveTest, FormatVersion2) {
  const auto path = dir.file("v2.mpq");
  const auto data = textBytes(50000, 12);
  StormArchiveOptions options;
  // Assigned rather than added, because the version is a field within the flags and not a bit to
  // combine; the list file flag therefore has to be repeated.
  options.createFlags = MPQ_CREATE_LISTFILE | MPQ_CREATE_ARCHIVE_V2;
  writeStormArchive(path, {{"a.txt", data, MPQ_FILE_COMPRESS, MPQ_COMPRESSION_BZIP2},
                           {"b.txt", data, MPQ_FILE_IMPLODE, MPQ_COMPRESSION_PKWARE}},
                    options);
  MpqArchive archive = MpqArchive::open(path);
  // The format stores version 2 as the number 1, so this expects the reader to report the human
  // version and not the raw field.
  EXPECT_EQ(archive.header().formatVersion, 2);
  EXPECT_TRUE(archive.extract("a.txt") == data);
  EXPECT_TRUE(archive.extract("b.txt") == data);
  EXPECT_EQ(archive.files().size(), 2u);
  // The table sizes are StormLib's choice, so the expected text takes them from the opened
  // archive.
  EXPECT_EQ(archive.toString(), "MpqArchive(" + path.string() + ", v2, hash: " +
                                    std::to_string(archive.hashTable().entries().size()) +
                                    ", block: " + std::to_string(archive.blockTable().size()) + ")");
}

// Four threads each extract 12 files five times from their own MpqArchive on the same path. Any
// decoder state shared between instances would show up as mismatches.
TEST_F(StormArchiveTest, ArchivesOnSeparateThreadsDecodeIndependently) {
  const auto path = dir.file("threads.mpq");
  std::vector<StormFile> files;
  for (int i = 0; i < 12; ++i) {
    // With 12 files the modulo never wraps: they use the first 12 kinds, from plain to
    // key_adjusted_imploded.
    const auto& kind = kKinds[static_cast<std::size_t>(i) % std::size(kKinds)];
    files.push_back({"f" + std::to_string(i), textBytes(30000 + 1000 * i, 100 + i), kind.flags, kind.compression});
  }
  writeStormArchive(path, files);
  // Each thread writes only its own element, so no lock is needed.
  std::vector<int> mismatches(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // The index is captured by value because the loop changes it while the threads run; everything
    // else is captured by reference and outlives the joins below.
    threads.emplace_back([&, t] {
      MpqArchive archive = MpqArchive::open(path);  // one archive per thread
      for (int round = 0; round < 5; ++round) {
        for (const auto& file : files) mismatches[t] += archive.extract(file.name) == file.data ? 0 : 1;
      }
    });
  }
  // Joining comes before reading the counters, otherwise the comparison would race with the
  // threads.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace gravik::test
