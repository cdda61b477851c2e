// Fuzz target of the DBC reader: the first byte picks a format, the rest is
// the file. Every record is decoded with the getter of its field's type, and
// again through the column views.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

#include "gravik/dbc/exception.hpp"
#include "gravik/dbc/loader.hpp"
#include "gravik/definition/schemas.hpp"

namespace {

// Maps every byte to a format. With six fixed strings, 0 to 5 pick one of them, 6 picks the first
// schema, and higher values wrap round the schema list by the modulo.
const std::string& pickFormat(std::uint8_t selector) {
  static const std::string fixed[] = {"n", "ns", "nB", "nbhHqQ", "nxXsfBbhHiuqQdl", "nsiiiii"};
  const auto& schemas = gravik::definition::allSchemas();
  const std::size_t n = sizeof fixed / sizeof fixed[0];
  if (selector < n) return fixed[selector];
  return schemas[(selector - n) % schemas.size()]->format;
}

// Catches inside the field loop, so a refused field does not stop the reading of those after it.
// The sum only gives each read value a use.
std::uint64_t decodeAll(const gravik::DbcLoader& loader) {
  std::uint64_t sum = 0;
  const auto& offsets = loader.offsets();
  for (const gravik::DbcRecord& r : loader.records()) {
    for (std::size_t f = 0; f < offsets.fieldCount(); ++f) {
      const auto i = static_cast<std::int64_t>(f);
      try {
        switch (offsets.type(f)) {
          case gravik::FieldType::string:
            sum += r.getString(i).size();
            break;
          case gravik::FieldType::float_:
            sum += static_cast<std::uint64_t>(r.getFloat(i) != 0);
            break;
          case gravik::FieldType::int8:
            sum += static_cast<std::uint64_t>(r.getInt8(i));
            break;
          case gravik::FieldType::uint8:
            sum += r.getUint8(i);
            break;
          case gravik::FieldType::int16:
          case gravik::FieldType::uint16:
            sum += static_cast<std::uint64_t>(r.getInt16(i));
            break;
          case gravik::FieldType::int64:
          case gravik::FieldType::uint64:
            sum += static_cast<std::uint64_t>(r.getInt64(i));
            break;
          // Takes the remaining letters with a 4-byte read. For a 1-byte unused field at the end
          // of the record that reaches too far, which is the std::out_of_range caught below.
          default:
            sum += r.getUint(i);
            break;
        }
      } catch (const gravik::StringOffsetOutOfRangeException&) {
      } catch (const std::out_of_range&) {
      }
    }
  }
  return sum;
}

// The unchecked column views over the same file: they rely on the checks the
// loader made at open, so every string offset must land inside the block.
std::uint64_t decodeColumns(const gravik::DbcLoader& loader) {
  std::uint64_t sum = 0;
  const auto& offsets = loader.offsets();
  for (std::size_t f = 0; f < offsets.fieldCount(); ++f) {
    const auto i = static_cast<std::int64_t>(f);
    if (offsets.type(f) == gravik::FieldType::string) {
      const auto column = loader.stringColumn(i);
      for (std::size_t r = 0; r < column.size(); ++r) sum += column[r].size();
    } else if (gravik::size(offsets.type(f)) >= 4) {
      // Fields of 8 bytes come here too and give just their first four bytes.
      const auto column = loader.column<std::uint32_t>(i);
      for (std::size_t r = 0; r < column.size(); ++r) sum += column[r];
    } else {
      // For 2-byte fields this reads the first byte alone.
      const auto column = loader.column<std::uint8_t>(i);
      for (std::size_t r = 0; r < column.size(); ++r) sum += column[r];
    }
  }
  return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without a first byte there is no selector to read, and size - 1 below would wrap round.
  if (size == 0) return 0;
  const std::string& format = pickFormat(data[0]);
  try {
    // The selector is cut off, so an input of one byte tests an empty file.
    const auto loader = gravik::DbcLoader::fromBytes("fuzz.dbc", {data + 1, size - 1}, format);
    // The volatile write keeps the compiler from dropping the decoding as unused. Only the
    // reader's own refusals are caught below; another exception escapes and ends the run as a
    // finding.
    volatile std::uint64_t sink = decodeAll(loader) + decodeColumns(loader);
    (void)sink;
  } catch (const gravik::DbcException&) {
  } catch (const gravik::Utf8DecodeException&) {
  }
  return 0;
}
