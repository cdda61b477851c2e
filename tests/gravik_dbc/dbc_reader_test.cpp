// The reader against files packed by hand: header checks in order, typed
// getters, the string block's index, and the exact failure texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "dbc_test_bytes.hpp"
#include "gravik/dbc/column_group.hpp"
#include "gravik/dbc/exception.hpp"
#include "gravik/dbc/loader.hpp"

namespace gravik {
namespace {

using test::Bytes;
using test::failure;
using test::pack;

// Opens from memory under a fixed name, which is the path that toString shows. All checks made at
// open run here, so a refused file throws from this call and not from a later getter.
DbcLoader loadBytes(const std::vector<std::uint8_t>& bytes, const std::string& format) {
  return DbcLoader::fromBytes("mem.dbc", bytes, format);
}

// The values sit at the edges of their types, so a wrong width, sign or byte order changes the
// result. The second record shows that reads move on by the record size.
TEST(DbcReader, ReadsEveryTypeLittleEndian) {
  // n i u f B b h q s l
  const std::string format = "niufBbhqsl";
  Bytes block;
  // Offsets used by the records: 0 is the empty string, "Hello" starts at 1 and fills up to its
  // NUL at 6, so the second text starts at 7.
  block.u8(0).cstr("Hello").cstr("世界");
  Bytes rec;
  rec.i32(7).i32(-5).u32(0xFFFFFFFFu).f32(1.5f).u8(0x80).u8(0xFE).u16(0x8001).u64(0x8000000000000001ull).u32(1).u32(1);
  rec.i32(8).i32(2147483647).u32(0).f32(-0.25f).u8(0x7F).u8(1).u16(2).u64(3).u32(7).u32(0);
  // The record size is the plain sum of the field sizes, 36 bytes, with no padding before the
  // 8-byte field.
  const auto file = pack(10, 4 + 4 + 4 + 4 + 1 + 1 + 2 + 8 + 4 + 4, 2, rec.data, block.data);
  DbcLoader loader = loadBytes(file, format);
  ASSERT_EQ(loader.header().recordCount, 2);
  EXPECT_EQ(loader.offsets().recordSize(), 36);
  const DbcRecord r0 = loader.getRecord(0);
  EXPECT_EQ(r0.getInt(0), 7);
  EXPECT_EQ(r0.getInt(1), -5);
  EXPECT_EQ(r0.getUint(2), 4294967295u);
  // The same four bytes as the line above: the getter decides the sign, not the letter in the
  // format.
  EXPECT_EQ(r0.getInt(2), -1);
  EXPECT_EQ(r0.getFloat(3), 1.5);
  EXPECT_EQ(r0.getInt8(4), -128);
  EXPECT_EQ(r0.getUint8(4), 128);
  EXPECT_EQ(r0.getUint8(5), 254);
  EXPECT_EQ(r0.getInt16(6), static_cast<std::int16_t>(0x8001));
  EXPECT_EQ(r0.getInt64(7), static_cast<std::int64_t>(0x8000000000000001ull));
  EXPECT_EQ(r0.getString(8), "Hello");
  EXPECT_EQ(r0.getInt(9), 1);
  const DbcRecord r1 = loader.getRecord(1);
  EXPECT_EQ(r1.getInt(1), 2147483647);
  EXPECT_EQ(r1.getFloat(3), -0.25);
  EXPECT_EQ(r1.getString(8), "世界");
  EXPECT_EQ(r1.index(), 1);
  EXPECT_EQ(r1.bytes().size(), 36u);

  std::vector<std::int32_t> ids;
  for (const DbcRecord& r : loader.records()) ids.push_back(r.getInt(0));
  EXPECT_EQ(ids, (std::vector<std::int32_t>{7, 8}));
  EXPECT_EQ(loader.toString(), "DbcLoader(mem.dbc, records: 2, fields: 10)");
}

// Both letters mean one byte, and either getter may read either of them: 0xFF is -1 through
// getInt8 under "nB" and 255 through getUint8 under "nb".
TEST(DbcReader, SignedAndUnsignedByteLetters) {
  Bytes rec;
  rec.i32(1).u8(0xFF);
  const auto file = pack(2, 5, 1, rec.data, {0});
  EXPECT_EQ(loadBytes(file, "nB").getRecord(0).getInt8(1), -1);
  EXPECT_EQ(loadBytes(file, "nb").getRecord(0).getUint8(1), 255);
  EXPECT_EQ(FieldOffsets("nB").recordSize(), 5);
}

// A damaged file, the format it is opened with, and the full text of the refusal, made of the
// exception's type name and its message.
struct HeaderCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  std::string format;
  std::string expected;
};

// Several inputs break more than one rule, so the expected text shows which check comes first. The
// order is length of the header, signature, field count, record count, record size, string block
// size, agreement with the format, and last the length of the data.
TEST(DbcReader, HeaderChecksInOrder) {
  // test::header takes records, fields, record size and string block size. The signature is shown
  // as a little-endian number, so the bytes W D B D read 0x44424457. The data length is records *
  // record size + block: 2 * 4 + 3 = 11 for the short file. In the last case 5 * 2147483647 =
  // 10737418235 passes 32 bits, so the sum must be made in 64 bits and before any buffer is sized
  // from it.
  const std::vector<HeaderCase> cases = {
      {"empty file", {}, "n", "FileReadException: Header data too short: 0 bytes (expected 20)"},
      {"19 bytes", std::vector<std::uint8_t>(19, 0), "n",
       "FileReadException: Header data too short: 19 bytes (expected 20)"},
      {"bad signature", Bytes().text("WDBD").i32(0).i32(1).i32(4).i32(0).data, "n",
       "InvalidSignatureException: Invalid signature: 0x44424457"},
      {"signature before counts", Bytes().u32(0x12).i32(-1).i32(0).i32(0).i32(-1).data, "n",
       "InvalidSignatureException: Invalid signature: 0x00000012"},
      {"field count before record count", test::header(-1, 0, 0, -1).data, "n",
       "DbcFormatException: Invalid field count: 0"},
      {"record count", test::header(-1, 1, 0, -1).data, "n", "DbcFormatException: Invalid record count: -1"},
      {"record size", test::header(0, 1, 0, -1).data, "n", "DbcFormatException: Invalid record size: 0"},
      {"string block size", test::header(0, 1, 4, -1).data, "n", "DbcFormatException: Invalid string block size: -1"},
      {"field count against format", test::header(0, 2, 4, 0).data, "n",
       "DbcFormatException: Field count mismatch: header=2, format=1"},
      {"record size against format", test::header(0, 2, 9, 0).data, "ni",
       "DbcFormatException: Record size mismatch: header=9, format=8"},
      {"empty format", test::header(0, 1, 4, 0).data, "",
       "DbcFormatException: Field count mismatch: header=1, format=0"},
      {"too short", test::header(2, 1, 4, 3).u32(1).data, "n",
       "FileReadException: DBC file too short: 4 data bytes (expected 11)"},
      {"huge counts need no allocation", test::header(0x7FFFFFFF, 1, 4, 0x7FFFFFFF).data, "n",
       "FileReadException: DBC file too short: 0 data bytes (expected 10737418235)"},
  };
  for (const auto& c : cases) {
    // failure turns the exception into text, so one comparison checks both type and message.
    EXPECT_EQ(failure<DbcException>([&] { loadBytes(c.bytes, c.format); }), c.expected) << c.name;
  }
}

// Opening by path: which error wins when the format and the file are both bad, and what a short or
// an overlong file does.
TEST(DbcReader, FileErrors) {
  test::TempDir dir;
  // A bad format is reported before the file is looked for.
  EXPECT_EQ(failure<DbcFormatException>([&] { DbcLoader(dir.path("missing.dbc"), "nz"); }),
            "DbcFormatException: Invalid format character: \"z\" at position 1");
  // With a good format a missing file gives the standard library's exception and not one of the
  // reader's, so callers that catch only DbcException do not see it.
  EXPECT_THROW(DbcLoader(dir.path("missing.dbc"), "n"), std::filesystem::filesystem_error);
  const auto shortFile = dir.file("short.dbc", {'W', 'D', 'B'});
  EXPECT_EQ(failure<FileReadException>([&] { DbcLoader(shortFile, "n"); }),
            "FileReadException: Header data too short: 3 bytes (expected 20)");
  Bytes rec;
  rec.i32(3);
  // Bytes after the declared string block are accepted and ignored; the length check only asks for
  // enough data.
  const auto good = dir.file("good.dbc", Bytes().raw(pack(1, 4, 1, rec.data, {0})).text("trailing junk").data);
  DbcLoader loader(good, "n");
  EXPECT_EQ(loader.path(), good);
  EXPECT_EQ(loader.getRecord(0).getInt(0), 3);
}

// The smallest file with a string block: 20 bytes of header and one NUL. No records is valid, so
// iteration ends at once and even record 0 is out of range.
TEST(DbcReader, EmptyFileOfTwentyOneBytes) {
  const auto file = pack(1, 4, 0, {}, {0});
  ASSERT_EQ(file.size(), 21u);
  DbcLoader loader = loadBytes(file, "n");
  EXPECT_EQ(loader.records().begin(), loader.records().end());
  EXPECT_EQ(failure<RecordIndexOutOfRangeException>([&] { loader.getRecord(0); }),
            "RecordIndexOutOfRangeException: Record index 0 out of range for 0 records");
  // The lone NUL counts as one string, the empty one at offset 0.
  EXPECT_EQ(loader.strings().count(), 1u);
  EXPECT_EQ(loader.strings().read(0), "");
}

// Indexes are signed and checked at both ends, so -1 is reported as it was given and does not wrap
// to a huge number.
TEST(DbcReader, IndexErrors) {
  Bytes rec;
  // Five bytes: the int at 0 to 3 and the byte at 4. A 4-byte read of field 1 would end at byte 8.
  rec.i32(1).u8(2);
  DbcLoader loader = loadBytes(pack(2, 5, 1, rec.data, {0}), "nb");
  const DbcRecord r = loader.getRecord(0);
  EXPECT_EQ(failure<FieldIndexOutOfRangeException>([&] { r.getInt(2); }),
            "FieldIndexOutOfRangeException: Field index 2 out of range for 2 fields");
  EXPECT_EQ(failure<FieldIndexOutOfRangeException>([&] { r.getInt(-1); }),
            "FieldIndexOutOfRangeException: Field index -1 out of range for 2 fields");
  EXPECT_THROW(r.getInt(1), std::out_of_range);  // a 4-byte read of the last, 1-byte field
  EXPECT_EQ(failure<RecordIndexOutOfRangeException>([&] { loader.getRecord(1); }),
            "RecordIndexOutOfRangeException: Record index 1 out of range for 1 records");
  EXPECT_EQ(failure<RecordIndexOutOfRangeException>([&] { loader.getRecord(-1); }),
            "RecordIndexOutOfRangeException: Record index -1 out of range for 1 records");
}

// Only the first byte of a string is a valid offset. This guards against offsets that would give
// the tail of another text.
TEST(DbcReader, StringBlockIndex) {
  // 0: NUL, 1: "ab", 4: "a\"q'\r\n", then a last string without its NUL.
  Bytes block;
  // The escaped text has six characters and fills 4 to 9, with its NUL at 10, so the last string
  // starts at 11. Its five UTF-8 bytes end the block at 16.
  block.u8(0).cstr("ab").cstr("a\"q'\r\n").text("täil");
  const StringBlockReader strings(block.data);
  EXPECT_EQ(strings.count(), 4u);
  EXPECT_EQ(strings.read(0), "");
  EXPECT_EQ(strings.read(1), "ab");
  EXPECT_EQ(strings.read(4), "a\"q'\r\n");
  EXPECT_EQ(strings.read(11), "täil");
  const auto size = static_cast<std::int64_t>(block.data.size());
  // In turn: inside "ab", on its NUL, inside the last string, below zero, one past the last byte,
  // and well beyond. The message repeats the offset unchanged.
  for (std::int64_t bad : {std::int64_t{2}, std::int64_t{3}, std::int64_t{12}, std::int64_t{-1}, size, size + 5}) {
    EXPECT_EQ(failure<StringOffsetOutOfRangeException>([&] { strings.read(bad); }),
              "StringOffsetOutOfRangeException: String offset " + std::to_string(bad) +
                  " out of range for string block size " + std::to_string(size))
        << bad;
  }
  EXPECT_EQ(strings.toString(), "StringBlock(size: " + std::to_string(size) + ", count: 4)");
}

// Compares the index with a plain byte-by-byte rule over many layouts, so an error in carrying
// state from one word to the next shows up at a named position.
TEST(DbcReader, StringStartsAcrossWordEdges) {
  // The index is built 64 bytes at a time: strings and NUL runs of every
  // length around those edges, with and without a leading NUL, in blocks that
  // end on and off an edge. Every offset is a start exactly where a string
  // begins; a bad UTF-8 byte in a late string is reported at its offset.
  for (const bool leadingNul : {true, false}) {
    // Lengths just under, at and over one and two words, so strings end and start on different
    // bits of a word.
    for (const std::size_t length : {1u, 2u, 7u, 62u, 63u, 64u, 65u, 127u, 128u}) {
      std::vector<std::uint8_t> block;
      if (leadingNul) block.push_back(0);
      std::size_t strings = 0;
      for (std::size_t run = 1; block.size() < 300; ++run) {
        // The length also varies by up to two bytes from string to string, so the starts drift
        // across the word instead of keeping one alignment.
        block.insert(block.end(), length + run % 3, static_cast<std::uint8_t>('a' + run % 26));
        ++strings;
        // Every fourth string is followed by a long run of NULs, 60 of them after the fourth, and
        // the others by a single one. None of the extra NULs may count as a start.
        block.insert(block.end(), run % 4 == 0 ? 64 - run % 64 : 1, 0);
      }
      // 256 ends exactly on a word edge and 257 leaves one byte in a new word. The loop above
      // fills at least 300 bytes, so both cuts stay inside the block.
      for (const std::size_t size : {block.size(), std::size_t{256}, std::size_t{257}}) {
        const std::vector<std::uint8_t> part(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(size));
        const StringBlockReader reader(part);
        // Starts at one because offset 0 is a start whatever byte is there; the loop then adds
        // only the later ones.
        std::size_t expectedCount = 1;
        for (std::size_t i = 0; i < part.size(); ++i) {
          const bool start = part[i] != 0 && (i == 0 || part[i - 1] == 0);
          if (start && i != 0) ++expectedCount;
          ASSERT_EQ(reader.isStart(i), start || i == 0) << leadingNul << " " << length << " " << size << " " << i;
        }
        EXPECT_EQ(reader.count(), expectedCount) << leadingNul << " " << length << " " << size;
        if (size == block.size()) {
          // Second count, taken from the building loop. A leading NUL adds the empty string at 0,
          // while without it the first string itself sits there.
          EXPECT_EQ(reader.count(), strings + (leadingNul ? 1 : 0));
        }
      }
      auto broken = block;
      // The block is long enough for this index, and the bytes before it are ASCII or NUL, so this
      // is the first malformed place. The report must name the lead byte at 250 and not the byte
      // after it.
      broken[250] = 0xC3;
      broken[251] = 0x28;  // a lead byte without its continuation
      EXPECT_EQ(failure<Utf8DecodeException>([&] { StringBlockReader{broken}; }),
                "Malformed UTF-8 in string block at byte 250");
    }
  }
}

// Offset 0 is usually the empty string, but here it is a real text. Reader, column view and group
// must agree on that and not treat 0 as a shortcut for empty.
TEST(DbcReader, BlockWithoutLeadingNulAndEmptyBlock) {
  const StringBlockReader first(Bytes().cstr("first").cstr("second").data);
  EXPECT_EQ(first.read(0), "first");
  // Five letters and a NUL put the second string at 6, the offset also stored in the second record
  // below.
  EXPECT_EQ(first.read(6), "second");
  EXPECT_EQ(first.count(), 2u);
  // Column views and groups read offset 0 as that first string too.
  const DbcLoader loader =
      loadBytes(pack(2, 8, 2, Bytes().i32(1).u32(0).i32(2).u32(6).data, Bytes().cstr("first").cstr("second").data), "ns");
  EXPECT_EQ(loader.stringColumn(1)[0], "first");
  EXPECT_EQ(loader.stringColumn(1)[1], "second");
  const std::int64_t fields[] = {1};
  std::vector<std::string_view> grouped;
  const DbcStringColumnGroup group(loader, fields);
  for (std::size_t r = 0; r < 2; ++r) group.forEach(r, [&](std::string_view v) { grouped.push_back(v); });
  EXPECT_EQ(grouped, (std::vector<std::string_view>{"first", "second"}));
  // A block of no bytes still counts one string, yet offset 0 cannot be read from it, so count()
  // alone does not prove that an offset is readable.
  const StringBlockReader none(std::vector<std::uint8_t>{});
  EXPECT_EQ(none.count(), 1u);
  EXPECT_THROW(none.read(0), StringOffsetOutOfRangeException);
}

// Text is checked when the block is indexed, before a string is asked for. The bad inputs cover
// distinct rules of UTF-8, so a check of the byte pattern alone would let some through.
TEST(DbcReader, MalformedUtf8IsRefused) {
  const std::vector<std::vector<std::uint8_t>> bad = {
      {0, 'a', 0xC0, 0xAF, 0},         // overlong
      {0, 0xED, 0xA0, 0x80, 0},        // surrogate
      {0, 0xF4, 0x90, 0x80, 0x80, 0},  // above U+10FFFF
      {0, 'x', 0xE4, 0xB8},            // truncated at the block's end
      {0, 0x80, 0},                    // lone continuation byte
  };
  for (const auto& b : bad) EXPECT_THROW(StringBlockReader{b}, Utf8DecodeException);
  Bytes rec;
  // Offset 1 is a proper start, so what fails the open below is the text of the block and not the
  // offset.
  rec.i32(1).u32(1);
  EXPECT_THROW(loadBytes(pack(2, 8, 1, rec.data, {0, 0xFF, 0}), "ns"), Utf8DecodeException);
  // A character of four bytes, the longest valid form, next to ASCII and a 2-byte one.
  EXPECT_EQ(StringBlockReader(Bytes().u8(0).cstr("𝄞 ok é").data).read(1), "𝄞 ok é");
  // ASCII is skipped many bytes at a time: a bad byte after a long run, at
  // either side of a step's end, is still found at its own position.
  for (const std::size_t at : {15u, 16u, 17u, 40u}) {
    std::vector<std::uint8_t> block(at, 'a');
    // The reported position is that of the lead byte, equal to the number of letters before it,
    // although the fault shows only two bytes later.
    block.insert(block.end(), {0xE4, 0xB8, 0x41, 0});  // a continuation byte missing
    block.insert(block.end(), 20, 'b');
    EXPECT_EQ(failure<Utf8DecodeException>([&] { StringBlockReader{block}; }),
              "Malformed UTF-8 in string block at byte " + std::to_string(at));
    // The same bytes with a valid third one are accepted, so the refusal above came from that byte
    // and not from its place in the block.
    block[at + 2] = 0xAD;  // now whole: "中"
    EXPECT_EQ(StringBlockReader{block}.read(0), std::string(at, 'a') + "中");
  }
}

// Because every string offset is checked here, the column views can read later without checking
// again. A value that passes must be readable, and one that does not must stop the open.
TEST(DbcReader, BadStringOffsetsAreRefusedAtOpen) {
  // Block: 0 NUL, 1 "abc", 5 NUL. Each case puts one offset into the string
  // field of the second record; the first record is always valid.
  const auto block = Bytes().u8(0).cstr("abc").u8(0).data;
  // Offsets 4 and 5 are both NULs inside the block of six bytes, yet neither is a start: 4 ends
  // "abc", and 5 follows another NUL. Of all NULs only one at offset 0 stands for the empty
  // string.
  struct Case {
    std::uint32_t offset;
    bool valid;
  };
  for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{4, false}, Case{5, false}, Case{6, false},
                       Case{0xFFFFFFFFu, false}}) {
    Bytes rec;
    // The offset under test is in the second record, so a check of the first record alone would
    // not find it.
    rec.i32(1).u32(1).i32(2).u32(c.offset);
    const auto bytes = pack(2, 8, 2, rec.data, block);
    if (c.valid) {
      EXPECT_NO_THROW(loadBytes(bytes, "ns")) << c.offset;
    } else {
      // The offset is unsigned: 0xFFFFFFFF is reported as 4294967295, not as -1.
      EXPECT_EQ(failure<StringOffsetOutOfRangeException>([&] { loadBytes(bytes, "ns"); }),
                "StringOffsetOutOfRangeException: String offset " + std::to_string(c.offset) +
                    " out of range for string block size 6")
          << c.offset;
    }
  }
  // Only string fields are checked: the same value in an int field loads, and
  // its getString still refuses it.
  Bytes rec;
  rec.i32(1).u32(2);
  // As the open lets this value pass, getString has to make its own check.
  const DbcLoader loader = loadBytes(pack(2, 8, 1, rec.data, block), "ni");
  EXPECT_EQ(failure<StringOffsetOutOfRangeException>([&] { loader.getRecord(0).getString(1); }),
            "StringOffsetOutOfRangeException: String offset 2 out of range for string block size 6");
  // With an empty block even offset 0 names no string.
  EXPECT_THROW(loadBytes(pack(2, 8, 1, Bytes().i32(1).u32(0).data, {}), "ns"), StringOffsetOutOfRangeException);
}

