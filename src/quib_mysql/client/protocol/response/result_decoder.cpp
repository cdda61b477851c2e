/*
 * Decodes result sets, from the column count through the definitions to the rows. Each decoded
 * definition caches how its values are to be read in the text and in the binary protocol, and the
 * row decoders dispatch on those cached kinds, so definitions have to be decoded before rows.
 * Values are appended to the caller's vector as they are read; a number that does not parse is
 * reported with its column name, and bytes left over after the last column fail the row.
 */
#include "quib_mysql/client/protocol/response/result_decoder.hpp"

#include <charconv>

namespace quib {
namespace {

Bytes toBytes(ByteSpan b) { return Bytes(b.begin(), b.end()); }

// The column's name is added by the row decoder that catches this.
[[noreturn]] void badNumber(ByteSpan text) {
  // Bounds the message for a long value; the loop below then shortens the excerpt until it no
  // longer ends inside a multi-byte character.
  std::size_t n = std::min<std::size_t>(text.size(), 64);
  // Shown only as far as it is valid text.
  while (n > 0 && !isValidUtf8(text.data(), n)) --n;
  throw MysqlFormatException("Invalid number '" + std::string(reinterpret_cast<const char*>(text.data()), n) + "'");
}

// A stored value the server let through malformed (an encoded surrogate in
// utf8mb4, a stray byte) must not fail the row, let alone its whole page.
std::string valueText(ByteSpan bytes) { return lossyUtf8Text(bytes); }

// The conversion helpers don't know which column they work for, so the row decoders catch their
// format error and throw it again with the name added.
[[noreturn]] void rethrowInColumn(const MysqlFormatException& e, const MysqlColumnDefinition& column) {
  throw MysqlFormatException(e.message() + " in column " + column.name);
}

// Succeeds only when the entire text is one number in range: "12a" stops early and fails, and so
// does empty text. from_chars ignores the locale, so the decimal separator is a point.
template <typename T>
bool parseWhole(ByteSpan text, T& out) {
  const char* b = reinterpret_cast<const char*>(text.data());
  const char* e = b + text.size();
  auto [p, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && p == e;
}

// Writes v zero-padded to at least width digits; returns the end.
char* pad(char* out, std::uint64_t v, int width) {
  // The largest 64-bit value has 20 digits. They are produced last digit first and then copied out
  // backwards.
  char digits[20];
  int n = 0;
  // Runs at least once, so that 0 still yields a digit; with width 2 it becomes "00".
  do {
    digits[n++] = char('0' + v % 10);
    v /= 10;
  } while (v);
  for (int k = n; k < width; ++k) *out++ = '0';
  while (n) *out++ = digits[--n];
  return out;
}

// hh:mm:ss with the fraction only when there is one; hours may exceed 99.
char* clock(char* out, std::uint64_t hours, unsigned minute, unsigned second, std::uint32_t micro) {
  out = pad(out, hours, 2);
  *out++ = ':';
  out = pad(out, minute, 2);
  *out++ = ':';
  out = pad(out, second, 2);
  // Padding to six digits keeps the fraction's scale: 1500 microseconds are written as ".001500".
  if (micro) {
    *out++ = '.';
    out = pad(out, micro, 6);
  }
  return out;
}

// Reads a length byte and then only the groups of fields that length covers; fields not sent stay
// zero. A DATETIME of length 4 therefore prints its date followed by 00:00:00. The returned count
// includes the length byte.
std::size_t decodeDateTime(int type, ByteReader& r, Value& out) {
  std::size_t start = r.position();
  std::uint8_t len = r.u8();
  bool dateOnly = type == MysqlColumnType::DATE || type == MysqlColumnType::NEWDATE;
  // The server sends a zero date as a bare length byte, which is the one byte consumed here.
  if (len == 0) {
    out = std::string(dateOnly ? "0000-00-00" : "0000-00-00 00:00:00");
    return 1;
  }
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::uint32_t micro = 0;
  if (len >= 4) {
    year = r.u16();
    month = r.u8();
    day = r.u8();
  }
  if (len >= 7) {
    hour = r.u8();
    minute = r.u8();
    second = r.u8();
  }
  if (len >= 11) micro = r.u32();
  // Large enough even for out-of-range fields: a 5-digit year, 3-digit parts and a 10-digit
  // fraction make 36 characters.
  char buf[40];
  char* p = pad(buf, year, 4);
  *p++ = '-';
  p = pad(p, month, 2);
  *p++ = '-';
  p = pad(p, day, 2);
  if (!dateOnly) {
    *p++ = ' ';
    p = clock(p, hour, minute, second, micro);
  }
  out = std::string(buf, p);
  return r.position() - start;
}

std::size_t decodeTime(ByteReader& r, Value& out) {
  std::size_t start = r.position();
  std::uint8_t len = r.u8();
  if (len == 0) {
    out = std::string("00:00:00");
    return 1;
  }
  bool negative = false;
  std::uint64_t days = 0;
  unsigned hour = 0, minute = 0, second = 0;
  std::uint32_t micro = 0;
  // The sign and the day count come before the clock fields, so the shortest non-empty TIME has 8
  // bytes.
  if (len >= 8) {
    negative = r.u8() != 0;
    days = r.u32();
    hour = r.u8();
    minute = r.u8();
    second = r.u8();
  }
  if (len >= 12) micro = r.u32();
  char buf[48];
  char* p = buf;
  if (negative) *p++ = '-';
  // Days are folded into the hours, as the text form of TIME has no day part: 34 days and 22 hours
  // give 34 * 24 + 22 = 838 hours.
  p = clock(p, days * 24 + hour, minute, second, micro);
  out = std::string(buf, p);
  return r.position() - start;
}

void checkConsumed(const ByteReader& r, const char* what) {
  if (!r.atEnd()) throw MysqlProtocolException(std::string("Unexpected trailing bytes in ") + what);
}

}  // namespace

// Needs type, character set and column length to be set first, and must run again if one of them
// changes, since the row decoders read only the cached kinds.
void MysqlColumnDefinition::derive() {
  int code = type.code;
  bool binary = isBinaryCharset();
  // Set before the early return below, because a column read as bytes in text rows still needs its
  // kind for binary rows.
  binaryKind = type.binaryKind();
  // BIT and GEOMETRY hold raw bytes whatever their character set; string and blob types do so only
  // with the binary one.
  if (code == MysqlColumnType::BIT || code == MysqlColumnType::GEOMETRY ||
      (binary && (code == MysqlColumnType::VARCHAR || code == MysqlColumnType::VAR_STRING ||
                  code == MysqlColumnType::STRING || (code >= MysqlColumnType::TINY_BLOB && code <= MysqlColumnType::BLOB)))) {
    textDecode = MysqlTextDecode::bytes;
    return;
  }
  switch (type.getBestMatchKind(columnLength)) {
    case MysqlBestMatch::integer:
      textDecode = MysqlTextDecode::integer;
      break;
    case MysqlBestMatch::floating:
      textDecode = MysqlTextDecode::floating;
      break;
    case MysqlBestMatch::doubleFloat:
      textDecode = MysqlTextDecode::doubleFloat;
      break;
    default:
      textDecode = MysqlTextDecode::text;
  }
}

namespace {

// Up to 18 digits with an optional minus: no overflow possible, so a plain
// loop; anything else goes to from_chars.
bool parseShortInteger(ByteSpan text, std::int64_t& out) {
  const std::uint8_t* p = text.data();
  const std::uint8_t* e = p + text.size();
  bool negative = p != e && *p == '-';
  if (negative) ++p;
  if (p == e || e - p > 18) return false;
  std::uint64_t v = 0;
  for (; p != e; ++p) {
    // The subtraction is unsigned, so characters below '0' wrap to large values and the single
    // comparison rejects them too.
    unsigned d = unsigned(*p) - '0';
    if (d > 9) return false;
    v = v * 10 + d;
  }
  out = negative ? -std::int64_t(v) : std::int64_t(v);
  return true;
}

void convertTextInto(ByteSpan text, const MysqlColumnDefinition& column, Value& out) {
  switch (column.textDecode) {
    case MysqlTextDecode::bytes:
      out.emplace<Bytes>(text.begin(), text.end());
      return;
    case MysqlTextDecode::integer: {
      std::int64_t v;
      // Signed is tried first and the column's unsigned flag plays no part: 9223372036854775807
      // becomes an int64_t, while 9223372036854775808 overflows it and falls through to uint64_t.
      if (parseShortInteger(text, v) || parseWhole(text, v)) {
        out.emplace<std::int64_t>(v);
        return;
      }
      std::uint64_t u;
      if (parseWhole(text, u)) {
        out.emplace<std::uint64_t>(u);
        return;
      }
      badNumber(text);
    }
    case MysqlTextDecode::floating: {
      float f;
      if (!parseWhole(text, f)) badNumber(text);
      out.emplace<float>(f);
      return;
    }
    case MysqlTextDecode::doubleFloat: {
      double d;
      if (!parseWhole(text, d)) badNumber(text);
      out.emplace<double>(d);
      return;
    }
    case MysqlTextDecode::text:
      break;
  }
  // Dates, times and DECIMAL arrive here as well and keep the server's own spelling.
  out.emplace<std::string>(valueText(text));
}

}  // namespace

Value convertTextValue(ByteSpan text, const MysqlColumnDefinition& column) {
  Value v;
  convertTextInto(text, column, v);
  return v;
}

namespace {
std::size_t decodeBinaryByKind(MysqlBinaryKind kind, int typeCode, ByteSpan row, std::size_t offset,
                               std::uint16_t characterSet, bool isUnsigned, Value& out);
}

// For callers that have only a type code: the kind is looked up on each call, where the row
// decoder passes the one cached in the column.
std::size_t decodeBinaryColumnValue(int typeCode, ByteSpan row, std::size_t offset, std::uint16_t characterSet,
                                    bool isUnsigned, Value& out) {
  return decodeBinaryByKind(MysqlColumnType::binaryKindOf(typeCode), typeCode, row, offset, characterSet, isUnsigned,
                            out);
}

namespace {
// Reads one value at offset and returns the bytes it took, which the row decoder adds to its
// position. A wrong count would shift every later column of the row.
std::size_t decodeBinaryByKind(MysqlBinaryKind kind, int typeCode, ByteSpan row, std::size_t offset,
                               std::uint16_t characterSet, bool isUnsigned, Value& out) {
  ByteReader r(row, offset);
  auto signExtend = [&](std::uint64_t v, int bits) -> std::int64_t {
    if (isUnsigned) return static_cast<std::int64_t>(v);
    // Flipping the sign bit and subtracting it extends the sign: for 8 bits, 0xFF becomes 0x7F -
    // 0x80 = -1, while 0x05 becomes 0x85 - 0x80 = 5.
    std::uint64_t sign = std::uint64_t(1) << (bits - 1);
    return static_cast<std::int64_t>((v ^ sign) - sign);
  };
  switch (kind) {
    case MysqlBinaryKind::int8:
      out = signExtend(r.u8(), 8);
      return 1;
    case MysqlBinaryKind::int16:
      // A year is never negative, so it is not sign-extended even when the column lacks the
      // unsigned flag.
      if (typeCode == MysqlColumnType::YEAR) {
        out = std::int64_t(r.u16());
      } else {
        out = signExtend(r.u16(), 16);
      }
      return 2;
    case MysqlBinaryKind::int32:
      out = signExtend(r.u32(), 32);
      return 4;
    case MysqlBinaryKind::int64: {
      std::uint64_t v = r.u64();
      // Only this width needs uint64_t; narrower unsigned values all fit in an int64_t.
      if (isUnsigned) {
        out = v;
      } else {
        out = static_cast<std::int64_t>(v);
      }
      return 8;
    }
    case MysqlBinaryKind::float32: {
      std::uint32_t bits = r.u32();
      float f;
      // Copying the bits reinterprets them as a float without breaking the aliasing rules.
      std::memcpy(&f, &bits, 4);
      out = f;
      return 4;
    }
    case MysqlBinaryKind::float64: {
      std::uint64_t bits = r.u64();
      double d;
      std::memcpy(&d, &bits, 8);
      out = d;
      return 8;
    }
    case MysqlBinaryKind::decimalText:
      // Kept as text, since a conversion to double could round the digits.
      out = valueText(r.lenencBytes());
      return r.position() - offset;
    case MysqlBinaryKind::rawBytes:
      out = toBytes(r.lenencBytes());
      return r.position() - offset;
    case MysqlBinaryKind::string:
      if (characterSet == kBinaryCharset) {
        out = toBytes(r.lenencBytes());
      } else {
        out = valueText(r.lenencBytes());
      }
      return r.position() - offset;
    case MysqlBinaryKind::date:
    case MysqlBinaryKind::dateTime:
      return decodeDateTime(typeCode, r, out);
    case MysqlBinaryKind::time:
      return decodeTime(r, out);
    case MysqlBinaryKind::none:
      break;
  }
  throw MysqlProtocolException("Binary decoding is not implemented for column type " + std::to_string(typeCode));
}
}  // namespace

namespace MysqlPacketDecoder {

MysqlColumnCountResult decodeColumnCount(ByteSpan packet, bool metadataFlag) {
  checkMinLength(packet);
  std::uint8_t type = packet[4];
  // A count of zero columns means there is no result set, so this byte marks an OK packet.
  if (type == 0x00) return decodeOk(packet);
  if (type == 0xFF) return decodeError(packet);
  if (type == 0xFB) throw MysqlProtocolException("COM_QUERY_RESPONSE of type 0xfb is not implemented");
  ByteReader r(packet, 4);
  MysqlColumnCount c;
  c.count = r.lenencInt();
  if (metadataFlag) c.metadataFollows = r.u8() != 0;
  return c;
}

MysqlColumnDefinition decodeColumnDefinition(ByteSpan packet) {
  checkMinLength(packet);
  ByteReader r(packet, 4);
  MysqlColumnDefinition c;
  // The fields have no offsets of their own, so the unused ones must still be read, in wire order,
  // to reach the name.
  for (int i = 0; i < 4; ++i) checkUtf8(r.lenencBytes());  // catalog, schema, table, physical table
  c.name = r.lenencString();
  checkUtf8(r.lenencBytes());  // physical column name
  r.lenencInt();              // length of the fixed fields
  c.characterSet = r.u16();
  c.columnLength = r.u32();
  c.type = MysqlColumnType::create(r.u8());
  c.flags = r.u16();
  r.u8();  // decimals
  r.u16();  // filler
  // Last, because it depends on the fields read above.
  c.derive();
  return c;
}

void decodeTextRow(ByteSpan packet, const std::vector<MysqlColumnDefinition>& columns, std::vector<Value>& out) {
  checkMinLength(packet);
  ByteReader r(packet, 4);
  for (const auto& column : columns) {
    // 0xFB stands for NULL in place of a length. An empty string has length 0 and takes the path
    // below.
    if (r.peek() == 0xFB) {
      r.skip(1);
      out.emplace_back();
      continue;
    }
    ByteSpan text = r.lenencBytes();
    try {
      // The value is appended first and filled in place; if the conversion throws, out keeps it
      // and those of the columns before it.
      convertTextInto(text, column, out.emplace_back());
    } catch (const MysqlFormatException& e) {
      rethrowInColumn(e, column);
    }
  }
  checkConsumed(r, "text row");
}

void decodeBinaryRow(ByteSpan packet, const std::vector<MysqlColumnDefinition>& columns, std::vector<Value>& out) {
  checkMinLength(packet);
  if (packet[4] != 0x00) {
    throw MysqlProtocolException("Can not decode MysqlBinaryRowPacket: packet type is not 0x00");
  }
  std::size_t n = columns.size();
  // Two reserved bits plus one per column, rounded up to bytes: 6 columns need 1 byte, 7 need 2.
  std::size_t bitmapLen = (n + 9) / 8;
  ByteReader r(packet, 5);
  ByteSpan bitmap = r.bytes(bitmapLen);
  std::size_t pos = r.position();
  for (std::size_t i = 0; i < n; ++i) {
    // The first two bits are reserved, so column 0 is bit 2 and column 6 is bit 0 of the second
    // byte.
    std::size_t bit = i + 2;
    if (bitmap[bit / 8] & (1u << (bit % 8))) {
      out.emplace_back();
      continue;
    }
    const auto& c = columns[i];
    out.emplace_back();
    try {
      // NULL columns occupy no bytes, so the position moves only here.
      pos += decodeBinaryByKind(c.binaryKind, c.type.code, packet, pos, c.characterSet, c.isUnsigned(), out.back());
    } catch (const MysqlFormatException& e) {
      rethrowInColumn(e, c);
    }
  }
  if (pos != packet.size()) throw MysqlProtocolException("Unexpected trailing bytes in binary row");
}

}  // namespace MysqlPacketDecoder
}  // namespace quib
