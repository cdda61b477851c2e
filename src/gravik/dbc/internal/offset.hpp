// Byte offsets of the fields of one format string, computed once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gravik/dbc/field.hpp"

namespace gravik {

class FieldOffsets {
 public:
  // A letter outside the table raises DbcFormatException
  // "Invalid format character: "<c>" at position <i>".
  FieldOffsets(std::string format, DbcFormatDialect dialect = DbcFormatDialect::gravik);

  const std::string& format() const { return format_; }
  DbcFormatDialect dialect() const { return dialect_; }
  std::size_t fieldCount() const { return format_.size(); }
  FieldType type(std::size_t index) const { return types_.at(index); }

  // Offset of field i within a record; FieldIndexOutOfRangeException otherwise.
  std::int64_t operator[](std::int64_t index) const {
    if (index < 0 || index >= static_cast<std::int64_t>(offsets_.size())) throwOutOfRange(index);
    return offsets_[static_cast<std::size_t>(index)];
  }
  // 0 for an empty format.
  std::int64_t recordSize() const;
  // The offsets, one per field (fieldCount() of them).
  const std::int64_t* data() const { return offsets_.data(); }

  bool operator==(const FieldOffsets& other) const { return format_ == other.format_; }
  std::size_t hashCode() const;
  // "FieldOffsets(<format>, dialect: <dialect>, size: <recordSize>)".
  std::string toString() const;

 private:
  [[noreturn]] void throwOutOfRange(std::int64_t index) const;

  std::string format_;
  DbcFormatDialect dialect_;
  std::vector<FieldType> types_;
  std::vector<std::int64_t> offsets_;
};

}  // namespace gravik
