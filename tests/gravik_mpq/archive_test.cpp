// The reader over hand-made archives: header search, table bounds, lookup
// chains, sector layout and every refusal with its exact message.
#include <zlib.h>

#include <gtest/gtest.h>

#include <memory>

#include "archive_builder.hpp"
#include "gravik/mpq/archive.hpp"
#include "storm_writer.hpp"

namespace gravik::test {
namespace {

// Most tests have ArchiveBuilder lay out a whole archive as a byte vector, overwrite single fields
// where needed, and open the result from memory through openBytes. failure() and openFailure()
// turn a thrown error into one string, class name first, so a test compares the type and the text
// at once. Many expected messages hold absolute positions and lengths, so they depend on the
// builder's layout: header, file data, hash table, block table. Changing that layout, or the
// wording of a message in the reader, means updating the strings here.
constexpr std::uint32_t kExists = 0x80000000;
constexpr std::uint32_t kCompressed = 0x00000200;
constexpr std::uint32_t kSingleUnit = 0x01000000;

// The source takes over the bytes, and "mem.mpq" is the name that comes back in toString() and in
// the closed-archive messages.
MpqArchive openBytes(std::vector<std::uint8_t> bytes) {
  return MpqArchive::open(std::make_unique<MpqMemorySource>(std::move(bytes)), "mem.mpq");
}

template <typename Fn>
std::string failure(Fn&& fn) {
  // MpqStateError has its own handler, which adds the class name by hand. An exception of another
  // type passes through and fails the test by itself.
  try {
    fn();
  } catch (const MpqException& e) {
    return e.toString();
  } catch (const MpqStateError& e) {
    return std::string("MpqStateError: ") + e.what();
  }
  return "(no failure)";
}

// The bytes are moved into the archive, so a caller that still needs its vector must pass a copy.
std::string openFailure(std::vector<std::uint8_t> bytes) {
  return failure([&] { openBytes(std::move(bytes)); });
}

std::vector<std::uint8_t> zlibUnit(const std::vector<std::uint8_t>& data) {
  // compressBound gives the worst-case size, and compress() overwrites it with the real one. The
  // extra byte in front holds the method mask 0x02, which the decoder reads before the zlib
  // stream, so both resizes add 1.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::vector<std::uint8_t> out(size + 1);
  out[0] = 0x02;
  EXPECT_EQ(compress(out.data() + 1, &size, data.data(), static_cast<uLong>(data.size())), Z_OK);
  out.resize(size + 1);
  return out;
}

// Copies the value in host byte order, which matches the archive's little-endian fields on a
// little-endian machine only. There is no bounds check: at + 4 must not exceed the vector's size.
void setU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); }
void setU16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t v) { std::memcpy(bytes.data() + at, &v, 2); }

// The braces at the call sites fill BuiltFile in order: name, stored bytes, unpacked size, flags
// and, where given, locale.
ArchiveBuilder oneFile(BuiltFile file) {
  ArchiveBuilder builder;
  builder.files.push_back(std::move(file));
  return builder;
}

