#include "infrastructure/dbc/dbc_import_control.hpp"

#include "infrastructure/errors/error_chain.hpp"
#include "quib/database_driver.hpp"

namespace zelk {

bool causedByCancel(const std::exception_ptr& error) {
  return findInErrorChain(error, [](const std::exception& e) { return dynamic_cast<const DbcImportCancelled*>(&e) != nullptr; });
}

void DbcImportControl::kill() {
  cancel();
  std::vector<std::shared_ptr<quib::DatabaseDriver>> drivers;
  {
    std::lock_guard lock(mutex_);
    killed_.store(true);
    drivers = drivers_;
  }
  for (const auto& driver : drivers) driver->close();
}

void DbcImportControl::adopt(std::shared_ptr<quib::DatabaseDriver> driver) {
  bool closeNow;
  {
    std::lock_guard lock(mutex_);
    drivers_.push_back(driver);
    closeNow = killed_.load();
  }
  if (closeNow) driver->close();
}

void DbcImportControl::release() {
  std::lock_guard lock(mutex_);
  drivers_.clear();
}

std::vector<long long> DbcImportControl::serverConnectionIds() const {
  std::vector<long long> ids;
  for (const auto& id : serverConnectionIds_) {
    if (id.load() > 0) ids.push_back(id.load());
  }
  return ids;
}

}  // namespace zelk
