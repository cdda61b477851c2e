/*
 * Raises the exceptions for failed field reads; the getters in the header make the comparisons and
 * call in here only when one fails.
 */
#include "gravik/dbc/record.hpp"

#include "gravik/dbc/exception.hpp"

namespace gravik {

void DbcRecord::throwPastEnd(std::int64_t field, std::size_t width) const {
  throw std::out_of_range("read of " + std::to_string(width) + " bytes at field " + std::to_string(field) +
                          " runs past the end of a " + std::to_string(size_) + "-byte record");
}

void DbcRecord::throwFieldIndex(std::int64_t field) const { throw FieldIndexOutOfRangeException(field, fieldCount_); }

}  // namespace gravik
