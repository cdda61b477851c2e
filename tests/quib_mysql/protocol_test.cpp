// Framing, the byte codec and the response decoders over bytes made here.
#include <gtest/gtest.h>

#include "quib_mysql/client/protocol/command/commands.hpp"
#include "quib_mysql/client/protocol/mysql_packet.hpp"
#include "quib_mysql/client/protocol/response/result_decoder.hpp"
#include "quib_mysql/client/transport/mysql_frame_splitter.hpp"

namespace quib {
namespace {

using B = std::vector<std::uint8_t>;

// Builds a single frame by hand, independent of MysqlPacket::encode: a three-byte little-endian
// length, the sequence id, then the payload. A 300-byte payload gives 44, 1, 0 as its length. The
// payload must stay below 0xFFFFFF bytes, because nothing here splits it or adds a closing frame.
B packet(std::uint8_t seq, const B& payload) {
  B out(payload.size() + 4);
  out[0] = std::uint8_t(payload.size());
  out[1] = std::uint8_t(payload.size() >> 8);
  out[2] = std::uint8_t(payload.size() >> 16);
  out[3] = seq;
  for (std::size_t i = 0; i < payload.size(); ++i) out[4 + i] = payload[i];
  return out;
}

// Turns the outcome of a call into text, so one EXPECT_EQ checks both that it throws and what it
// says. A call that returns normally gives "no error", which matches none of the expected
// messages.
template <typename F>
std::string errorOf(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

TEST(Framing, EmptyPayloadIsOneEmptyFrame) {
  EXPECT_EQ(MysqlPacket::encode(7, {}), (B{0, 0, 0, 7}));
}

TEST(Framing, PayloadAtAndAboveTheFrameLimit) {
  // 0xFFFFFF is the largest length three bytes can hold, and a full frame tells the receiver that
  // another follows. A payload of exactly that size therefore needs an empty closing frame, hence
  // two headers, or 8 extra bytes.
  B exact(0xFFFFFF, 'x');
  B framed = MysqlPacket::encode(3, exact);
  ASSERT_EQ(framed.size(), 0xFFFFFFu + 8);
  EXPECT_EQ(B(framed.begin(), framed.begin() + 4), (B{0xFF, 0xFF, 0xFF, 3}));
  EXPECT_EQ(B(framed.end() - 4, framed.end()), (B{0, 0, 0, 4}));
  EXPECT_EQ(MysqlPacket::lastFrameSequenceId(framed), 4);

  B above(0xFFFFFF + 1, 'y');
  // Starting at 255 makes the second frame's id overflow its single byte. That frame's header sits
  // after the first header and 0xFFFFFF payload bytes, and announces the one byte left over.
  framed = MysqlPacket::encode(255, above);
  ASSERT_EQ(framed.size(), 0xFFFFFFu + 1 + 8);
  EXPECT_EQ(B(framed.begin() + 4 + 0xFFFFFF, framed.begin() + 8 + 0xFFFFFF), (B{1, 0, 0, 0}));  // seq wraps to 0
  EXPECT_EQ(framed.back(), 'y');
}

TEST(Framing, InPlaceFramingMatchesEncode) {
  ByteWriter w = packetWriter();
  MysqlQueryCommand::encode(w, "SELECT 1");
  MysqlPacket::frameInPlace(w.buffer(), 0);
  // The expected payload is 9 bytes: the command byte 0x03 and eight characters of SQL. The hex
  // escape ends at S because S is no hex digit.
  EXPECT_EQ(w.buffer(), MysqlPacket::encode(0, asBytes("\x03SELECT 1")));
}

TEST(FrameSplitter, ReassemblesAtEverySplitPoint) {
  B stream = packet(0, {1, 2, 3});
  B second = packet(1, {0xFE, 0, 0, 2, 0});
  stream.insert(stream.end(), second.begin(), second.end());
  // The stream is 7 + 9 = 16 bytes, so there are 17 cuts. The first and last leave one chunk
  // empty, and the others cut inside headers, inside payloads and between the packets.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    MysqlFrameSplitter s;
    s.expectSequence(0);
    B pending;
    std::vector<B> got;
    for (auto chunk : {B(stream.begin(), stream.begin() + cut), B(stream.begin() + cut, stream.end())}) {
      pending.insert(pending.end(), chunk.begin(), chunk.end());
      // One chunk may complete both packets or none, so the splitter is asked again until it
      // reports an incomplete step.
      for (;;) {
        auto step = s.next(pending);
        // Copied before the erase, since step.packet may refer to bytes inside pending.
        B packetBytes(step.packet.begin(), step.packet.end());
        // Consumed bytes are dropped even when the step is incomplete. Keeping them would feed the
        // same bytes to the splitter twice.
        pending.erase(pending.begin(), pending.begin() + step.consumed);
        if (!step.complete) break;
        got.push_back(packetBytes);
      }
    }
    ASSERT_EQ(got.size(), 2u) << "cut at " << cut;
    EXPECT_EQ(got[0], packet(0, {1, 2, 3}));
    EXPECT_EQ(got[1], second);
    EXPECT_TRUE(pending.empty());
  }
}

TEST(FrameSplitter, MultiFramePacketIsDeliveredOnceWithTheFirstSequenceId) {
  B payload(0xFFFFFF + 5, 'z');
  // Encoding splits this payload into frames 9 and 10, which is why the splitter expects 11
  // afterwards.
  B stream = MysqlPacket::encode(9, payload);
  MysqlFrameSplitter s;
  s.expectSequence(9);
  auto step = s.next(stream);
  ASSERT_TRUE(step.complete);
  EXPECT_EQ(step.consumed, stream.size());
  // Only the first frame's header stays in front of the joined payload; the second one is removed.
  // The length in that header is still 0xFFFFFF, so the real payload size has to come from the
  // span, not from the header.
  ASSERT_EQ(step.packet.size(), payload.size() + 4);
  EXPECT_EQ(MysqlPacket::decodePacketHeader(step.packet).payloadLength, 0xFFFFFFu);
  EXPECT_EQ(MysqlPacket::decodePacketHeader(step.packet).sequenceId, 9);
  EXPECT_EQ(s.expectedSequence(), 11);
}

TEST(FrameSplitter, SequenceIdsWrapAndMismatchesAreRefused) {
  MysqlFrameSplitter s;
  s.expectSequence(255);
  B p = packet(255, {0});
  EXPECT_TRUE(s.next(p).complete);
  // The expected id is kept in one byte, so 255 is followed by 0.
  EXPECT_EQ(s.expectedSequence(), 0);
  s.expectSequence(3);
  B wrong = packet(5, {0});
  EXPECT_EQ(errorOf([&] { s.next(wrong); }), "MysqlProtocolException: Unexpected packet sequence id 5; expected 3");
}

// The first byte alone does not settle the type; the payload length decides too. 0x00 is an OK
// packet at 7 bytes but not at 6, and 0xFE is an EOF packet at 8 bytes but not at 9, where it can
// be the prefix of an eight-byte length-encoded integer.
TEST(GenericPackets, Classification) {
  struct Case {
    B payload;
    MysqlGenericPacketType type;
  };
  for (const Case& c : std::vector<Case>{{{0, 0, 0, 2, 0, 0, 0}, MysqlGenericPacketType::ok},
                                         {{0, 0, 0, 2, 0, 0}, MysqlGenericPacketType::other},
                                         {{0xFE, 0, 0, 2, 0, 0, 0, 0}, MysqlGenericPacketType::eof},
                                         {{0xFE, 0, 0, 2, 0, 0, 0, 0, 0}, MysqlGenericPacketType::other},
                                         {{0xFF, 1, 2}, MysqlGenericPacketType::error},
                                         {{0x05}, MysqlGenericPacketType::other}}) {
    // Each case has a different payload length, so the printed size identifies the failing one.
    EXPECT_EQ(MysqlPacketDecoder::detectPacketType(packet(1, c.payload)), c.type) << c.payload.size();
  }
}

TEST(GenericPackets, DecodingAndItsErrors) {
  // The prefix 0xFC announces a two-byte little-endian integer: 0x10 + 0x27 * 256 = 10000 affected
  // rows.
  auto ok = std::get<MysqlOkPacket>(MysqlPacketDecoder::decodeGeneric(packet(1, {0, 0xFC, 0x10, 0x27, 5, 2, 0, 0, 0})).payload);
  EXPECT_EQ(ok.affectedRows, 10000u);
  // The error code is 0x0426 = 1062. The marker '#' and the five SQL-state characters after it
  // must not end up in the message.
  B err = {0xFF, 0x26, 0x04, '#', '2', '3', '0', '0', '0'};
  for (char c : std::string("Duplicate entry")) err.push_back(std::uint8_t(c));
  auto e = std::get<MysqlErrorPacket>(MysqlPacketDecoder::decodeGeneric(packet(1, err)).payload);
  EXPECT_EQ(e.errorCode, 1062);
  EXPECT_EQ(e.message, "Duplicate entry");
  // Sent before the handshake, an ERR packet has no SQL-state marker.
  B early = {0xFF, 0x10, 0x04};
  for (char c : std::string("Too many connections")) early.push_back(std::uint8_t(c));
  EXPECT_EQ(MysqlPacketDecoder::decodeError(packet(0, early)).message, "Too many connections");
  auto eof = std::get<MysqlEofPacket>(MysqlPacketDecoder::decodeGeneric(packet(1, {0xFE, 0, 0, 0x08, 0})).payload);
  EXPECT_EQ(eof.statusFlags, 0x0008);
  // Four bytes are just a header, which leaves no payload byte to tell the type from.
  EXPECT_EQ(errorOf([] { MysqlPacketDecoder::decodeGeneric(B{1, 0, 0, 0}); }),
            "MysqlProtocolException: Packet is too short to decode (4 bytes)");
  // The message lists the whole packet with its header: length 2, 0, 0, sequence id 2, then the
  // two payload bytes.
  EXPECT_EQ(errorOf([] { MysqlPacketDecoder::decodeGeneric(packet(2, {0x07, 1})); }),
            "MysqlProtocolException: Unsupported generic packet: [2, 0, 0, 2, 7, 1]");
  // Seven payload bytes starting with 0 pass as an OK packet, so the failure comes later, when
  // 0xFB is read as the affected-row count.
  EXPECT_EQ(errorOf([] { MysqlPacketDecoder::decodeGeneric(packet(2, {0, 0xFB, 0, 0, 0, 0, 0})); }),
            "MysqlProtocolException: Wrong first byte, while decoding getVariableEncInt");
}

TEST(ByteCodec, LengthEncodedIntegersAndStrings) {
  B lenenc = {0xFC, 0x10, 0x27};
  auto r = getVariableEncInt(lenenc, 0);
  EXPECT_EQ(r.consumed, 3u);
  EXPECT_EQ(r.value, 10000u);
  struct Case {
    std::uint64_t value;
    B bytes;
  };
  // The values sit at the edges of the encodings: 250 is the last that fits in the first byte
  // itself, 251 needs the 0xFC prefix, 0x10000 no longer fits in two bytes and 0x1000000 no longer
  // fits in three.
  for (const Case& c : std::vector<Case>{{250, {250}},
                                         {251, {0xFC, 251, 0}},
                                         {10000, {0xFC, 0x10, 0x27}},
                                         {0x10000, {0xFD, 0, 0, 1}},
                                         {0x1000000, {0xFE, 0, 0, 0, 1, 0, 0, 0, 0}}}) {
    ByteWriter w;
    w.writeVariableEncInt(c.value);
    EXPECT_EQ(w.buffer(), c.bytes) << c.value;
    EXPECT_EQ(getVariableEncInt(c.bytes, 0).value, c.value);
  }
  // 0xFB marks NULL in a text row and 0xFF starts an ERR packet, so neither may be read as an
  // integer.
  for (std::uint8_t bad : {std::uint8_t(0xFB), std::uint8_t(0xFF)}) {
    B b = {bad};
    EXPECT_EQ(errorOf([&] { getVariableEncInt(b, 0); }),
              "MysqlProtocolException: Wrong first byte, while decoding getVariableEncInt");
  }
  B nul = {'a', 'b', 'c', 0, 'd'};
  ByteReader reader(nul);
  EXPECT_EQ(reader.nulString(), "abc");
  // The terminator is consumed although it is not part of the returned text, so the next read
  // starts at 'd'.
  EXPECT_EQ(reader.position(), 4u);
  // The prefix promises two bytes but one is there. The reader must throw and not read beyond the
  // buffer.
  B truncated = {0xFC, 0x10};
  EXPECT_NE(errorOf([&] { getVariableEncInt(truncated, 0); }).find("runs past the end"), std::string::npos);
  // An overlong form of '/'. utf8Text refuses it, whereas lossyUtf8Text replaces such bytes.
  B badUtf8 = {0xC0, 0xAF};
  EXPECT_EQ(errorOf([&] { utf8Text(badUtf8); }), "MysqlProtocolException: Invalid UTF-8 text");
}

MysqlColumnDefinition column(int type, std::uint16_t charset = 33, std::uint16_t flags = 0) {
  MysqlColumnDefinition c;
  c.name = "c";
  c.type = MysqlColumnType::create(type);
  c.characterSet = charset;
  c.flags = flags;
  c.derive();
  return c;
}

// Decodes one value from offset 0 and checks how many bytes it took. For types with a length byte,
// that byte counts too: a DATE with 4 bytes of content consumes 5.
Value binaryValue(int type, const B& bytes, std::size_t expectConsumed, bool isUnsigned = false) {
  Value v;
  std::size_t used = decodeBinaryColumnValue(type, bytes, 0, 33, isUnsigned, v);
  EXPECT_EQ(used, expectConsumed);
  return v;
}

TEST(BinaryValues, DatesAndTimes) {
  // The year is little-endian: 0x07E8 = 2024.
  EXPECT_EQ(binaryValue(MysqlColumnType::DATE, {4, 0xE8, 0x07, 3, 7}, 5), Value(std::string("2024-03-07")));
  EXPECT_EQ(binaryValue(MysqlColumnType::DATETIME, {11, 0xE8, 0x07, 3, 7, 5, 6, 7, 123, 0, 0, 0}, 12),
            Value(std::string("2024-03-07 05:06:07.000123")));
  // A length of 0 is the all-zero value, not NULL, and its text depends on the column type.
  EXPECT_EQ(binaryValue(MysqlColumnType::DATETIME, {0}, 1), Value(std::string("0000-00-00 00:00:00")));
  EXPECT_EQ(binaryValue(MysqlColumnType::DATE, {0}, 1), Value(std::string("0000-00-00")));
  // After the length come the sign (1 is negative), four bytes of days, then hours, minutes and
  // seconds. Days are folded into the hours: 1 * 24 + 2 = 26.
  EXPECT_EQ(binaryValue(MysqlColumnType::TIME, {8, 1, 1, 0, 0, 0, 2, 3, 4}, 9), Value(std::string("-26:03:04")));
  // 34 days and 22 hours make 34 * 24 + 22 = 838 hours. The 12-byte form adds four bytes of
  // microseconds, printed as six digits.
  EXPECT_EQ(binaryValue(MysqlColumnType::TIME, {12, 0, 34, 0, 0, 0, 22, 59, 59, 1, 0, 0, 0}, 13),
            Value(std::string("838:59:59.000001")));
  EXPECT_EQ(binaryValue(MysqlColumnType::TIME, {0}, 1), Value(std::string("00:00:00")));
}

TEST(BinaryValues, IntegersFloatsAndUnsupportedTypes) {
  EXPECT_EQ(binaryValue(MysqlColumnType::TINY, {0xFF}, 1), Value(std::int64_t(-1)));
  // An unsigned TINY still arrives as a signed 64-bit value, which has room for 255. The unsigned
  // LONGLONG below yields std::uint64_t instead.
  EXPECT_EQ(binaryValue(MysqlColumnType::TINY, {0xFF}, 1, true), Value(std::int64_t(255)));
  EXPECT_EQ(binaryValue(MysqlColumnType::YEAR, {0xE8, 0x07}, 2), Value(std::int64_t(2024)));
  EXPECT_EQ(binaryValue(MysqlColumnType::LONGLONG, {42, 0, 0, 0, 0, 0, 0, 0}, 8, true), Value(std::uint64_t(42)));
  EXPECT_EQ(binaryValue(MysqlColumnType::LONGLONG, {42, 0, 0, 0, 0, 0, 0, 0}, 8), Value(std::int64_t(42)));
  float f = 1.14286f;
  B fb(4);
  std::memcpy(fb.data(), &f, 4);
  EXPECT_EQ(binaryValue(MysqlColumnType::FLOAT, fb, 4), Value(f));
  Value v;
  EXPECT_EQ(errorOf([&] { decodeBinaryColumnValue(6, B{0}, 0, 33, false, v); }),
            "MysqlProtocolException: Binary decoding is not implemented for column type 6");
  EXPECT_EQ(errorOf([&] { decodeBinaryColumnValue(100, B{0}, 0, 33, false, v); }),
            "MysqlProtocolException: Binary decoding is not implemented for column type 100");
}

TEST(BinaryRows, NullBitmapSizes) {
  // The bitmap of a binary row leaves its two lowest bits unused, so column i has bit i + 2. Six
  // columns fill bits 2 to 7 of one byte.
  std::vector<MysqlColumnDefinition> six(6, column(MysqlColumnType::LONG));
  std::vector<Value> out;
  MysqlPacketDecoder::decodeBinaryRow(packet(1, {0x00, 0xFC}), six, out);  // bits 2..7: all null
  EXPECT_EQ(out.size(), 6u);
  for (const auto& v : out) EXPECT_TRUE(isNull(v));
  std::vector<MysqlColumnDefinition> seven(7, column(MysqlColumnType::LONG));
  out.clear();
  // The seventh column has bit 8, the lowest bit of a second bitmap byte. That bit is 0 here, so
  // the column is not NULL and its four value bytes follow.
  MysqlPacketDecoder::decodeBinaryRow(packet(1, {0x00, 0xFC, 0x00, 5, 0, 0, 0}), seven, out);
  EXPECT_EQ(out[6], Value(std::int64_t(5)));
  EXPECT_EQ(errorOf([&] { MysqlPacketDecoder::decodeBinaryRow(packet(1, {0xFF, 0, 0}), six, out); }),
            "MysqlProtocolException: Can not decode MysqlBinaryRowPacket: packet type is not 0x00");
}

TEST(TextRows, ValuesFollowTheColumnKinds) {
  std::vector<MysqlColumnDefinition> cols = {column(MysqlColumnType::TINY),
                                             column(MysqlColumnType::LONGLONG, 63, kUnsignedFlag),
                                             column(MysqlColumnType::DECIMAL, 63),
                                             column(MysqlColumnType::BLOB, 63),
                                             column(MysqlColumnType::BLOB, 45),
                                             column(MysqlColumnType::VAR_STRING, 63),
                                             column(MysqlColumnType::FLOAT)};
  // Each text value follows its own length: 1 for "2", then 20 for the digits of the largest
  // unsigned 64-bit number, which a signed integer could not hold.
  B payload = {1, '2', 20};
  for (char c : std::string("18446744073709551615")) payload.push_back(std::uint8_t(c));
  for (const char* s : {"12.50", "ab", "tx", "\x01\x02"}) {
    payload.push_back(std::uint8_t(std::strlen(s)));
    payload.insert(payload.end(), s, s + std::strlen(s));
  }
  // 0xFB in place of a length means NULL and has no bytes after it.
  payload.push_back(0xFB);
  std::vector<Value> out;
  MysqlPacketDecoder::decodeTextRow(packet(1, payload), cols, out);
  ASSERT_EQ(out.size(), 7u);
  EXPECT_EQ(out[0], Value(std::int64_t(2)));  // TINYINT(1) stays an integer
  EXPECT_EQ(out[1], Value(std::uint64_t(18446744073709551615ULL)));
  // DECIMAL stays text although its character set is 63, and keeps its trailing zero. For the BLOB
  // columns, the same 63 gives Bytes and 45 gives a string.
  EXPECT_EQ(out[2], Value(std::string("12.50")));
  EXPECT_EQ(out[3], Value(Bytes{'a', 'b'}));
  EXPECT_EQ(out[4], Value(std::string("tx")));
  EXPECT_EQ(out[5], Value(Bytes{1, 2}));
  EXPECT_TRUE(isNull(out[6]));
  // An ERR packet read as a row fails to decode.
  out.clear();
  EXPECT_EQ(errorOf([&] { MysqlPacketDecoder::decodeTextRow(packet(1, {0xFF, 1, 2}), cols, out); }),
            "MysqlProtocolException: Wrong first byte, while decoding getVariableEncInt");
}

TEST(ColumnCount, LocalInfileAndOk) {
  // With 0xFB the server asks the client for a local file, here named "f". The decoder throws and
  // does not take it for a column count.
  EXPECT_EQ(errorOf([] { MysqlPacketDecoder::decodeColumnCount(packet(1, {0xFB, 'f'})); }),
            "MysqlProtocolException: COM_QUERY_RESPONSE of type 0xfb is not implemented");
  EXPECT_EQ(std::get<MysqlColumnCount>(MysqlPacketDecoder::decodeColumnCount(packet(1, {3}))).count, 3u);
}

TEST(StatementExecute, NullBitmapTypesAndValues) {
  ByteWriter w;
  MysqlStatementExecuteCommand::encode(w, 9, {Value{}, std::int64_t(5), Value{}});
  // Command 0x17, statement id 9 in four bytes, a flags byte, and an iteration count of 1 in four
  // bytes. The bitmap 0x05 marks parameters 0 and 2 as NULL; unlike in result rows, it starts at
  // bit 0. Then come 0x01 for "types follow", two bytes per type (6, 8, 6) and the one value that
  // is not NULL.
  B want = {0x17, 9, 0, 0, 0, 0, 1, 0, 0, 0, 0x05, 0x01, 6, 0, 8, 0, 6, 0, 5, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(w.buffer(), want);
  ByteWriter nine;
  // Nine parameters need (9 + 7) / 8 = 2 bitmap bytes, at offsets 10 and 11, right after the fixed
  // 10 bytes.
  MysqlStatementExecuteCommand::encode(nine, 1, std::vector<Value>(9, Value{}));
  EXPECT_EQ(nine.buffer()[10], 0xFF);
  EXPECT_EQ(nine.buffer()[11], 0x01);
  EXPECT_EQ(nine.buffer()[12], 0x01);  // new-parameters-bound byte after a 2-byte bitmap
  ByteWriter none;
  MysqlStatementExecuteCommand::encode(none, 1, {});
  // Without parameters the command ends after its fixed part: 1 + 4 + 1 + 4 bytes, with no bitmap
  // and no types byte.
  EXPECT_EQ(none.size(), 10u);
  // Unsigned integers have a type code other than the 8 of signed ones, so a parameter that
  // changes signedness counts as a changed type.
  EXPECT_EQ(MysqlStatementExecuteCommand::parameterType(std::uint64_t(1)), 246);
  EXPECT_EQ(MysqlStatementExecuteCommand::parameterType(std::string("x")), 253);
  EXPECT_EQ(MysqlStatementExecuteCommand::parameterType(Bytes{}), 252);
}

TEST(StatementExecute, TypesTheServerHoldsAreNotSentAgain) {
  std::vector<std::uint8_t> bound;
  const std::vector<Value> values = {std::int64_t(5), std::string("a")};
  ByteWriter first;
  MysqlStatementExecuteCommand::encode(first, 3, values, &bound);
  B withTypes = {0x17, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0x00, 0x01, 8, 0, 253, 0, 5, 0, 0, 0, 0, 0, 0, 0, 1, 'a'};
  EXPECT_EQ(first.buffer(), withTypes);
  EXPECT_TRUE(bound.empty());  // recorded by the caller once the execution succeeds
  bound = MysqlStatementExecuteCommand::typesOf(values);
  EXPECT_EQ(bound, (std::vector<std::uint8_t>{8, 253}));
  ByteWriter again;
  MysqlStatementExecuteCommand::encode(again, 3, {std::int64_t(6), std::string("b")}, &bound);
  // The types byte is 0x00 and the values follow it directly. New values of the same types do not
  // cause the types to be resent.
  B withoutTypes = {0x17, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0x00, 0x00, 6, 0, 0, 0, 0, 0, 0, 0, 1, 'b'};
  EXPECT_EQ(again.buffer(), withoutTypes);
  // A NULL is a type of its own: the types are sent, and forgotten until recorded.
  ByteWriter null;
  // The second parameter changes from type 253 to type 6. Emptying bound matters if this execution
  // fails: the next one then sends its types again and does not rely on a stale record.
  MysqlStatementExecuteCommand::encode(null, 3, {std::int64_t(6), Value{}}, &bound);
  B nullTypes = {0x17, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0x02, 0x01, 8, 0, 6, 0, 6, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(null.buffer(), nullTypes);
  EXPECT_TRUE(bound.empty());
}

TEST(StatementExecute, BooleansAndDateTimesAsTheirOwnTypes) {
  ByteWriter w;
  std::vector<MysqlParameter> values = {true, MysqlDateTime{2024, 3, 7, 5, 6, 7, 0},
                                        MysqlDateTime{2024, 3, 7, 5, 6, 7, 1000}};
  MysqlStatementExecuteCommand::encodeParameters(w, 2, values);
  B want = {0x17, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0x00, 0x01, 1, 0, 12, 0, 12, 0,
            1,                                   // true
            7, 0xE8, 0x07, 3, 7, 5, 6, 7,        // no sub-second part: 7 bytes
            11, 0xE8, 0x07, 3, 7, 5, 6, 7, 0xE8, 0x03, 0, 0};  // 1 ms: 11 bytes ending in 1000
  EXPECT_EQ(w.buffer(), want);
  ByteWriter bad;
  EXPECT_EQ(errorOf([&] {
              // Month 13 is refused while encoding, as a client error and not a protocol error.
              MysqlStatementExecuteCommand::encodeParameters(bad, 2, std::vector<MysqlParameter>{MysqlDateTime{2024, 13}});
            }),
            "MysqlClientException: Date-time parameter out of range");
}

TEST(StatementPrepare, ResponseDecoding) {
  // After the 0 status byte come the statement id in four bytes, then the column count and the
  // parameter count in two bytes each, columns first.
  auto ok = std::get<MysqlStatementPrepareOkPacket>(
      MysqlPacketDecoder::decodeStatementPrepareResponse(packet(1, {0, 7, 0, 0, 0, 2, 0, 3, 0, 0, 0, 0})));
  EXPECT_EQ(ok.statementId, 7u);
  EXPECT_EQ(ok.numColumns, 2);
  EXPECT_EQ(ok.numParams, 3);
  EXPECT_EQ(errorOf([] { MysqlPacketDecoder::decodeStatementPrepareResponse(packet(1, {5, 0})); }),
            "MysqlProtocolException: Unexpected header type while decoding COM_STMT_PREPARE response: length 2, "
            "sequence 1");
  // The id needs four bytes and two are there, so this fails as a truncated read, not as an
  // unknown header.
  EXPECT_NE(errorOf([] { MysqlPacketDecoder::decodeStatementPrepareResponse(packet(1, {0, 7, 0})); })
                .find("runs past the end"),
            std::string::npos);
}


// A stored text the server let through malformed reads with U+FFFD for each
// ill-formed part (its longest well-formed prefix), never as a failure.
TEST(TextValues, MalformedTextReadsWithReplacementCharacters) {
  // The UTF-8 bytes of U+FFFD.
  const std::string r = "\xEF\xBF\xBD";
  const struct {
    const char* name;
    B bytes;
    std::string text;
  } cases[] = {
      {"valid text is kept", {'a', 0xE4, 0xB8, 0xAD, 0xF0, 0x9F, 0x98, 0x80}, "a\xE4\xB8\xAD\xF0\x9F\x98\x80"},
      {"encoded surrogate", {'A', 0xED, 0xA0, 0x80, 'B'}, "A" + r + r + r + "B"},
      {"stray continuation byte", {0x80, 'x'}, r + "x"},
      {"Latin-1 byte", {'c', 'a', 'f', 0xE9}, "caf" + r},
      {"cut three-byte sequence", {0xE4, 0xB8, 'z'}, r + "z"},
      {"cut at the end", {'z', 0xF0, 0x9F, 0x98}, "z" + r},
      {"overlong", {0xC0, 0xAF}, r + r},
      {"above U+10FFFF", {0xF4, 0x90, 0x80, 0x80}, r + r + r + r},
      {"never a lead byte", {0xFF, 0xFE}, r + r},
  };
  for (const auto& c : cases) {
    // The number of replacements depends on where a sequence goes wrong. E4 B8 is a valid start,
    // so both bytes share one replacement. A0 can never follow ED, so ED, A0 and 80 are each
    // replaced on their own.
    EXPECT_EQ(lossyUtf8Text(c.bytes), c.text) << c.name;
    Value binary;
    // One byte is enough for the length, as all the cases are far below 251 bytes. Both the binary
    // and the text decoder take this same length-prefixed form.
    B lenenc = {std::uint8_t(c.bytes.size())};
    lenenc.insert(lenenc.end(), c.bytes.begin(), c.bytes.end());
    decodeBinaryColumnValue(MysqlColumnType::VAR_STRING, lenenc, 0, 45, false, binary);
    EXPECT_EQ(binary, Value(c.text)) << c.name;
    std::vector<Value> row;
    MysqlPacketDecoder::decodeTextRow(packet(1, lenenc), {column(MysqlColumnType::VAR_STRING, 45)}, row);
    // Stops here if no value was decoded, before row[0] is read.
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0], Value(c.text)) << c.name;
  }
}

}  // namespace
}  // namespace quib
