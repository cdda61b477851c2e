// Several fields of one value type, read record after record without checks,
// for callers that want every field of each record (a full decode, rows for a
// table). Adjacent fields are read as one run, so a record's values come in a
// tight loop instead of one column view per value. Valid while the loader is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "gravik/dbc/column.hpp"
#include "gravik/dbc/loader.hpp"

namespace gravik {

namespace internal {

// Fields laid out back to back in the record, `width` bytes each.
struct FieldRun {
  std::size_t at;     // byte offset of the first field in the record
  std::size_t count;  // fields in the run
};

inline std::vector<FieldRun> fieldRuns(const DbcLoader& loader, std::span<const std::int64_t> fields,
                                       std::size_t width) {
  std::vector<FieldRun> runs;
  for (const std::int64_t field : fields) {
    const auto at = static_cast<std::size_t>(loader.offsets()[field]);
    if (!runs.empty() && runs.back().at + width * runs.back().count == at) {
      ++runs.back().count;
    } else {
      runs.push_back({at, 1});
    }
  }
  return runs;
}

}  // namespace internal

// T as for DbcColumn. Each field is checked as loader.column<T>(field) does.
template <class T>
class DbcColumnGroup {
 public:
  DbcColumnGroup(const DbcLoader& loader, std::span<const std::int64_t> fields)
      : records_(loader.recordBytes().data()),
        stride_(static_cast<std::size_t>(loader.header().recordSize)),
        recordCount_(static_cast<std::size_t>(loader.header().recordCount)),
        fieldCount_(fields.size()) {
    for (const std::int64_t field : fields) loader.column<T>(field);  // throws for a bad field
    runs_ = internal::fieldRuns(loader, fields, sizeof(T));
  }

  std::size_t fieldCount() const { return fieldCount_; }
  std::size_t recordCount() const { return recordCount_; }

  // f(value) for every field of the group in record `record` (below
  // recordCount()), in the order the fields were given.
  template <class F>
  void forEach(std::size_t record, F&& f) const {
    const std::uint8_t* bytes = records_ + record * stride_;
    for (const internal::FieldRun& run : runs_) {
      const std::uint8_t* p = bytes + run.at;
      std::size_t k = 0;
      // Four at a time: the loop's own work is then small beside f's.
      for (; k + 4 <= run.count; k += 4, p += 4 * sizeof(T)) {
        f(internal::loadLittleEndian<T>(p));
        f(internal::loadLittleEndian<T>(p + sizeof(T)));
        f(internal::loadLittleEndian<T>(p + 2 * sizeof(T)));
        f(internal::loadLittleEndian<T>(p + 3 * sizeof(T)));
      }
      for (; k < run.count; ++k, p += sizeof(T)) f(internal::loadLittleEndian<T>(p));
    }
  }

 private:
  const std::uint8_t* records_;
  std::size_t stride_;
  std::size_t recordCount_;
  std::size_t fieldCount_;
  std::vector<internal::FieldRun> runs_;
};

// String fields (each checked as loader.stringColumn(field) does).
class DbcStringColumnGroup {
 public:
  DbcStringColumnGroup(const DbcLoader& loader, std::span<const std::int64_t> fields)
      : offsets_(loader, fields), strings_(loader.recordBytes().data(), 0, 0, loader.strings()) {
    for (const std::int64_t field : fields) loader.stringColumn(field);  // throws for a non-string field
  }

  std::size_t fieldCount() const { return offsets_.fieldCount(); }
  std::size_t recordCount() const { return offsets_.recordCount(); }

  template <class F>
  void forEach(std::size_t record, F&& f) const {
    offsets_.forEach(record, [&](std::uint32_t offset) { f(strings_.at(offset)); });
  }

 private:
  DbcColumnGroup<std::uint32_t> offsets_;
  DbcStringColumn strings_;
};

}  // namespace gravik
