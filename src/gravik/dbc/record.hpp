// A view of one record of a loaded DBC file. It shares the loader's data, so it
// stays valid while it is held. Getters read by field index, little-endian,
// whatever the field's declared type: the caller picks the getter.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "gravik/dbc/internal/byte_reader.hpp"
#include "gravik/dbc/internal/header.hpp"
#include "gravik/dbc/internal/offset.hpp"
#include "gravik/dbc/internal/string_block_reader.hpp"

namespace gravik {

namespace internal {
// What a loader owns; records share it.
struct LoadedDbc {
  std::string path;
  DbcHeader header;
  ByteBuffer recordBytes;
  FieldOffsets offsets;
  StringBlockReader strings;
};
}  // namespace internal

class DbcRecord {
 public:
  DbcRecord(std::shared_ptr<const internal::LoadedDbc> data, std::int64_t index)
      : data_(std::move(data)),
        index_(index),
        bytes_(data_->recordBytes.data() + index * data_->header.recordSize),
        size_(static_cast<std::size_t>(data_->header.recordSize)),
        offsets_(data_->offsets.data()),
        fieldCount_(static_cast<std::int64_t>(data_->offsets.fieldCount())) {}

  std::int64_t index() const { return index_; }
  std::span<const std::uint8_t> bytes() const { return {bytes_, size_}; }
  const FieldOffsets& offsets() const { return data_->offsets; }
  const StringBlockReader& strings() const { return data_->strings; }

  std::uint8_t getUint8(std::int64_t field) const { return read<std::uint8_t>(field); }
  std::int8_t getInt8(std::int64_t field) const { return read<std::int8_t>(field); }
  std::int16_t getInt16(std::int64_t field) const { return read<std::int16_t>(field); }
  std::int32_t getInt(std::int64_t field) const { return read<std::int32_t>(field); }
  std::uint32_t getUint(std::int64_t field) const { return read<std::uint32_t>(field); }
  std::int64_t getInt64(std::int64_t field) const { return read<std::int64_t>(field); }
  double getFloat(std::int64_t field) const { return read<float>(field); }
  // The view lives as long as this record or its loader.
  std::string_view getString(std::int64_t field) const { return data_->strings.read(read<std::uint32_t>(field)); }

 private:
  template <class T>
  T read(std::int64_t field) const {
    if (field < 0 || field >= fieldCount_) throwFieldIndex(field);
    const auto offset = static_cast<std::size_t>(offsets_[field]);
    if (offset + sizeof(T) > size_) throwPastEnd(field, sizeof(T));
    return internal::loadLittleEndian<T>(bytes_ + offset);
  }
  [[noreturn]] void throwPastEnd(std::int64_t field, std::size_t width) const;
  [[noreturn]] void throwFieldIndex(std::int64_t field) const;

  std::shared_ptr<const internal::LoadedDbc> data_;
  std::int64_t index_;
  const std::uint8_t* bytes_;
  std::size_t size_;
  const std::int64_t* offsets_;  // cached from the shared offsets: getters are hot
  std::int64_t fieldCount_;
};

}  // namespace gravik
