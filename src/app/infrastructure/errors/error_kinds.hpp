// The general error kinds that zelkErrorMessage() tells apart besides the
// application's own family: a broken internal state, text that does not parse,
// and a failed file operation. Argument errors are std::invalid_argument and
// the other std::logic_error kinds about arguments (out_of_range, length_error,
// domain_error).
#pragma once

#include <stdexcept>
#include <string>

namespace zelk {

// An operation called in a state that does not allow it.
class StateError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Text that could not be parsed (numbers, configuration, manifests).
class FormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file or directory operation that failed (read, write, rename, delete).
class FileSystemException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zelk
