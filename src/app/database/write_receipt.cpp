#include "database/write_receipt.hpp"

#include "database/server_write_receipt.hpp"

#include <array>
#include <cctype>
#include <random>
#include <variant>

#include "database/database.hpp"
#include "database/server_session.hpp"
#include "quib/quib_exception.hpp"

namespace zelk {
namespace {

bool stored(const std::string& token) {
  const auto rows = Database::instance().quib().select(
      "SELECT COUNT(*) AS n FROM zelk.write_receipts WHERE token = ?", {token});
  return !rows.empty() && isPositiveCount(rows.front()["n"]);
}

// Reads one identifier, quoted or bare, from the front of `rest`.
std::optional<std::string> identifier(std::string_view& rest) {
  std::string out;
  if (!rest.empty() && rest.front() == '`') {
    std::size_t i = 1;
    for (; i < rest.size(); ++i) {
      if (rest[i] != '`') {
        out += rest[i];
      } else if (i + 1 < rest.size() && rest[i + 1] == '`') {
        out += '`';
        ++i;
      } else {
        break;
      }
    }
    if (i >= rest.size() || out.empty()) return std::nullopt;
    rest.remove_prefix(i + 1);
    return out;
  }
  std::size_t i = 0;
  while (i < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[i])) || rest[i] == '_' || rest[i] == '$')) ++i;
  if (i == 0) return std::nullopt;
  out.assign(rest.substr(0, i));
  rest.remove_prefix(i);
  return out;
}

bool startsWithWord(std::string_view& rest, std::string_view word) {
  if (rest.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(rest[i])) != word[i]) return false;
  }
  if (rest.size() > word.size() && !std::isspace(static_cast<unsigned char>(rest[word.size()]))) return false;
  rest.remove_prefix(word.size());
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
  return true;
}

std::shared_ptr<WriteReceipt> receiptIn(const std::exception& error) {
  if (const auto* unknown = dynamic_cast<const WriteOutcomeUnknownException*>(&error)) return unknown->receipt();
  const auto* link = dynamic_cast<const quib::QuibException*>(&error);
  if (!link || !link->cause()) return nullptr;
  try {
    std::rethrow_exception(link->cause());
  } catch (const std::exception& inner) {
    return receiptIn(inner);
  } catch (...) {
  }
  return nullptr;
}

}  // namespace

std::optional<WrittenTable> writtenTable(std::string_view sql) {
  while (!sql.empty() && std::isspace(static_cast<unsigned char>(sql.front()))) sql.remove_prefix(1);
  if (startsWithWord(sql, "insert") || startsWithWord(sql, "replace")) {
    startsWithWord(sql, "ignore");
    if (!startsWithWord(sql, "into")) return std::nullopt;
  } else if (startsWithWord(sql, "update")) {
    startsWithWord(sql, "ignore");
  } else if (!(startsWithWord(sql, "delete") && startsWithWord(sql, "from"))) {
    return std::nullopt;
  }
  auto first = identifier(sql);
  if (!first) return std::nullopt;
  if (!sql.empty() && sql.front() == '.') {
    sql.remove_prefix(1);
    auto second = identifier(sql);
    if (!second) return std::nullopt;
    return WrittenTable{*first, *second};
  }
  return WrittenTable{std::string(), *first};
}

bool isPositiveCount(const quib::Value& n) {
  if (const auto* count = std::get_if<std::int64_t>(&n)) return *count > 0;
  if (const auto* count = std::get_if<std::uint64_t>(&n)) return *count > 0;
  return false;
}

std::optional<bool> ServerWriteReceipt::look(bool end) {
  std::lock_guard lock(mu_);
  if (landed_) return landed_;
  const auto age = std::chrono::steady_clock::now() - begun_;
  if (session_ == 0) {
    // Nothing tells when that session goes: only a stored token, or rows that
    // cannot roll back, are final.
    if (keptRows_ || stored(token_)) landed_ = true;
    return landed_;
  }
  if (end) server_session::end(session_, age);
  if (server_session::runs(session_, age)) return std::nullopt;
  // Rows of a table that cannot roll back stay even when the COMMIT never came:
  // the next save must update them, never store them again.
  landed_ = keptRows_ || stored(token_);
  return landed_;
}

std::shared_ptr<WriteReceipt> writeReceiptOf(const std::exception_ptr& failure) {
  if (!failure) return nullptr;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return receiptIn(e);
  } catch (...) {
  }
  return nullptr;
}

std::string newReceiptToken() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device source;
  std::string token;
  token.reserve(32);
  for (int i = 0; i < 4; ++i) {
    const std::uint32_t bits = source();
    for (int j = 0; j < 8; ++j) token += kHex[(bits >> (j * 4)) & 0xF];
  }
  return token;
}

}  // namespace zelk
