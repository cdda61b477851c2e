// Synthetic DBC files for every registered definition, written with the
// library's writer: a few records each whose values probe the awkward corners
// (quotes, backslashes, CR/LF, multi-byte UTF-8, the all-ones 32-bit pattern,
// the signed extremes), and the value each column must hold after an import.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "constant/dbc_definition.hpp"
#include "gravik/dbc/writer.hpp"

namespace zelk::test {

inline const std::vector<std::string>& awkwardStrings() {
  static const std::vector<std::string> all = {"",
                                               "plain text",
                                               "it's",
                                               "back\\slash",
                                               "line\r\nfeed",
                                               "多字节 UTF-8 ✓ 𝄞",
                                               "\"double\" %_ wild",
                                               "\x1a ctrl-z",
                                               "tab\there",
                                               "end\\"};
  return all;
}

// The value of field f of record r (0-based) of a file, as given to the writer.
inline gravik::DbcValue syntheticValue(const gravik::Field& field, int r, int seed = 0) {
  const int k = r + field.index + seed;
  switch (field.type) {
    case gravik::FieldType::id:
      return std::int64_t{r + 1 + seed * 1000};
    case gravik::FieldType::string:
      return awkwardStrings()[static_cast<std::size_t>(k) % awkwardStrings().size()];
    case gravik::FieldType::float_: {
      static const double floats[] = {0.1, -2.5, 1e-30, 3.4e38, 123.456, -0.0, 7.0};
      const double value = floats[static_cast<std::size_t>(k) % 7];
      // Nothing added where nothing is to be added: -0.0 + 0 is +0.0.
      return k % 3 == 0 ? value + r : value;
    }
    case gravik::FieldType::uint8:
      return std::int64_t{k % 3 == 0 ? 255 : k % 256};
    default: {
      static const std::int64_t ints[] = {-1, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max(), 0, 42};
      return k % 6 == 5 ? std::int64_t{r * 1000 + field.index} : ints[static_cast<std::size_t>(k) % 5];
    }
  }
}

inline std::vector<gravik::DbcRecordValues> syntheticRecords(const gravik::DbcSchema& schema, int count, int seed = 0) {
  std::vector<gravik::DbcRecordValues> records;
  for (int r = 0; r < count; ++r) {
    gravik::DbcRecordValues values;
    for (const auto& field : schema.fields) values.push_back(syntheticValue(field, r, seed));
    records.push_back(std::move(values));
  }
  return records;
}

// The text the server shows for a value read back (floats as their double).
inline std::string expectedText(const gravik::Field& field, const gravik::DbcValue& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&value)) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", static_cast<double>(static_cast<float>(*d)));
    return buffer;
  }
  (void)field;
  return {};
}

inline void writeSyntheticFile(const std::filesystem::path& dir, const DbcDefinition& definition, int count,
                               int seed = 0) {
  gravik::DbcWriter((dir / definition.fileName()).string(), definition.schema.format)
      .write(syntheticRecords(definition.schema, count, seed));
}

}  // namespace zelk::test
