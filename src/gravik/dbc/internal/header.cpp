#include "gravik/dbc/internal/header.hpp"

#include "gravik/dbc/exception.hpp"
#include "gravik/dbc/internal/byte_reader.hpp"

namespace gravik {

DbcHeader DbcHeader::fromBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kDbcHeaderSize) {
    throw FileReadException("Header data too short: " + std::to_string(bytes.size()) + " bytes (expected 20)");
  }
  internal::ByteReader reader(bytes.first(kDbcHeaderSize));
  const auto signature = reader.next<std::uint32_t>();
  if (signature != kDbcSignature) throw InvalidSignatureException(signature);
  DbcHeader header;
  header.recordCount = reader.next<std::int32_t>();
  header.fieldCount = reader.next<std::int32_t>();
  header.recordSize = reader.next<std::int32_t>();
  header.stringBlockSize = reader.next<std::int32_t>();
  if (header.fieldCount < 1) throw DbcFormatException("Invalid field count: " + std::to_string(header.fieldCount));
  if (header.recordCount < 0) throw DbcFormatException("Invalid record count: " + std::to_string(header.recordCount));
  if (header.recordSize < 1) throw DbcFormatException("Invalid record size: " + std::to_string(header.recordSize));
  if (header.stringBlockSize < 0) {
    throw DbcFormatException("Invalid string block size: " + std::to_string(header.stringBlockSize));
  }
  return header;
}

std::array<std::uint8_t, kDbcHeaderSize> DbcHeader::toBytes() const {
  std::array<std::uint8_t, kDbcHeaderSize> out{};
  internal::storeLittleEndian<std::uint32_t>(out.data(), kDbcSignature);
  internal::storeLittleEndian<std::int32_t>(out.data() + 4, static_cast<std::int32_t>(recordCount));
  internal::storeLittleEndian<std::int32_t>(out.data() + 8, static_cast<std::int32_t>(fieldCount));
  internal::storeLittleEndian<std::int32_t>(out.data() + 12, static_cast<std::int32_t>(recordSize));
  internal::storeLittleEndian<std::int32_t>(out.data() + 16, static_cast<std::int32_t>(stringBlockSize));
  return out;
}

std::size_t DbcHeader::hashCode() const {
  std::size_t h = 17;
  for (std::int64_t v : {recordCount, fieldCount, recordSize, stringBlockSize}) {
    h = h * 31 + std::hash<std::int64_t>{}(v);
  }
  return h;
}

std::string DbcHeader::toString() const {
  return "DbcHeader(records: " + std::to_string(recordCount) + ", fields: " + std::to_string(fieldCount) +
         ", recordSize: " + std::to_string(recordSize) + ")";
}

}  // namespace gravik
