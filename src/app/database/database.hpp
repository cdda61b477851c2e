// The process-wide holder of the query builder. connect() replaces it (closing
// the old driver); repositories read it at the start of every call, so a call
// that started before a reconnect finishes on the Quib it took (a handle that
// keeps its driver alive) or fails with that driver's closing. Thread-safe.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "quib/database_driver.hpp"
#include "quib/query_builder/quib.hpp"

namespace quib {
struct MysqlConfig;
}

namespace zelk {

class TransactionalWriteDriver;

// The session mode of every editor connection: a value its column cannot hold
// is refused, never clamped or cut. Backslash escapes stay on, as escapeLike
// writes them.
inline constexpr std::string_view kEditorSqlMode = "STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION";

class Database {
 public:
  static Database& instance();

  // The current query builder; throws DatabaseNotConnectedException when none.
  quib::Quib quib() const;
  bool isConnected() const;

  // A new MySQL driver over config (no connection is opened yet; the pool opens
  // the first one on the first query), its sessions in kEditorSqlMode. The old
  // one, if any, is closed.
  void connect(const quib::MysqlConfig& config, quib::Quib::Listener listener);
  // The same over a given driver (other drivers, tests). Either way every
  // write outside a transaction block runs in one of its own.
  void connect(std::shared_ptr<quib::DatabaseDriver> driver, quib::Quib::Listener listener);
  // Every later write of the current driver stores its receipt (once the
  // migrations made zelk.write_receipts), so a write of unknown outcome can
  // be decided. No-op when not connected.
  void useWriteReceipts();
  // Closes and forgets the current query builder.
  void disconnect();

  // The settings of the last connect attempt, also a failed one; null before any.
  std::shared_ptr<const quib::MysqlConfig> config() const;

  // The query builder now and the settings it was connected with, taken
  // together: a write through `quib` goes to the database `config` names,
  // whatever connect() does meanwhile (after a reconnect it fails with the
  // old driver's closing). `quib` is none while not connected.
  struct Connection {
    std::optional<quib::Quib> quib;
    std::shared_ptr<const quib::MysqlConfig> config;
  };
  Connection connection() const;

 private:
  Database() = default;
  // `config`: the settings the new query builder connects with; none keeps the last ones.
  void replace(std::optional<quib::Quib> next, std::shared_ptr<TransactionalWriteDriver> writes,
               std::shared_ptr<const quib::MysqlConfig> config = nullptr);

  mutable std::mutex mutex_;
  std::optional<quib::Quib> quib_;
  std::shared_ptr<TransactionalWriteDriver> writes_;
  std::shared_ptr<const quib::MysqlConfig> config_;
};

}  // namespace zelk