// The bad record moves while the rest stays valid, so a skipped or doubly counted record at the
// edge of a piece would let the file open.
TEST(DbcReader, BadStringOffsetDeepInALargeFileIsRefused) {
  // Records are read and checked a few hundred kilobytes at a time: a bad
  // offset at either side of the first piece's end or in the last record
  // still fails the open, from memory and from a file alike.
  constexpr int kCount = 40000;  // 12-byte records: several pieces
  const auto block = Bytes().u8(0).cstr("abc").data;
  const test::TempDir dir;
  // 21845 records of 12 bytes take 262140 bytes, so 21844 is the last one to fit whole into 256
  // KiB and 21845 the first to cross that edge. -1 matches no record and gives the file that must
  // load.
  for (const int bad : {-1, 21844, 21845, kCount - 1}) {
    Bytes records;
    // Offset 2 lies inside "abc" and 1 is its start. The second string field stays at 0, so each
    // record also holds a valid offset next to the tested one.
    for (int r = 0; r < kCount; ++r) records.i32(r).u32(r == bad ? 2 : 1).u32(0);
    const auto bytes = pack(3, 12, kCount, records.data, block);
    const std::string path = dir.file("Deep.dbc", bytes);
    if (bad < 0) {
      const DbcLoader loader(path, "nss");
      EXPECT_EQ(loader.stringColumn(1)[kCount - 1], "abc");
      EXPECT_EQ(loadBytes(bytes, "nss").getRecord(kCount - 1).getInt(0), kCount - 1);
      // Nothing is refused in this round, so the expectations below do not apply.
      continue;
    }
    const std::string expected = "StringOffsetOutOfRangeException: String offset 2 out of range for string block size 5";
    EXPECT_EQ(failure<StringOffsetOutOfRangeException>([&] { loadBytes(bytes, "nss"); }), expected) << bad;
    EXPECT_EQ(failure<StringOffsetOutOfRangeException>([&] { DbcLoader(path, "nss"); }), expected) << bad;
  }
}

