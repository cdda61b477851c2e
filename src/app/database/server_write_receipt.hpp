// The receipt on the editor's server. Every transaction of the editor adds a
// random token to zelk.write_receipts as its last statement, so the token is
// stored exactly when the write landed. Once the write's server session has
// ended (a COMMIT still on its way lands, or not, before that), one read of
// the token tells: the same answer for an insert, an update, a delete, a copy
// or a dialog's whole set. A table that cannot roll back (MyISAM, Aria) keeps
// its rows the moment its statement succeeds, so a write that changed one
// landed whatever became of the token.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "database/write_receipt.hpp"
#include "quib/value.hpp"

namespace zelk {

// A table a write statement changed; an empty schema is the connection's database.
struct WrittenTable {
  std::string schema;
  std::string name;
  bool operator==(const WrittenTable&) const = default;
};

// The table an INSERT, REPLACE, UPDATE or DELETE changes; none for any other
// statement, or one whose target it cannot read.
std::optional<WrittenTable> writtenTable(std::string_view sql);

// Whether a COUNT(*) the server answered is above zero.
bool isPositiveCount(const quib::Value& n);

class ServerWriteReceipt final : public WriteReceipt {
 public:
  // `keptRows`: the write changed, or was changing, a table that cannot roll back.
  ServerWriteReceipt(std::string token, std::uint32_t session, std::chrono::steady_clock::time_point begun,
                     bool keptRows = false)
      : token_(std::move(token)), session_(session), begun_(begun), keptRows_(keptRows) {}
  std::optional<bool> look(bool end) override;

 private:
  std::mutex mu_;
  const std::string token_;
  // 0: the server never told it, so only a stored token decides.
  const std::uint32_t session_;
  const std::chrono::steady_clock::time_point begun_;
  const bool keptRows_;
  std::optional<bool> landed_;
};

}  // namespace zelk
