// Every failure that leaves the driver. what() is "QuibException: <message>",
// and, with a cause the message does not already quote, a line break,
// "Caused by: " and the cause's text.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace quib {

class QuibException : public std::runtime_error {
 public:
  explicit QuibException(std::string message, std::exception_ptr cause = nullptr);

  const std::string& message() const { return message_; }
  const std::exception_ptr& cause() const { return cause_; }

 private:
  std::string message_;
  std::exception_ptr cause_;
};

}  // namespace quib