// Column views against values known from the packing. A record takes 13 bytes, so from the second
// record on the 4-byte fields lie at odd addresses, and the views must not rely on alignment.
TEST(DbcReader, ColumnsReadEveryRecord) {
  Bytes records;
  const std::vector<std::string> texts = {"", "x", "", "last"};
  const auto block = Bytes().u8(0).cstr("x").text("last").data;  // the last string has no NUL
  // "x" is at 1 with its NUL at 2, so "last" starts at 3 and runs to the end of the block.
  const std::uint32_t at[] = {0, 1, 0, 3};
  for (int r = 0; r < 4; ++r) records.i32(r + 10).f32(0.5f * r).u32(at[r]).u8(static_cast<std::uint8_t>(250 + r));
  const DbcLoader loader = loadBytes(pack(4, 13, 4, records.data, block), "nfsb");
  const auto ids = loader.column<std::int32_t>(0);
  const auto floats = loader.column<float>(1);
  const auto strings = loader.stringColumn(2);
  const auto bytes = loader.column<std::uint8_t>(3);
  ASSERT_EQ(ids.size(), 4u);
  std::int32_t copied[4];
  // The bulk copy must give the same values as reading one by one; the target needs room for every
  // record, here four.
  ids.copyTo(copied);
  for (std::size_t r = 0; r < 4; ++r) {
    EXPECT_EQ(ids[r], static_cast<std::int32_t>(r + 10));
    EXPECT_EQ(copied[r], ids[r]);
    EXPECT_EQ(floats[r], 0.5f * static_cast<float>(r));
    EXPECT_EQ(strings[r], texts[r]);
    EXPECT_EQ(bytes[r], 250 + r);
  }
  // Views are checked when they are made, by field index and by width, since the reads through
  // them are not.
  EXPECT_EQ(failure<FieldIndexOutOfRangeException>([&] { loader.column<std::int32_t>(4); }),
            "FieldIndexOutOfRangeException: Field index 4 out of range for 4 fields");
  EXPECT_THROW(loader.column<std::int32_t>(3), std::out_of_range);  // 4 bytes of the last 1-byte field
  EXPECT_THROW(loader.stringColumn(0), std::invalid_argument);       // not checked as offsets at open
}

