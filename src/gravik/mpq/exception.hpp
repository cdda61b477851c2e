// Failures of the MPQ reader and its decompressors. what() is the message
// alone; toString() gives "<class name>: <message>". Messages are Chinese.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace gravik {

class MpqException : public std::runtime_error {
 public:
  explicit MpqException(const std::string& message) : std::runtime_error(message) {}

  std::string_view message() const noexcept { return what(); }
  virtual std::string_view typeName() const noexcept { return "MpqException"; }
  std::string toString() const;
};

#define GRAVIK_MPQ_EXCEPTION(Name)                                              \
  class Name : public MpqException {                                            \
   public:                                                                      \
    using MpqException::MpqException;                                           \
    std::string_view typeName() const noexcept override { return #Name; }       \
  };

// The archive can't be opened or has no valid header.
GRAVIK_MPQ_EXCEPTION(MpqOpenException)
// Damaged tables or file data.
GRAVIK_MPQ_EXCEPTION(MpqCorruptException)
// The name is absent, deleted, or a deletion marker.
GRAVIK_MPQ_EXCEPTION(MpqFileNotFoundException)
// A kind of file the reader does not handle.
GRAVIK_MPQ_EXCEPTION(MpqReadException)
// Raised by the decompressors.
GRAVIK_MPQ_EXCEPTION(MpqCompressionException)

#undef GRAVIK_MPQ_EXCEPTION

}  // namespace gravik
