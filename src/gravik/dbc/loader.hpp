// Reads one DBC file for one format string: checks the header against the
// format, then holds the record bytes and the string block in memory and hands
// out record views. Synchronous; the finished loader is immutable and may be
// read from any thread.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>

#include "gravik/dbc/column.hpp"
#include "gravik/dbc/record.hpp"

namespace gravik {

class DbcLoader {
 public:
  // Loads the whole file. A bad format fails before the file is opened; a file
  // that cannot be opened raises std::filesystem::filesystem_error.
  DbcLoader(std::string path, const std::string& format);

  // The same checks over bytes already in memory; path only names them.
  static DbcLoader fromBytes(std::string path, std::span<const std::uint8_t> file, const std::string& format);

  const std::string& path() const { return data_->path; }
  const DbcHeader& header() const { return data_->header; }
  std::span<const std::uint8_t> recordBytes() const { return data_->recordBytes; }
  const FieldOffsets& offsets() const { return data_->offsets; }
  const StringBlockReader& strings() const { return data_->strings; }

  // Field `field` of every record, read without per-value checks.
  // FieldIndexOutOfRangeException for a bad index, std::out_of_range when T is
  // wider than what is left of the record after the field's offset.
  template <class T>
  DbcColumn<T> column(std::int64_t field) const {
    return DbcColumn<T>(columnStart(field, sizeof(T)), static_cast<std::size_t>(data_->header.recordSize),
                        static_cast<std::size_t>(data_->header.recordCount));
  }
  // The strings of a field declared as a string in the format (the only ones
  // whose offsets were checked); std::invalid_argument for any other field.
  DbcStringColumn stringColumn(std::int64_t field) const;

  // RecordIndexOutOfRangeException outside 0 <= index < recordCount.
  DbcRecord getRecord(std::int64_t index) const;

  class RecordIterator {
   public:
    using value_type = DbcRecord;
    using difference_type = std::ptrdiff_t;
    RecordIterator() = default;
    RecordIterator(const DbcLoader* loader, std::int64_t index) : loader_(loader), index_(index) {}
    DbcRecord operator*() const { return loader_->getRecord(index_); }
    RecordIterator& operator++() {
      ++index_;
      return *this;
    }
    RecordIterator operator++(int) {
      auto copy = *this;
      ++index_;
      return copy;
    }
    bool operator==(const RecordIterator& other) const { return index_ == other.index_; }

   private:
    const DbcLoader* loader_ = nullptr;
    std::int64_t index_ = 0;
  };
  struct Records {
    const DbcLoader* loader;
    RecordIterator begin() const { return {loader, 0}; }
    RecordIterator end() const { return {loader, loader->header().recordCount}; }
  };
  // Every record in file order, each made when reached.
  Records records() const { return {this}; }

  // Gives back the read buffers kept for the next load (after a batch of files).
  static void releaseBuffers();

  // "DbcLoader(<path>, records: <n>, fields: <n>)".
  std::string toString() const;

 private:
  explicit DbcLoader(std::shared_ptr<const internal::LoadedDbc> data) : data_(std::move(data)) {}
  const std::uint8_t* columnStart(std::int64_t field, std::size_t width) const;

  std::shared_ptr<const internal::LoadedDbc> data_;
};

}  // namespace gravik
