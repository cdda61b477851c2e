/*
 * Encodes rows of values as a DBC file: header, fixed-size records, string block. It goes over the
 * rows twice: the first pass checks the values and assigns string offsets, the second encodes them
 * and relies on those checks. Both passes must visit the string fields in the same order, because
 * the offsets travel between them as a plain list. The bytes leave through a sink, so writing to
 * disk and encoding to memory share one path.
 */
#include "gravik/dbc/writer.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

#include "gravik/dbc/exception.hpp"
#include "gravik/dbc/internal/byte_reader.hpp"
#include "gravik/dbc/internal/header.hpp"
#include "gravik/dbc/internal/string_block_writer.hpp"

namespace gravik {
namespace {

std::string where(std::size_t record, std::size_t field) {
  return "Record " + std::to_string(record) + ", field " + std::to_string(field) + ": ";
}

// Inclusive limits of an integer field, held as std::int64_t like the values compared with them.
struct IntRange {
  std::int64_t min;
  std::int64_t max;
  const char* name;
};

IntRange intRange(FieldType type) {
  switch (type) {
    case FieldType::int8:
      return {-128, 127, "int8"};
    case FieldType::uint8:
      return {0, 255, "uint8"};
    case FieldType::int16:
      return {-32768, 32767, "int16"};
    case FieldType::uint16:
      return {0, 65535, "uint16"};
    case FieldType::uint32:
      return {0, 4294967295LL, "uint32"};
    case FieldType::int64:
      return {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), "int64"};
    case FieldType::uint64:
      // Integers are accepted only as std::int64_t, so 2^63 and above cannot arrive here.
      return {0, std::numeric_limits<std::int64_t>::max(), "uint64"};
    default:
      return {-2147483648LL, 2147483647LL, "int32"};  // int32 and id
  }
}

// Throws WriteException unless the value suits the field. encodeRecord depends on this: its
// std::get calls need the right alternative, and its narrowing casts need the range.
void validateField(std::size_t i, std::size_t j, FieldType type, const DbcValue& value) {
  switch (type) {
    case FieldType::unused:
    case FieldType::unusedByte:
    case FieldType::sort:
      // Any value passes, since encodeRecord never looks at it.
      return;
    case FieldType::string:
      if (!std::holds_alternative<std::string>(value)) throw WriteException(where(i, j) + "expected String");
      // The reader ends a string at its first NUL, so such a value would not read back.
      if (std::get<std::string>(value).find('\0') != std::string::npos) {
        throw WriteException(where(i, j) + "string contains a NUL character");
      }
      return;
    case FieldType::float_:
      // An integer is accepted too and converted when encoded; a bool is not.
      if (!std::holds_alternative<std::int64_t>(value) && !std::holds_alternative<double>(value)) {
        throw WriteException(where(i, j) + "expected num");
      }
      return;
    case FieldType::boolean:
      if (!std::holds_alternative<bool>(value)) throw WriteException(where(i, j) + "expected bool");
      return;
    default: {
      const auto* v = std::get_if<std::int64_t>(&value);
      // Nothing is converted: a double 3.0 is refused even though it is a whole number.
      if (!v) throw WriteException(where(i, j) + "expected int");
      const IntRange range = intRange(type);
      // For int8, 127 passes and 128 throws.
      if (*v < range.min || *v > range.max) throw WriteException(where(i, j) + range.name + " out of range");
    }
  }
}

// stringOffsets: the offsets of this record's string fields, in field order,
// as the collection pass found them.
void encodeRecord(const FieldOffsets& offsets, const DbcRecordValues& values, const std::uint32_t*& stringOffsets,
                  std::uint8_t* out) {
  for (std::size_t j = 0; j < values.size(); ++j) {
    std::uint8_t* at = out + offsets[static_cast<std::int64_t>(j)];
    const DbcValue& value = values[j];
    switch (offsets.type(j)) {
      case FieldType::unused:
      case FieldType::unusedByte:
      case FieldType::sort:
        // Writes nothing, so the bytes stay at the zeros emit() filled in.
        break;
      case FieldType::string:
        // The pointer is passed by reference, so this step carries over to the next record: with
        // two string fields per record, record 1 begins at the third offset.
        internal::storeLittleEndian<std::uint32_t>(at, *stringOffsets++);
        break;
      case FieldType::float_: {
        const double d = std::holds_alternative<double>(value) ? std::get<double>(value)
                                                               : static_cast<double>(std::get<std::int64_t>(value));
        // Precision can be lost here: 16777217 is stored as 16777216.
        internal::storeLittleEndian<float>(at, static_cast<float>(d));
        break;
      }
      case FieldType::boolean:
        // A bool takes four bytes in the record, not one.
        internal::storeLittleEndian<std::uint32_t>(at, std::get<bool>(value) ? 1u : 0u);
        break;
      case FieldType::int8:
      case FieldType::uint8:
        *at = static_cast<std::uint8_t>(std::get<std::int64_t>(value));
        break;
      case FieldType::int16:
      case FieldType::uint16:
        // Negative values keep their two's complement bits: -2 becomes 0xFFFE, stored as FE FF.
        internal::storeLittleEndian<std::uint16_t>(at, static_cast<std::uint16_t>(std::get<std::int64_t>(value)));
        break;
      case FieldType::int64:
      case FieldType::uint64:
        // One signed store serves both types, as a checked uint64 value is never negative and has
        // the same bits either way.
        internal::storeLittleEndian<std::int64_t>(at, std::get<std::int64_t>(value));
        break;
      default:  // int32, uint32, id: the low 32 bits
        internal::storeLittleEndian<std::uint32_t>(at, static_cast<std::uint32_t>(std::get<std::int64_t>(value)));
        break;
    }
  }
}

// Checks every value and collects the strings in record order, field order;
// stringOffsets gets each string field's offset in that order.
StringBlockWriter collectStrings(const FieldOffsets& offsets, const std::vector<DbcRecordValues>& records,
                                 std::vector<std::uint32_t>& stringOffsets) {
  StringBlockWriter strings;
  const std::size_t fieldCount = offsets.fieldCount();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& values = records[i];
    // Must come before the inner loop, which indexes values by the format's field count;
    // encodeRecord later loops over values.size() and needs the two to agree.
    if (values.size() != fieldCount) {
      throw DbcFormatException("Record " + std::to_string(i) + ": expected " + std::to_string(fieldCount) +
                               " fields, got " + std::to_string(values.size()));
    }
    for (std::size_t j = 0; j < fieldCount; ++j) {
      const FieldType type = offsets.type(j);
      validateField(i, j, type, values[j]);
      // Adds one entry per string field, repeats and "" included, to stay in step with
      // encodeRecord: "a", "", "a" gives 1, 0, 1.
      if (type == FieldType::string) stringOffsets.push_back(strings.add(std::get<std::string>(values[j])));
    }
  }
  // size() counts in 64 bits, so it shows the true total even if add() has cut an offset to 32
  // bits; throwing here keeps such offsets from being written.
  if (strings.size() > std::numeric_limits<std::int32_t>::max()) {
    throw WriteException("string block of " + std::to_string(strings.size()) + " bytes is too large");
  }
  // order_ points at keys inside the map's nodes, which survive a move, so the collector has to be
  // handed on by move or in place, not by copy.
  return strings;
}