TEST(MpqHeaderTest, RefusesHeadersWithTheirMessages) {
  // The layout behind the numbers below: 32 header bytes, 3 data bytes, a hash table of 16 × 16
  // bytes at 35, and one 16-byte block entry at 291, 307 bytes in all.
  const auto good = oneFile({"a", {1, 2, 3}, 3, kExists}).build();
  // Each change works on a fresh copy, so a case breaks one field and the message can be traced to
  // it.
  auto with = [&](auto change) {
    auto copy = good;
    change(copy);
    return copy;
  };
  // The valid header lands at offset 256, which is no multiple of 512, so the scan must not find
  // it.
  std::vector<std::uint8_t> misplaced(0x100, 0);
  misplaced.insert(misplaced.end(), good.begin(), good.end());
  std::vector<std::uint8_t> userData(0x200, 0);
  // The bytes 'M' 'P' 'Q' 0x1B mark a user data block, and the word at offset 8 says where the
  // archive header lies. Here it leads to 512, where the 0x11 filler is no signature.
  setU32(userData, 0, 0x1B51504D);
  setU32(userData, 8, 0x200);
  userData.resize(0x400, 0x11);
  std::vector<std::uint8_t> userDataPastEnd(0x200, 0);
  setU32(userDataPastEnd, 0, 0x1B51504D);
  // 496 lies inside the 512 bytes, but a 32-byte header from there would end at 528.
  setU32(userDataPastEnd, 8, 0x1F0);

  const struct {
    const char* label;
    std::vector<std::uint8_t> bytes;
    std::string message;
  } cases[] = {
      {"shorter than 32 bytes", {'M', 'P', 'Q', 0x1A, 0, 0}, "MpqOpenException: 未找到 MPQ 归档头（已按 512 字节边界扫描整个文件）"},
      {"not on a boundary", misplaced, "MpqOpenException: 未找到 MPQ 归档头（已按 512 字节边界扫描整个文件）"},
      {"user data to nothing", userData, "MpqOpenException: 归档头签名不符，偏移 512"},
      {"user data past the end", userDataPastEnd,
       "MpqOpenException: 用户数据块指向的归档头越界: 偏移 496，文件长度 512"},
      {"version word 2", with([](auto& b) { setU16(b, 12, 2); }),
       "MpqOpenException: 不支持的 MPQ 格式版本 3（本实现支持 v1 与 v2）"},
      {"hash count 12", with([](auto& b) { setU32(b, 24, 12); }), "MpqOpenException: 哈希表容量必须是 2 的幂，实际为 12"},
      {"hash count 0", with([](auto& b) { setU32(b, 24, 0); }), "MpqOpenException: 哈希表容量必须是 2 的幂，实际为 0"},
      {"shift 24", with([](auto& b) { setU16(b, 14, 24); }), "MpqOpenException: 扇区移位量异常: 24"},
      // 2^28 entries of 16 bytes: the length needs 64 bits.
      {"hash table past the end", with([](auto& b) { setU32(b, 24, 1u << 28); }),
       "MpqCorruptException: 哈希表越界：偏移 35，长度 4294967296，文件长度 307"},
      {"block table past the end", with([](auto& b) { setU32(b, 28, 0xFFFFFFFF); }),
       "MpqCorruptException: 块表越界：偏移 291，长度 68719476720，文件长度 307"},
  };
  // The label is printed when a case fails, since the loop itself does not tell which one it was.
  for (const auto& c : cases) EXPECT_EQ(openFailure(c.bytes), c.message) << c.label;
}

TEST(MpqHeaderTest, VersionTwoTakesTheHighWordsAndTheHiBlockTable) {
  ArchiveBuilder builder = oneFile({"a", {9, 8, 7}, 3, kExists});
  // The header stores the version less one, so word 1 is format version 2. Its header is 44 bytes
  // long, which puts the data at 44, the hash table at 47 and the end of the archive at 319.
  builder.versionWord = 1;
  auto bytes = builder.build();
  {
    MpqArchive archive = openBytes(bytes);  // hi-block position 0: none
    EXPECT_EQ(archive.header().formatVersion, 2);
    EXPECT_EQ(archive.extract("a"), (std::vector<std::uint8_t>{9, 8, 7}));
    EXPECT_EQ(archive.header().toString(), "MpqHeader(v2, sector: 4096, hash: 16, block: 1)");
  }
  // A hi-block table of one zero word appended at the end.
  auto withHi = bytes;
  // The position is taken before the two bytes are appended, so it is the old length, 319, where
  // the table starts. One block entry needs one 16-bit word.
  setU32(withHi, 32, static_cast<std::uint32_t>(withHi.size()));
  withHi.push_back(0);
  withHi.push_back(0);
  EXPECT_EQ(openBytes(withHi).extract("a"), (std::vector<std::uint8_t>{9, 8, 7}));
  // A high word of 1 moves the file past the end of the archive.
  auto highWord = withHi;
  // The second byte from the end is the low byte of that word. A value of 1 adds 2^32 to the
  // file's offset: 4294967296 + 44 = 4294967340.
  highWord[highWord.size() - 2] = 1;
  EXPECT_EQ(failure([&] { openBytes(highWord).extract("a"); }),
            "MpqCorruptException: 扇区 0 读取不完整：偏移 4294967340 期望 3 字节，实际 0");
  // The hash table position's high word.
  auto hashHigh = bytes;
  // This 16-bit word extends the hash table's position: 4294967296 + 47 = 4294967343.
  setU16(hashHigh, 40, 1);
  EXPECT_EQ(openFailure(hashHigh), "MpqCorruptException: 哈希表越界：偏移 4294967343，长度 256，文件长度 319");
  auto hiPastEnd = bytes;
  setU32(hiPastEnd, 32, 100000);
  EXPECT_EQ(openFailure(hiPastEnd), "MpqCorruptException: hi-block 表越界：偏移 100000，长度 2，文件长度 319");
  auto hiNegative = bytes;
  // Both halves set to ones read as the signed position -1. It must be refused by the bounds check
  // instead of wrapping round or passing for "no table".
  setU32(hiNegative, 32, 0xFFFFFFFF);
  setU32(hiNegative, 36, 0xFFFFFFFF);
  EXPECT_EQ(openFailure(hiNegative), "MpqCorruptException: hi-block 表越界：偏移 -1，长度 2，文件长度 319");
}

