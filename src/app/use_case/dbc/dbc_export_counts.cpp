#include "use_case/dbc/dbc_export_counts.hpp"

#include <algorithm>

#include "database/database.hpp"
#include "event/event_bus.hpp"
#include "use_case/dbc/dbc_sync_util.hpp"

namespace zelk {
namespace {

bool sameKey(const DbcExportCounts::Key& a, const DbcExportCounts::Key& b) {
  const auto driver = a.driver.lock();
  return driver && driver == b.driver.lock() && a.tasksEnded == b.tasksEnded && a.writes == b.writes;
}

}  // namespace

DbcExportCounts::DbcExportCounts(std::shared_ptr<EventBus> bus, std::shared_ptr<DbcSyncUtil> sync)
    : sync_(std::move(sync)) {
  if (!bus) return;
  // An update leaves every count as it was.
  subscription_ = bus->on<EntityWrittenEvent>(bus.get(), [writes = writes_](const EntityWrittenEvent& event) {
    if (event.entity.actionType != ActivityActionType::update) ++*writes;
  });
}

DbcExportCounts::~DbcExportCounts() { QObject::disconnect(subscription_); }

DbcExportCounts::Key DbcExportCounts::now() const {
  Key key;
  if (const auto quib = Database::instance().connection().quib) key.driver = quib->driver();
  key.tasksEnded = sync_ ? sync_->tasksEnded() : 0;
  key.writes = writes_->load();
  return key;
}

std::optional<std::vector<DbcExportTable>> DbcExportCounts::keptFor(const Key& key) const {
  const std::lock_guard lock(mutex_);
  if (!keptKey_ || !sameKey(*keptKey_, key)) return std::nullopt;
  return kept_;
}

void DbcExportCounts::keep(const Key& key, std::vector<DbcExportTable> tables) {
  const bool failed = std::any_of(tables.begin(), tables.end(), [](const DbcExportTable& t) { return bool(t.error); });
  const std::lock_guard lock(mutex_);
  if (failed || key.driver.expired()) {
    keptKey_.reset();
    kept_.clear();
    return;
  }
  keptKey_ = key;
  kept_ = std::move(tables);
}

}  // namespace zelk
