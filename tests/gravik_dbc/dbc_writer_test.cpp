// The writer's files byte for byte against hand-packed expectations, read back
// by the reader; its value checks with their texts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "dbc_test_bytes.hpp"
#include "gravik/dbc/exception.hpp"
#include "gravik/dbc/internal/string_block_writer.hpp"
#include "gravik/dbc/loader.hpp"
#include "gravik/dbc/writer.hpp"

namespace gravik {
namespace {

using test::Bytes;
using test::failure;
using test::pack;
using V = DbcValue;

// Fixes a literal's type as std::int64_t, so that a DbcValue is built from exactly that type and
// integers stay distinct from bool and double in the cases below.
std::int64_t I(std::int64_t v) { return v; }

TEST(DbcWriter, EmptyRecordListIsTwentyOneBytes) {
  test::TempDir dir;
  const DbcWriter writer(dir.path("Empty.dbc"), "nsi");
  writer.write({});
  const auto bytes = test::TempDir::read(writer.path());
  // Four magic bytes and four 32-bit counts make 20, and the string block is never empty: its
  // single NUL is the 21st byte.
  EXPECT_EQ(bytes, pack(3, 12, 0, {}, {0}));
  EXPECT_EQ(bytes.size(), 21u);
  DbcLoader loader(writer.path(), "nsi");
  EXPECT_EQ(loader.header().recordCount, 0);
  EXPECT_EQ(loader.header().stringBlockSize, 1);
}

TEST(DbcWriter, StringsAreSharedAndInOrderOfFirstUse) {
  test::TempDir dir;
  const DbcWriter writer(dir.path("Str.dbc"), "nss");
  writer.write({{I(1), std::string("b"), std::string("")}, {I(2), std::string("a"), std::string("b")}});
  Bytes block;
  // The block opens with a NUL at offset 0, which serves the empty string. "b" then lies at 1 with
  // its NUL at 2, and "a" at 3.
  block.u8(0).cstr("b").cstr("a");
  Bytes rec;
  // The second record's "b" points back to offset 1, so a repeated string adds no bytes to the
  // block.
  rec.i32(1).u32(1).u32(0).i32(2).u32(3).u32(1);
  EXPECT_EQ(test::TempDir::read(writer.path()), pack(3, 12, 2, rec.data, block.data));
}

TEST(DbcWriter, AwkwardStringsRoundTrip) {
  test::TempDir dir;
  const std::vector<std::string> texts = {"it's \"quoted\"",  "back\\slash", "line\r\nbreak",
                                          "多字节 UTF-8 ✓ 𝄞", "%_wild",      std::string(3000, 'x')};
  std::vector<DbcRecordValues> records;
  // The ID equals the record's position, so the loop below can fetch each text by its index.
  for (std::size_t i = 0; i < texts.size(); ++i) records.push_back({I(static_cast<std::int64_t>(i)), texts[i]});
  const DbcWriter writer(dir.path("S.dbc"), "ns");
  writer.write(records);
  DbcLoader loader(writer.path(), "ns");
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(loader.getRecord(static_cast<std::int64_t>(i)).getString(1), texts[i]);
  // A NUL cannot be stored: the reader would end the string there.
  EXPECT_EQ(failure<WriteException>([&] {
              // The explicit length of 3 is needed: built from the bare literal, the string would
              // end at the NUL and hold only "a".
              writer.write({{I(1), std::string("a\0b", 3)}});
            }),
            "WriteException: Record 0, field 1: string contains a NUL character");
}

TEST(DbcWriter, EveryTypeByteForByte) {
  test::TempDir dir;
  // Fifteen letters, one value for each in the same order. The values for x, X and d are of
  // differing types and are not stored: those columns come out as zeros, four bytes wide for x and
  // d and one for X.
  const DbcWriter writer(dir.path("T.dbc"), "nxXdsfBbhHiuqQl");
  writer.write({{I(-3), std::string("ignored"), 1.5, I(9), std::string("s"), I(2), I(-1), I(255), I(-2), I(65535),
                 I(-2147483648LL), I(4294967295LL), I(-5), I(9223372036854775807LL), true}});
  Bytes rec;
  // Fields follow each other without padding, so the one-byte columns leave later ones unaligned.
  // The widths add up to 55 bytes, which pack receives as the record size.
  rec.i32(-3)
      .u32(0)
      .u8(0)
      .u32(0)
      .u32(1)
      .f32(2.0f)
      .u8(0xFF)
      .u8(0xFF)
      .u16(0xFFFE)
      .u16(0xFFFF)
      .i32(-2147483647 - 1)
      .u32(0xFFFFFFFFu)
      .u64(static_cast<std::uint64_t>(-5))
      .u64(0x7FFFFFFFFFFFFFFFull)
      .u32(1);
  const auto bytes = test::TempDir::read(writer.path());
  EXPECT_EQ(bytes, pack(15, static_cast<std::int32_t>(rec.data.size()), 1, rec.data, Bytes().u8(0).cstr("s").data));
  DbcLoader loader(writer.path(), "nxXdsfBbhHiuqQl");
  const DbcRecord r = loader.getRecord(0);
  // The same four bytes are read both ways: all ones is 4294967295 unsigned and -1 signed.
  EXPECT_EQ(r.getUint(11), 4294967295u);
  EXPECT_EQ(r.getInt(11), -1);
  EXPECT_EQ(r.getFloat(5), 2.0);
  EXPECT_EQ(r.getInt8(6), -1);
  EXPECT_EQ(r.getInt(14), 1);
}

TEST(DbcWriter, FloatsRoundToNearestSingle) {
  const DbcWriter writer("unused.dbc", "nf");
  // encode returns the file image as bytes, so no directory is needed here. The value -1e39 lies
  // beyond the range of a single float and is stored as an infinity, not refused like an integer
  // out of range.
  const auto bytes = writer.encode({{I(1), 0.1}, {I(2), -1e39}});
  DbcLoader loader = DbcLoader::fromBytes("x", bytes, "nf");
  EXPECT_EQ(loader.getRecord(0).getFloat(1), static_cast<double>(0.1f));
  EXPECT_TRUE(std::isinf(loader.getRecord(1).getFloat(1)));
}

// One value for field 1 of a two-field record, whose first letter is always the ID column, with
// the exact message it must raise.
struct ValueCase {
  std::string format;
  DbcValue value;
  std::string expected;
};

TEST(DbcWriter, ValueChecks) {
  // Types are matched strictly: 2.0 is no int although it is whole, and true is no num. The range
  // cases sit one step outside the limit, such as 128 and -129 for B, so a bound that is off by
  // one shows up.
  const std::vector<ValueCase> cases = {
      {"ni", 1.5, "WriteException: Record 0, field 1: expected int"},
      {"ni", 2.0, "WriteException: Record 0, field 1: expected int"},
      {"ni", std::string("1"), "WriteException: Record 0, field 1: expected int"},
      {"nl", I(1), "WriteException: Record 0, field 1: expected bool"},
      {"ns", I(1), "WriteException: Record 0, field 1: expected String"},
      {"nf", std::string("1"), "WriteException: Record 0, field 1: expected num"},
      {"nf", true, "WriteException: Record 0, field 1: expected num"},
      {"nu", I(-1), "WriteException: Record 0, field 1: uint32 out of range"},
      {"nu", I(4294967296LL), "WriteException: Record 0, field 1: uint32 out of range"},
      {"nQ", I(-1), "WriteException: Record 0, field 1: uint64 out of range"},
      {"nB", I(128), "WriteException: Record 0, field 1: int8 out of range"},
      {"nB", I(-129), "WriteException: Record 0, field 1: int8 out of range"},
      {"nb", I(256), "WriteException: Record 0, field 1: uint8 out of range"},
      {"nh", I(32768), "WriteException: Record 0, field 1: int16 out of range"},
      {"nH", I(-1), "WriteException: Record 0, field 1: uint16 out of range"},
      {"ni", I(2147483648LL), "WriteException: Record 0, field 1: int32 out of range"},
      {"nn", I(-2147483649LL), "WriteException: Record 0, field 1: int32 out of range"},
  };
  for (const auto& c : cases) {
    const DbcWriter writer("unused.dbc", c.format);
    // failure catches by the base class, so the prefix in the text is what proves that a
    // WriteException was thrown.
    EXPECT_EQ(failure<DbcException>([&] { writer.encode({{I(1), c.value}}); }), c.expected) << c.format;
  }
  // Bounds are included.
  EXPECT_NO_THROW(DbcWriter("u", "nQ").encode({{I(1), I(9223372036854775807LL)}}));
  EXPECT_NO_THROW(DbcWriter("u", "nu").encode({{I(1), I(0)}}));
  EXPECT_NO_THROW(DbcWriter("u", "nB").encode({{I(1), I(-128)}}));
}

TEST(DbcWriter, WrongFieldCountLeavesTheFileEmpty) {
  test::TempDir dir;
  // The file starts with three bytes so that the size check can tell a truncated file from an
  // untouched one.
  const std::string path = dir.file("Keep.dbc", {1, 2, 3});
  const DbcWriter writer(path, "nii");
  EXPECT_EQ(failure<DbcFormatException>([&] {
              writer.write({{I(1), I(2), I(3)}, {I(1), I(2)}});
            }),
            "DbcFormatException: Record 1: expected 3 fields, got 2");
  // Record 0 was valid, yet nothing of it is on disk: a failed write leaves neither the old
  // content nor a partial file.
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
  EXPECT_EQ(failure<WriteException>([&] {
              writer.write({{I(1), I(2), 0.5}});
            }),
            "WriteException: Record 0, field 2: expected int");
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST(DbcWriter, FormatAndFileErrors) {
  // The format is checked in the constructor, before any file is involved, and the position counts
  // from 0.
  EXPECT_EQ(failure<DbcFormatException>([] { DbcWriter("x.dbc", "nY"); }),
            "DbcFormatException: Invalid format character: \"Y\" at position 1");
  test::TempDir dir;
  // Missing parent directories are not created, and the error arrives as the standard filesystem
  // exception, not as a DbcException.
  EXPECT_THROW(DbcWriter(dir.path("no/such/dir/x.dbc"), "n").write({}), std::filesystem::filesystem_error);
  // An empty format writes a header the reader refuses.
  const DbcWriter empty(dir.path("E.dbc"), "");
  EXPECT_EQ(empty.fieldCount(), 0u);
  empty.write({});
  // The loader gets the valid format "n", so the refusal comes from the zero field count in the
  // file's header.
  EXPECT_EQ(failure<DbcFormatException>([&] { DbcLoader(empty.path(), "n"); }),
            "DbcFormatException: Invalid field count: 0");
  EXPECT_EQ(DbcWriter("a.dbc", "ni").toString(), "DbcWriter(a.dbc, format: ni, dialect: DbcFormatDialect.gravik)");
}

TEST(StringBlockWriter, OffsetsAndBuild) {
  StringBlockWriter w;
  EXPECT_EQ(w.add(""), 0u);
  EXPECT_EQ(w.add("ab"), 1u);
  EXPECT_EQ(w.add("é"), 4u);
  EXPECT_EQ(w.add("ab"), 1u);
  // The empty string counts as an entry and the repeated "ab" does not, which leaves three.
  EXPECT_EQ(w.count(), 3u);
  // One byte for the empty string, three for "ab" with its NUL, and three for "é", which takes two
  // bytes in UTF-8.
  EXPECT_EQ(w.size(), 7u);
  EXPECT_EQ(w.build(), (std::vector<std::uint8_t>{0, 'a', 'b', 0, 0xC3, 0xA9, 0}));
  EXPECT_EQ(w.toString(), "StringTable(count: 3, size: 7)");
}

}  // namespace
}  // namespace gravik