// The grouped check must still name the offset that a simple loop would meet first, so callers get
// the same message whatever the length of the run.
TEST(DbcReader, BadOffsetAnywhereInARunOfStringFieldsIsRefused) {
  // Adjacent string fields are checked four at a time, the rest of a run one
  // by one: a bad offset at any place of a short or a long run fails the open
  // with that offset, and the first bad one in record order is the one named.
  const auto block = Bytes().u8(0).cstr("ab").cstr("cd").data;  // strings at 1 and 4
  // 3 is too short for one group of four; 9 makes two groups and leaves one field over.
  for (const int length : {3, 9}) {
    // The int fields on both sides bound the run, so the check must start after the first and stop
    // before the last. The record size of 4 * (length + 2) counts them in.
    const std::string format = "n" + std::string(static_cast<std::size_t>(length), 's') + "i";
    const int recordSize = 4 * (length + 2);
    // -1 is the round without a bad offset, which must open.
    for (int bad = -1; bad < length; ++bad) {
      SCOPED_TRACE(testing::Message() << "run of " << length << ", bad field " << bad);
      Bytes records;
      for (int r = 0; r < 2; ++r) {
        records.i32(r);
        for (int k = 0; k < length; ++k) {
          // Mixes the three valid offsets 0, 1 and 4 across fields and records, so that neighbours
          // in a group differ and a mixed-up position would read another text.
          const std::uint32_t good = (k + r) % 3 == 0 ? 0u : (k % 2 ? 1u : 4u);
          // The next field is bad too: the earlier one is named.
          records.u32(r == 1 && k == bad ? 3u : (r == 1 && bad >= 0 && k == bad + 1 ? 5u : good));
        }
        // A later bad one in an int field is never looked at.
        records.u32(r == 1 && bad == length - 1 ? 5u : 0u);
      }
      const auto bytes = pack(length + 2, recordSize, 2, records.data, block);
      if (bad < 0) {
        const DbcLoader loader = loadBytes(bytes, format);
        // Field 2 is k = 1, and (1 + 1) % 3 is not 0, so as an odd k it holds offset 1, "ab".
        // Field 3 of the same record has (2 + 1) % 3 = 0 and is empty.
        EXPECT_EQ(loader.stringColumn(2)[1], "ab");
        EXPECT_EQ(loader.stringColumn(3)[1], "");
        EXPECT_EQ(loader.stringColumn(length)[0], "cd");
        continue;
      }
      // 3 is the NUL after "ab", and the neighbour's 5 is inside "cd". Both are invalid, so a
      // message with 5 would mean that the order within the group was lost.
      EXPECT_EQ(failure<StringOffsetOutOfRangeException>([&] { loadBytes(bytes, format); }),
                "StringOffsetOutOfRangeException: String offset 3 out of range for string block size 7");
    }
  }
}

