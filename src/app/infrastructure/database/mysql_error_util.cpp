#include "infrastructure/database/mysql_error_util.hpp"

#include <algorithm>
#include <array>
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

std::optional<MysqlErrorUtil::RefusedValue> MysqlErrorUtil::refusedValue(const std::exception& error) {
  constexpr std::array kRefusedCodes{1264, 1265, 1366, 1406};
  const auto* link = dynamic_cast<const quib::QuibException*>(&error);
  if (!link) return std::nullopt;
  if (std::optional<int> code = serverErrorCode(link->message())) {
    if (std::find(kRefusedCodes.begin(), kRefusedCodes.end(), *code) == kRefusedCodes.end()) return std::nullopt;
    return RefusedValue{.code = *code, .column = refusedColumn(link->message())};
  }
  if (!link->cause()) return std::nullopt;
  try {
    std::rethrow_exception(link->cause());
  } catch (const std::exception& inner) {
    return refusedValue(inner);
  } catch (...) {
    return std::nullopt;
  }
}

std::string MysqlErrorUtil::refusedColumn(std::string_view message) {
  constexpr std::string_view marker = "for column ";
  const auto at = message.find(marker);
  if (at == std::string_view::npos) return {};
  std::string_view rest = message.substr(at + marker.size());
  if (rest.empty()) return {};
  const char quote = rest.front();
  if (quote != '\'' && quote != '`') return {};
  // `db`.`table`.`name`: each part quoted, the last one is the column.
  std::string column;
  while (!rest.empty() && rest.front() == quote) {
    const auto close = rest.find(quote, 1);
    if (close == std::string_view::npos) return {};
    column = std::string(rest.substr(1, close - 1));
    rest.remove_prefix(close + 1);
    if (!rest.starts_with('.')) break;
    rest.remove_prefix(1);
  }
  return column;
}

}  // namespace zelk