TEST(MpqHashTableTest, LookupPrefersNeutralAndWalksTheChain) {
  // Same name three times: localized, neutral, localized.
  ArchiveBuilder builder;
  // The fifth value is the locale, and 0 is the neutral one. x.txt has its neutral entry second,
  // so a lookup that stops at the first name match would return 'd'.
  builder.files = {{"x.txt", {'d'}, 1, kExists, 0x407},
                   {"x.txt", {'n'}, 1, kExists, 0},
                   {"y.txt", {'1'}, 1, kExists, 0x804},
                   {"y.txt", {'2'}, 1, kExists, 0x407}};
  MpqArchive archive = openBytes(builder.build());
  EXPECT_EQ(archive.extract("x.txt"), std::vector<std::uint8_t>{'n'});
  // y.txt has no neutral entry, so the default lookup falls back on the entry listed first, 0x804.
  // Asking for 0x407 must go past it.
  EXPECT_EQ(archive.extract("y.txt"), std::vector<std::uint8_t>{'1'});
  EXPECT_EQ(archive.extract("y.txt", 0x407), std::vector<std::uint8_t>{'2'});
}

TEST(MpqHashTableTest, DeletedSlotsArePassedAndEmptyOnesEndTheWalk) {
  // Type 0 gives the slot where a walk starts, and the mask 15 fits the builder's 16 slots. Both
  // must agree with the builder, or the forced slots miss the chain of "a".
  const std::uint32_t home = MpqCrypto::hashString("a", 0) & 15;
  ArchiveBuilder builder = oneFile({"a", {5}, 1, kExists});
  // The start slot is marked deleted and the next one refers to block 0. The mask wraps slot 15
  // round to 0.
  builder.forcedSlots = {{home, kMpqHashDeleted}, {(home + 1) & 15, 0}};
  EXPECT_EQ(openBytes(builder.build()).extract("a"), std::vector<std::uint8_t>{5});

  // An empty slot at home hides the entry behind it.
  auto bytes = builder.build();
  MpqArchive archive = openBytes(bytes);
  std::vector<MpqHashEntry> entries = archive.hashTable().entries();
  // Only this one field changes from the table that just worked, so the failed lookup is due to
  // the empty mark alone.
  entries[home].blockIndex = kMpqHashEmpty;
  EXPECT_FALSE(MpqHashTable(entries).lookup("a").has_value());

  // A full table without the name: one full turn, then nothing.
  std::vector<MpqHashEntry> full(16, MpqHashEntry{1, 2, 0, 0, 0});
  EXPECT_FALSE(MpqHashTable(full).lookup("a").has_value());
}

TEST(MpqArchiveTest, RefusesMissingDeletedAndPatchFiles) {
  ArchiveBuilder builder;
  // "gone" lacks the exists bit. "marker" and "patch" have it plus one flag that makes extract()
  // refuse them. "stray" has a hash entry for block 7, while the table holds blocks 0 to 3.
  builder.files = {{"gone", {1}, 1, 0},
                   {"marker", {1}, 1, kExists | 0x02000000},
                   {"patch", {1}, 1, kExists | 0x00100000},
                   {"stray", {1}, 1, kExists, 0, true, 7}};
  MpqArchive archive = openBytes(builder.build());
  EXPECT_EQ(failure([&] { archive.extract("none"); }), "MpqFileNotFoundException: 文件不存在: none");
  EXPECT_EQ(failure([&] { archive.extract("gone"); }), "MpqFileNotFoundException: 文件已被删除: gone");
  EXPECT_EQ(failure([&] { archive.extract("marker"); }), "MpqFileNotFoundException: 文件是补丁删除标记: marker");
  EXPECT_EQ(failure([&] { archive.extract("patch"); }),
            "MpqReadException: 不支持补丁文件（本实现不处理补丁归档链）: patch");
  EXPECT_EQ(failure([&] { archive.extract("stray"); }), "MpqCorruptException: 块表索引 7 越界（共 4 条）");
  // The queries differ in strictness. contains() answers false for a deleted file, where
  // fileSize() throws, and a deletion marker still counts as present and reports its size although
  // it cannot be extracted.
  EXPECT_FALSE(archive.contains("gone"));
  EXPECT_EQ(archive.fileSize("marker"), 1u);
  EXPECT_EQ(failure([&] { archive.fileSize("gone"); }), "MpqFileNotFoundException: 文件已被删除: gone");
  // A failed extraction leaves the archive usable.
  EXPECT_TRUE(archive.contains("marker"));
}

