// The receipts on the editor's server, each bound to the driver its write
// went through: when that driver is replaced (a reconnect, maybe to another
// server), the receipt can no longer tell and says so, rather than read
// another server's tables.
//
// ServerWriteReceipt: every transaction of the editor that wrote a table that
// rolls back adds a random token to zelk.write_receipts as its last statement,
// so the token is stored exactly when the write landed. Once the write's
// server session has ended (a COMMIT still on its way lands, or not, before
// that), one read of the token tells: the same answer for an insert, an
// update, a delete, a copy or a dialog's whole set.
//
// NonTransactionalWriteReceipt: a table that cannot roll back (MyISAM) is
// written by autocommitted single statements outside any transaction, so no
// token can vouch for one. Once the statement's session has ended, the table itself
// tells: the row it wrote is there, or the row it deleted is gone.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "database/server_session.hpp"
#include "database/write_receipt.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "quib/database_driver.hpp"
#include "quib/value.hpp"
#include "quib/write_target.hpp"

namespace zelk {

// Whether a COUNT(*) the server answered is above zero.
bool isPositiveCount(const quib::Value& n);

// The write's connection was replaced, or another server answers at its
// address, before its outcome was known.
class WriteConnectionReplacedError : public StateError {
 public:
  WriteConnectionReplacedError() : StateError("数据库连接已更换，无法确定上次写入的结果，请检查数据后再试") {}
};

// The shared part: the write's session on the write's own driver.
class SessionWriteReceipt : public WriteReceipt {
 public:
  std::optional<bool> look(bool end) final;

 protected:
  SessionWriteReceipt(std::weak_ptr<quib::DatabaseDriver> driver, server_session::ServerIdentity server,
                      std::uint32_t session, std::chrono::steady_clock::time_point begun)
      : driver_(std::move(driver)), server_(std::move(server)), session_(session), begun_(begun) {}
  // Once the session is gone: whether the write landed.
  virtual bool landed(quib::DatabaseDriver& driver) = 0;

 private:
  const std::weak_ptr<quib::DatabaseDriver> driver_;
  const server_session::ServerIdentity server_;
  // 0: the server never told it, so only landed() finding the write is final.
  const std::uint32_t session_;
  const std::chrono::steady_clock::time_point begun_;
  std::mutex mu_;  // guards landed_ only, never held across a call to the server
  std::optional<bool> landed_;
};

class ServerWriteReceipt final : public SessionWriteReceipt {
 public:
  ServerWriteReceipt(std::string token, std::uint32_t session, std::chrono::steady_clock::time_point begun,
                     std::weak_ptr<quib::DatabaseDriver> driver, server_session::ServerIdentity server)
      : SessionWriteReceipt(std::move(driver), std::move(server), session, begun), token_(std::move(token)) {}

 private:
  bool landed(quib::DatabaseDriver& driver) override;
  const std::string token_;
};

class NonTransactionalWriteReceipt final : public SessionWriteReceipt {
 public:
  // `undoneAlongside`: the statement ran inside a block whose transactional
  // writes were rolled back when its answer was lost, so even a row that
  // shows is not the whole write.
  NonTransactionalWriteReceipt(quib::ReadBack readBack, bool undoneAlongside, std::uint32_t session,
                               std::chrono::steady_clock::time_point begun,
                               std::weak_ptr<quib::DatabaseDriver> driver, server_session::ServerIdentity server)
      : SessionWriteReceipt(std::move(driver), std::move(server), session, begun),
        readBack_(std::move(readBack)),
        undoneAlongside_(undoneAlongside) {}

 private:
  bool landed(quib::DatabaseDriver& driver) override;
  const quib::ReadBack readBack_;
  const bool undoneAlongside_;
};

}  // namespace zelk