// A group may join neighbouring fields into runs for reading, but the caller must not notice: each
// record gives its values in the requested order.
TEST(DbcReader, ColumnGroupsReadEveryFieldOfEachRecord) {
  // Fields 1-2 and 4 are ints (two runs), 3 a float, 5-6 strings; the group
  // gives them in the order asked for.
  const auto block = Bytes().u8(0).cstr("x").cstr("yz").data;
  Bytes records;
  for (int r = 0; r < 3; ++r) {
    // For record 2 the fields are 102, -2, 14, 0.5, 4, 0 and 3, so the int group must give 4, -2,
    // 14, 102.
    records.i32(100 + r).i32(-r).i32(7 * r).f32(0.25f * r).i32(r * r).u32(r == 1 ? 1u : 0u).u32(r == 2 ? 3u : 0u);
  }
  const DbcLoader loader = loadBytes(pack(7, 28, 3, records.data, block), "niifiss");
  // Deliberately not in ascending order, with field 0 last, so sorting the fields for faster reads
  // would fail the comparison.
  const std::vector<std::int64_t> intFields = {4, 1, 2, 0};
  const DbcColumnGroup<std::int32_t> ints(loader, intFields);
  // The list of fields is a temporary that is gone after this statement, so the group must take
  // what it needs from it while it is built.
  const DbcColumnGroup<float> floats(loader, std::vector<std::int64_t>{3});
  const DbcStringColumnGroup strings(loader, std::vector<std::int64_t>{5, 6});
  EXPECT_EQ(ints.fieldCount(), 4u);
  EXPECT_EQ(ints.recordCount(), 3u);
  for (std::size_t r = 0; r < 3; ++r) {
    std::vector<std::int32_t> got;
    ints.forEach(r, [&](std::int32_t v) { got.push_back(v); });
    std::vector<std::int32_t> expected;
    // Expected values come from the single column views, so the two ways of reading are checked
    // against each other.
    for (const std::int64_t f : intFields) expected.push_back(loader.column<std::int32_t>(f)[r]);
    EXPECT_EQ(got, expected) << r;
    floats.forEach(r, [&](float v) { EXPECT_EQ(v, 0.25f * static_cast<float>(r)); });
    std::vector<std::string_view> texts;
    strings.forEach(r, [&](std::string_view v) { texts.push_back(v); });
    EXPECT_EQ(texts, (std::vector<std::string_view>{r == 1 ? "x" : "", r == 2 ? "yz" : ""})) << r;
  }
  // One bad index among good ones refuses the whole group when it is made, before any value is
  // read.
  EXPECT_THROW(DbcColumnGroup<std::int32_t>(loader, std::vector<std::int64_t>{1, 8}),
               FieldIndexOutOfRangeException);
  // Field 6 starts at byte 24 of 28, so an 8-byte read would end at 32.
  EXPECT_THROW(DbcColumnGroup<std::int64_t>(loader, std::vector<std::int64_t>{6}), std::out_of_range);
  // Field 4 is an int, whose values were not checked as offsets at open, so the unchecked string
  // read must not be offered for it.
  EXPECT_THROW(DbcStringColumnGroup(loader, std::vector<std::int64_t>{5, 4}), std::invalid_argument);
  // A group without fields is valid, and forEach then never calls its function.
  const DbcColumnGroup<std::int32_t> none(loader, {});
  none.forEach(0, [](std::int32_t) { ADD_FAILURE() << "an empty group read a value"; });
}

