#include "database/write_receipt.hpp"

#include <array>
#include <random>
#include <variant>

#include "database/database.hpp"
#include "database/server_session.hpp"
#include "quib/quib_exception.hpp"

namespace zelk {
namespace {

bool isPositive(const quib::Value& n) {
  if (const auto* count = std::get_if<std::int64_t>(&n)) return *count > 0;
  if (const auto* count = std::get_if<std::uint64_t>(&n)) return *count > 0;
  return false;
}

bool stored(const std::string& token) {
  const auto rows = Database::instance().quib().select(
      "SELECT COUNT(*) AS n FROM zelk.write_receipts WHERE token = ?", {token});
  return !rows.empty() && isPositive(rows.front()["n"]);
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

std::optional<bool> ServerWriteReceipt::look(bool end) {
  std::lock_guard lock(mu_);
  if (landed_) return landed_;
  const auto age = std::chrono::steady_clock::now() - begun_;
  if (session_ == 0) {
    // Nothing tells when that session goes: only a stored token is final.
    if (stored(token_)) landed_ = true;
    return landed_;
  }
  if (end) server_session::end(session_, age);
  if (server_session::runs(session_, age)) return std::nullopt;
  landed_ = stored(token_);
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
