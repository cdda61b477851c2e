// The export dialog's last table list, kept for as long as nothing that could
// change a count has happened: its key is the connection it was read over, the
// DBC tasks (imports, exports) ended and the editor writes that add or remove
// rows (create, copy, delete) told since the application started. A list with
// a failed count is never kept, so the next open tries it again. The key is
// taken and compared on the UI thread; a list may be kept, and the holder
// released, from any thread.
#pragma once

#include <QMetaObject>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "use_case/dbc/export_dbc_use_case.hpp"

namespace quib {
class DatabaseDriver;
}

namespace zelk {

class DbcSyncUtil;
class EventBus;

class DbcExportCounts {
 public:
  struct Key {
    std::weak_ptr<quib::DatabaseDriver> driver;
    std::uint64_t tasksEnded = 0;
    std::uint64_t writes = 0;
  };

  // bus: the editors' writes, none in tests that tell none.
  DbcExportCounts(std::shared_ptr<EventBus> bus, std::shared_ptr<DbcSyncUtil> sync);
  ~DbcExportCounts();
  DbcExportCounts(const DbcExportCounts&) = delete;
  DbcExportCounts& operator=(const DbcExportCounts&) = delete;

  // What the counts depend on now; no driver while not connected.
  Key now() const;
  // The list read under `key` when it is still the key now.
  std::optional<std::vector<DbcExportTable>> keptFor(const Key& key) const;
  // Keeps the list read under `key` (taken before the read began), unless a count in it failed.
  void keep(const Key& key, std::vector<DbcExportTable> tables);

 private:
  std::shared_ptr<DbcSyncUtil> sync_;
  // Counted by the bus on its thread, beyond this holder's life if need be.
  std::shared_ptr<std::atomic<std::uint64_t>> writes_ = std::make_shared<std::atomic<std::uint64_t>>(0);
  QMetaObject::Connection subscription_;
  mutable std::mutex mutex_;
  std::optional<Key> keptKey_;
  std::vector<DbcExportTable> kept_;
};

}  // namespace zelk
