// An invalid argument with the name of the argument and, where it helps, the
// rejected value. what() is "Invalid argument (<name>): <message>" followed by
// ": <value>" when a value is given.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace quib {

class ArgumentError : public std::invalid_argument {
 public:
  ArgumentError(std::string name, std::string message, std::optional<std::string> invalidValue = std::nullopt)
      : std::invalid_argument(describe(name, message, invalidValue)),
        name_(std::move(name)),
        message_(std::move(message)),
        invalidValue_(std::move(invalidValue)) {}

  const std::string& name() const { return name_; }
  const std::string& message() const { return message_; }
  const std::optional<std::string>& invalidValue() const { return invalidValue_; }

 private:
  static std::string describe(const std::string& name, const std::string& message,
                              const std::optional<std::string>& value) {
    std::string text = "Invalid argument (" + name + "): " + message;
    if (value) text += ": " + *value;
    return text;
  }

  std::string name_;
  std::string message_;
  std::optional<std::string> invalidValue_;
};

}  // namespace quib