TEST(MpqArchiveTest, SectorLayoutCases) {
  // 4196 bytes make one full sector of 4096 and a last one of 100, so both the regular and the
  // shortened expected length are used.
  const auto text = textBytes(4096 + 100, 1);
  const std::vector<std::uint8_t> head(text.begin(), text.begin() + 4096);
  const std::vector<std::uint8_t> tail(text.begin() + 4096, text.end());
  const auto unitHead = zlibUnit(head);
  const auto unitTail = zlibUnit(tail);
  std::vector<std::uint8_t> sectors = unitHead;
  sectors.insert(sectors.end(), unitTail.begin(), unitTail.end());
  // Offsets count from the start of the file's own data, table included. Two sectors need three
  // entries of 4 bytes, so the first sector starts at 12, and the last entry marks the end of the
  // second sector.
  const std::uint32_t o0 = 12;
  const std::uint32_t o1 = o0 + static_cast<std::uint32_t>(unitHead.size());
  const std::uint32_t o2 = o1 + static_cast<std::uint32_t>(unitTail.size());
  const std::uint32_t flags = kExists | kCompressed;

  ArchiveBuilder builder;
  // The order matters: the "sector past the end" check below looks up its block by index 7. New
  // cases belong at the end of the list.
  builder.files = {
      {"two", withOffsetTable({o0, o1, o2}, sectors), 4196, flags},
      // With a checksum entry the table is one entry longer.
      {"crc", withOffsetTable({o0 + 4, o1 + 4, o2 + 4, 0xDEADBEEF}, sectors), 4196, flags | 0x04000000},
      // A stored sector as long as expected is taken as it is.
      {"stored", withOffsetTable({8, 11}, {0x02, 'h', 'i'}), 3, flags},
      {"empty", {0xAA, 0xBB}, 0, flags | 0x00010000},
      {"decreasing", withOffsetTable({o0, o2, o1}, sectors), 4196, flags},
      {"too long", withOffsetTable({12, 12 + 4097, 12 + 4098}, std::vector<std::uint8_t>(4098, 1)), 4196, flags},
      {"zero length", withOffsetTable({12, 12, 13}, {1}), 4196, flags},
      {"sector past the end", withOffsetTable({0xFFFFF000, 0xFFFFF010}, {}), 16, flags},
      {"short sector", withOffsetTable({8, 8 + static_cast<std::uint32_t>(unitTail.size())}, unitTail), 4096, flags},
      {"no method", withOffsetTable({8, 10}, {1, 2}), 3, kExists | 0x00000400},
      {"plain", head, 4096, kExists},
      {"plain short", std::vector<std::uint8_t>(head.begin(), head.begin() + 10), 4096, kExists},
  };
  MpqArchive archive = openBytes(builder.build());
  EXPECT_TRUE(archive.extract("two") == text);
  // The extra entry moves all data by 4 bytes. Its value 0xDEADBEEF lies far outside the archive,
  // and the file must still be readable.
  EXPECT_TRUE(archive.extract("crc") == text);
  // The stored length is 11 - 8 = 3, equal to the file size, so the leading 0x02 is data and must
  // not be read as the zlib mask.
  EXPECT_EQ(archive.extract("stored"), (std::vector<std::uint8_t>{0x02, 'h', 'i'}));
  // A size of 0 gives an empty result whatever is stored, and no offset table is read from the two
  // bytes 0xAA 0xBB.
  EXPECT_TRUE(archive.extract("empty").empty());
  EXPECT_TRUE(archive.extract("plain") == head);
  // The entries are 12, o2, o1. The message counts from 0, so item 1 is o2 and item 2 is the
  // smaller o1.
  EXPECT_EQ(failure([&] { archive.extract("decreasing"); }),
            "MpqCorruptException: 扇区偏移表非单调递增：第 1 项 " + std::to_string(o2) + " > 第 2 项 " +
                std::to_string(o1));
  EXPECT_EQ(failure([&] { archive.extract("too long"); }), "MpqCorruptException: 扇区 0 的存储长度 4097 超过扇区大小 4096");
  EXPECT_EQ(failure([&] { archive.extract("zero length"); }), "MpqCorruptException: 扇区 0 长度非法: 0");
  // The sector's position is the block's offset plus 0xFFFFF000, and the ull suffix keeps the sum
  // in 64 bits. A 32-bit sum would wrap round to a place inside the archive.
  EXPECT_EQ(failure([&] { archive.extract("sector past the end"); }),
            "MpqCorruptException: 扇区 0 读取不完整：偏移 " + std::to_string(archive.blockTable()[7].offset + 0xFFFFF000ull) + " 期望 16 字节，实际 0");
  // The tail unit inflates without error, but to 100 bytes, while a size of 4096 asks for one full
  // sector.
  EXPECT_EQ(failure([&] { archive.extract("short sector"); }), "MpqCorruptException: 扇区 0 解压后长度不足：期望 4096，实际 100");
  EXPECT_EQ(failure([&] { archive.extract("no method"); }),
            "MpqCorruptException: 扇区数据短于解压后长度，但文件标志 0x80000400 未声明任何压缩方式");
  EXPECT_EQ(failure([&] { archive.extract("plain short"); }),
            "MpqCorruptException: 扇区数据短于解压后长度，但文件标志 0x80000000 未声明任何压缩方式");
}

