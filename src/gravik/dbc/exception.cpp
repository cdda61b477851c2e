#include "gravik/dbc/exception.hpp"

#include <cstdio>

namespace gravik {

DbcException::DbcException(const char* typeName, std::string message)
    : std::runtime_error(std::string(typeName) + ": " + message), message_(std::move(message)) {}

namespace {

std::string signatureText(std::uint32_t signature) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(signature));
  return "Invalid signature: 0x" + std::string(hex);
}

}  // namespace

InvalidSignatureException::InvalidSignatureException(std::uint32_t signature)
    : DbcException("InvalidSignatureException", signatureText(signature)) {}

FieldIndexOutOfRangeException::FieldIndexOutOfRangeException(std::int64_t index, std::int64_t fieldCount)
    : DbcException("FieldIndexOutOfRangeException", "Field index " + std::to_string(index) + " out of range for " +
                                                        std::to_string(fieldCount) + " fields") {}

RecordIndexOutOfRangeException::RecordIndexOutOfRangeException(std::int64_t index, std::int64_t recordCount)
    : DbcException("RecordIndexOutOfRangeException", "Record index " + std::to_string(index) + " out of range for " +
                                                         std::to_string(recordCount) + " records") {}

StringOffsetOutOfRangeException::StringOffsetOutOfRangeException(std::int64_t offset, std::int64_t blockSize)
    : DbcException("StringOffsetOutOfRangeException", "String offset " + std::to_string(offset) +
                                                          " out of range for string block size " +
                                                          std::to_string(blockSize)) {}

Utf8DecodeException::Utf8DecodeException(std::int64_t offset)
    : std::runtime_error("Malformed UTF-8 in string block at byte " + std::to_string(offset)) {}

}  // namespace gravik
