#include "quib/quib_exception.hpp"

namespace quib {
namespace {

std::string describe(const std::string& message, const std::exception_ptr& cause) {
  std::string text = "QuibException: " + message;
  if (!cause) return text;
  try {
    std::rethrow_exception(cause);
  } catch (const std::exception& e) {
    // A driver link's message is often its cause's own text: name it once.
    if (message.find(e.what()) == std::string::npos) text += "\nCaused by: " + std::string(e.what());
  } catch (...) {
    text += "\nCaused by: unknown error";
  }
  return text;
}

}  // namespace

QuibException::QuibException(std::string message, std::exception_ptr cause)
    : std::runtime_error(describe(message, cause)), message_(std::move(message)), cause_(std::move(cause)) {}

}  // namespace quib
