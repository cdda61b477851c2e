// Failures of the general kinds that carry, besides their English text for the
// log, the Chinese sentence the user reads: an argument the user left out (a
// directory not chosen) and a file operation whose path the user must see.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "infrastructure/errors/error_kinds.hpp"
#include "quib/argument_error.hpp"

namespace zelk {

class RefusedArgumentError : public quib::ArgumentError {
 public:
  RefusedArgumentError(std::string name, std::string message, std::string userText,
                       std::optional<std::string> invalidValue = std::nullopt)
      : quib::ArgumentError(std::move(name), std::move(message), std::move(invalidValue)),
        userText_(std::move(userText)) {}
  const std::string& userText() const { return userText_; }

 private:
  std::string userText_;
};

class PathFailureException : public FileSystemException {
 public:
  PathFailureException(const std::string& message, std::string userText)
      : FileSystemException(message), userText_(std::move(userText)) {}
  const std::string& userText() const { return userText_; }

 private:
  std::string userText_;
};

}  // namespace zelk
