#include "infrastructure/database/mysql_error_util.hpp"

#include <charconv>

#include "quib/quib_exception.hpp"

namespace zelk {

std::optional<int> MysqlErrorUtil::serverErrorCode(std::string_view message) {
  constexpr std::string_view prefix = "MysqlServerException [";
  if (!message.starts_with(prefix)) return std::nullopt;
  message.remove_prefix(prefix.size());
  std::size_t digits = 0;
  while (digits < message.size() && message[digits] >= '0' && message[digits] <= '9') ++digits;
  if (digits == 0 || !message.substr(digits).starts_with("]:")) return std::nullopt;
  int code = 0;
  auto [ptr, ec] = std::from_chars(message.data(), message.data() + digits, code);
  if (ec != std::errc()) return std::nullopt;  // more digits than any code has
  return code;
}

bool MysqlErrorUtil::isDuplicateEntry(const std::exception& error) {
  const auto* link = dynamic_cast<const quib::QuibException*>(&error);
  if (!link) return false;
  if (std::optional<int> code = serverErrorCode(link->message())) return *code == 1062;
  return isDuplicateEntry(link->cause());
}

bool MysqlErrorUtil::isDuplicateEntry(const std::exception_ptr& error) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return isDuplicateEntry(e);
  } catch (...) {
    return false;
  }
}

}  // namespace zelk