// Passes the file to sink piece by piece, front to back. Collecting the strings comes first
// because the header needs the block's size, and it also means that a bad value throws before sink
// is called.
template <class Sink>
void emit(const FieldOffsets& offsets, const std::vector<DbcRecordValues>& records, Sink&& sink) {
  std::vector<std::uint32_t> stringOffsets;
  StringBlockWriter strings = collectStrings(offsets, records, stringOffsets);
  const std::vector<std::uint8_t> block = strings.build();
  DbcHeader header;
  header.recordCount = static_cast<std::int64_t>(records.size());
  header.fieldCount = static_cast<std::int64_t>(offsets.fieldCount());
  header.recordSize = offsets.recordSize();
  // At least 1: without any strings the block is a lone NUL.
  header.stringBlockSize = static_cast<std::int64_t>(block.size());
  const auto head = header.toBytes();
  sink(head.data(), head.size());
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(header.recordSize));
  const std::uint32_t* nextString = stringOffsets.data();
  for (const auto& values : records) {
    std::fill(buffer.begin(), buffer.end(), 0);
    encodeRecord(offsets, values, nextString, buffer.data());
    sink(buffer.data(), buffer.size());
  }
  sink(block.data(), block.size());
}

}  // namespace

DbcWriter::DbcWriter(std::string path, std::string format) : path_(std::move(path)), offsets_(std::move(format)) {}

void DbcWriter::write(const std::vector<DbcRecordValues>& records) const {
  std::FILE* file = std::fopen(path_.c_str(), "wb");
  if (!file) {
    throw std::filesystem::filesystem_error("cannot open DBC file for writing", path_,
                                            std::error_code(errno, std::system_category()));
  }
  try {
    emit(offsets_, records, [&](const std::uint8_t* data, std::size_t size) {
      if (size != 0 && std::fwrite(data, 1, size, file) != size) {
        throw std::filesystem::filesystem_error("cannot write DBC file", path_,
                                                std::error_code(errno, std::system_category()));
      }
    });
  } catch (...) {
    // The FILE is a bare pointer, so it has to be closed by hand before the exception travels on.
    // The result of this close is ignored, which leaves the first error as the one reported.
    std::fclose(file);
    throw;
  }
  // Buffered bytes may be flushed only now, so a full disk can first show up here, after every
  // fwrite has succeeded.
  if (std::fclose(file) != 0) {
    throw std::filesystem::filesystem_error("cannot close DBC file", path_,
                                            std::error_code(errno, std::system_category()));
  }
}

// Produces the same pieces in the same order as write(), appended to a vector; path_ is not used.
std::vector<std::uint8_t> DbcWriter::encode(const std::vector<DbcRecordValues>& records) const {
  std::vector<std::uint8_t> out;
  emit(offsets_, records,
       [&](const std::uint8_t* data, std::size_t size) { out.insert(out.end(), data, data + size); });
  return out;
}

std::string DbcWriter::toString() const {
  return "DbcWriter(" + path_ + ", format: " + offsets_.format() + ", dialect: " + gravik::toString(dialect()) + ")";
}

}  // namespace gravik