// Each offset is the sum of the sizes before it, unaligned: 4 + 1 + 2 puts the 8-byte field at 7
// and the string at 15. The capital X takes one byte and the small x four, which ends the record
// at 24.
TEST(DbcFieldOffsets, OffsetsSizesAndTexts) {
  const FieldOffsets offsets("nbhqsXx");
  EXPECT_EQ(offsets[0], 0);
  EXPECT_EQ(offsets[1], 4);
  EXPECT_EQ(offsets[2], 5);
  EXPECT_EQ(offsets[3], 7);
  EXPECT_EQ(offsets[4], 15);
  EXPECT_EQ(offsets[5], 19);
  EXPECT_EQ(offsets[6], 20);
  EXPECT_EQ(offsets.recordSize(), 24);
  // The record's end is not a field: an index equal to the field count is refused.
  EXPECT_EQ(failure<FieldIndexOutOfRangeException>([&] { offsets[7]; }),
            "FieldIndexOutOfRangeException: Field index 7 out of range for 7 fields");
  EXPECT_EQ(offsets.toString(), "FieldOffsets(nbhqsXx, dialect: DbcFormatDialect.gravik, size: 24)");
  // An empty format is valid by itself; it fails only when a file is opened with it, as the field
  // counts then differ.
  EXPECT_EQ(FieldOffsets("").recordSize(), 0);
  EXPECT_EQ(FieldOffsets("ni"), FieldOffsets("ni"));
  EXPECT_EQ(FieldOffsets("ni").hashCode(), FieldOffsets("ni").hashCode());
  EXPECT_FALSE(FieldOffsets("ni") == FieldOffsets("nf"));
}