// A single unit is treated more leniently than sectors. 300 bytes for a declared 5000 and 3 stored
// bytes for a declared 10 come back as they are, and 5 stored bytes for a declared 3 are cut to 3.
TEST(MpqArchiveTest, SingleUnitShortResultIsReturnedShort) {
  const auto data = textBytes(300, 2);
  ArchiveBuilder builder;
  builder.files = {{"short", zlibUnit(data), 5000, kExists | kCompressed | kSingleUnit},
                   {"cut", {1, 2, 3}, 10, kExists | kSingleUnit},
                   {"longer", {1, 2, 3, 4, 5}, 3, kExists | kSingleUnit}};
  auto bytes = builder.build();
  MpqArchive archive = openBytes(bytes);
  EXPECT_TRUE(archive.extract("short") == data);
  EXPECT_EQ(archive.extract("cut"), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(archive.extract("longer"), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(MpqArchiveTest, ForgedSizesDoNotAllocateWhatTheArchiveCannotHold) {
  const auto data = textBytes(1000, 3);
  ArchiveBuilder builder;
  // Shift 23: one sector of 4 GiB, which needs 64-bit arithmetic.
  builder.sectorShift = 23;
  // The size 0xFFFFFFFF is one less than the sector size of 512 << 23 = 2^32, so the file has a
  // single sector and a table of two entries, 8 bytes. The sector holds just 1000 bytes of text.
  builder.files = {{"huge", withOffsetTable({8, 8 + static_cast<std::uint32_t>(zlibUnit(data).size())}, zlibUnit(data)),
                    0xFFFFFFFF, kExists | kCompressed},
                   {"huge plain", data, 0xFFFFFFFF, kExists},
                   {"huge single", {0, 2}, 0xFFFFFFFF, kExists | kSingleUnit | kCompressed}};
  MpqArchive archive = openBytes(builder.build());
  EXPECT_EQ(archive.header().sectorSize(), std::uint64_t{1} << 32);
  EXPECT_EQ(failure([&] { archive.extract("huge"); }),
            "MpqCorruptException: 扇区 0 解压后长度不足：期望 4294967295，实际 1000");
  EXPECT_EQ(failure([&] { archive.extract("huge plain"); }),
            "MpqCorruptException: 扇区数据短于解压后长度，但文件标志 0x80000000 未声明任何压缩方式");
  // The unit begins with mask 0, so the error comes from the method check, and the declared 4 GiB
  // must not be reserved before it.
  EXPECT_EQ(failure([&] { archive.extract("huge single"); }), "MpqCompressionException: 压缩掩码为 0，但扇区被标记为已压缩");

  // Shift 0: a forged size asks for an offset table of millions of entries.
  ArchiveBuilder small;
  // Sectors of 512 bytes split 0xFFFFFFFF bytes into 8388608 sectors. Their table needs 8388609
  // entries of 4 bytes, which is the 33554436 in the message.
  small.sectorShift = 0;
  small.files = {{"many", withOffsetTable({8, 9}, {1}), 0xFFFFFFFF, kExists | kCompressed}};
  MpqArchive many = openBytes(small.build());
  // The search leaves out the end of the message, the number of bytes that were really there,
  // because it varies with the archive's total length.
  EXPECT_NE(failure([&] { many.extract("many"); }).find("扇区偏移表 读取不完整：偏移 32 期望 33554436 字节，实际 "),
            std::string::npos);
}

TEST(MpqArchiveTest, ClosedArchiveRefusesUse) {
  MpqArchive archive = openBytes(oneFile({"a", {1}, 1, kExists}).build());
  EXPECT_EQ(archive.toString(), "MpqArchive(mem.mpq, v1, hash: 16, block: 1)");
  // Closing twice must be harmless. Afterwards the calls below report a state error, which is a
  // different type from the errors for bad archives.
  archive.close();
  archive.close();
  EXPECT_TRUE(archive.isClosed());
  EXPECT_EQ(failure([&] { archive.contains("a"); }), "MpqStateError: 归档已关闭: mem.mpq");
  EXPECT_EQ(failure([&] { archive.extract("a"); }), "MpqStateError: 归档已关闭: mem.mpq");
  EXPECT_EQ(failure([&] { archive.files(); }), "MpqStateError: 归档已关闭: mem.mpq");
}

TEST(MpqArchiveTest, OpenRefusesMissingFilesAndDirectories) {
  TempDir dir;
  const auto missing = dir.file("missing.mpq");
  EXPECT_EQ(failure([&] { MpqArchive::open(missing); }), "MpqOpenException: 归档不存在: " + missing.string());
  const auto folder = dir.file("folder.mpq");
  std::filesystem::create_directory(folder);
  // The text in brackets is the system's own wording for the error, so this line depends on the
  // platform.
  EXPECT_EQ(failure([&] { MpqArchive::open(folder); }),
            "MpqOpenException: 打开归档失败: " + folder.string() + " (Is a directory)");
  const auto junk = dir.file("junk.mpq");
  // 2000 bytes are long enough for the scan to try several 512-byte boundaries, and the fixed seed
  // keeps the result the same on each run.
  writeWholeFile(junk, randomBytes(2000, 4));
  EXPECT_EQ(failure([&] { MpqArchive::open(junk); }),
            "MpqOpenException: 未找到 MPQ 归档头（已按 512 字节边界扫描整个文件）");
}

TEST(MpqArchiveTest, ListFileNamesAreFilteredAndKeepTheirListedForm) {
  // The list mixes CRLF, LF and semicolons. (Listfile) is in the archive yet must be left out,
  // whatever its case. missing.txt has no entry, and gone.txt has one without the exists bit.
  const std::string list = "A.TXT\r\n(Listfile);(ATTRIBUTES)\nmissing.txt\nb.txt\r\ngone.txt\n";
  ArchiveBuilder builder;
  builder.files = {{"(listfile)", {list.begin(), list.end()}, static_cast<std::uint32_t>(list.size()), kExists},
                   {"a.txt", {1}, 1, kExists},
                   {"b.txt", {2}, 1, kExists},
                   {"gone.txt", {3}, 1, 0}};
  MpqArchive archive = openBytes(builder.build());
  // "A.TXT" finds the stored a.txt because names are hashed without regard to case, but it is
  // returned as the list spells it.
  EXPECT_EQ(archive.files(), (std::vector<std::string>{"A.TXT", "b.txt"}));
}

TEST(MpqBlockEntryTest, TextForm) {
  // The offset is 2^32, which would print as 0 if it were cut to 32 bits.
  MpqBlockEntry entry{4294967296, 100, 200, 0x80000200};
  EXPECT_EQ(entry.toString(), "MpqBlockEntry(offset: 4294967296, 100→200, flags: 0x80000200)");
}

}  // namespace
}  // namespace gravik::test
