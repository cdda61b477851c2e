#include "gravik/dbc/internal/offset.hpp"

#include <stdexcept>

#include "gravik/dbc/exception.hpp"

namespace gravik {

FieldOffsets::FieldOffsets(std::string format, DbcFormatDialect dialect)
    : format_(std::move(format)), dialect_(dialect) {
  types_.reserve(format_.size());
  for (std::size_t i = 0; i < format_.size(); ++i) {
    try {
      types_.push_back(fieldTypeFromGravikChar(format_[i]));
    } catch (const std::invalid_argument&) {
      throw DbcFormatException("Invalid format character: \"" + std::string(1, format_[i]) + "\" at position " +
                               std::to_string(i));
    }
  }
  offsets_.resize(types_.size());
  for (std::size_t i = 1; i < types_.size(); ++i) offsets_[i] = offsets_[i - 1] + size(types_[i - 1]);
}

std::int64_t FieldOffsets::recordSize() const {
  if (offsets_.empty()) return 0;
  return offsets_.back() + size(types_.back());
}

void FieldOffsets::throwOutOfRange(std::int64_t index) const {
  throw FieldIndexOutOfRangeException(index, static_cast<std::int64_t>(offsets_.size()));
}

std::size_t FieldOffsets::hashCode() const {
  return std::hash<std::string>{}(format_)*31 + static_cast<std::size_t>(dialect_);
}

std::string FieldOffsets::toString() const {
  return "FieldOffsets(" + format_ + ", dialect: " + gravik::toString(dialect_) +
         ", size: " + std::to_string(recordSize()) + ")";
}

}  // namespace gravik
