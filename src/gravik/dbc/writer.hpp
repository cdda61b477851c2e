// Writes one DBC file from records of plain values, one value per field in
// field order. Every value is checked before a byte of content is written; the
// string block is deduplicated. Runs on the caller's thread.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "gravik/dbc/internal/offset.hpp"

namespace gravik {

// null stands for "no value" in fields that ignore theirs (unused, sort).
using DbcValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using DbcRecordValues = std::vector<DbcValue>;

class DbcWriter {
 public:
  // A letter outside the table raises DbcFormatException; no file is touched.
  DbcWriter(std::string path, std::string format);

  const std::string& path() const { return path_; }
  const std::string& format() const { return offsets_.format(); }
  DbcFormatDialect dialect() const { return offsets_.dialect(); }
  const FieldOffsets& offsets() const { return offsets_; }
  std::size_t fieldCount() const { return offsets_.fieldCount(); }

  // Creates or truncates the file, checks every record, then writes header,
  // records and string block. A failed check leaves the file empty; the file is
  // closed on every way out and never deleted. File errors are
  // std::filesystem::filesystem_error.
  void write(const std::vector<DbcRecordValues>& records) const;

  // The bytes write() would put in the file.
  std::vector<std::uint8_t> encode(const std::vector<DbcRecordValues>& records) const;

  // "DbcWriter(<path>, format: <format>, dialect: <dialect>)".
  std::string toString() const;

 private:
  std::string path_;
  FieldOffsets offsets_;
};

}  // namespace gravik