// The two tables run in parallel: the letter at a position, its size, and the enum value of the
// same number.
TEST(DbcFieldType, LettersSizesAndNames) {
  const std::string letters = "xXsfBbhHiuqQdnl";
  const int sizes[] = {4, 1, 4, 4, 1, 1, 2, 2, 4, 4, 8, 8, 4, 4, 4};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const FieldType t = fieldTypeFromGravikChar(letters[i]);
    // Ties the order of the enum to that of the letters, so inserting or moving a FieldType value
    // breaks this line.
    EXPECT_EQ(static_cast<std::size_t>(t), i);
    EXPECT_EQ(formatChar(t), letters[i]);
    EXPECT_EQ(size(t), sizes[i]) << letters[i];
  }
  EXPECT_EQ(toString(FieldType::float_), "FieldType.float");
  EXPECT_EQ(toString(FieldType::unusedByte), "FieldType.unusedByte");
  EXPECT_EQ(toString(DbcFormatDialect::gravik), "DbcFormatDialect.gravik");
  // Uses try and catch because the text is checked too; FAIL covers the case that nothing is
  // thrown.
  try {
    fieldTypeFromGravikChar('z');
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unknown field type: z");
  }
}

// Round trip of a header through its 20 bytes.
TEST(DbcHeader, RoundTripAndTexts) {
  const DbcHeader h{3, 2, 8, 17};
  const auto bytes = h.toBytes();
  // Compared with bytes packed by the test's helper, so matching errors in toBytes and fromBytes
  // cannot cancel each other out.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), test::header(3, 2, 8, 17).data);
  EXPECT_EQ(DbcHeader::fromBytes(bytes), h);
  EXPECT_EQ(DbcHeader::fromBytes(bytes).hashCode(), h.hashCode());
  // The string block size counts for equality although toString leaves it out, so two headers may
  // print alike and still differ.
  EXPECT_FALSE((DbcHeader{3, 2, 8, 18} == h));
  EXPECT_EQ(h.toString(), "DbcHeader(records: 3, fields: 2, recordSize: 8)");
}

}  // namespace
}  // namespace gravik
