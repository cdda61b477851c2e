#include "infrastructure/dbc/dbc_import_control.hpp"

#include "infrastructure/errors/error_chain.hpp"
#include "quib/database_driver.hpp"

namespace zelk {

bool causedByCancel(const std::exception_ptr& error) {
  return findInErrorChain(error, [](const std::exception& e) { return dynamic_cast<const DbcImportCancelled*>(&e) != nullptr; });
}

void DbcImportControl::kill() {
  cancel();
  std::shared_ptr<quib::DatabaseDriver> driver;
  {
    std::lock_guard lock(mutex_);
    killed_.store(true);
    driver = driver_;
  }
  if (driver) driver->close();
}

void DbcImportControl::adopt(std::shared_ptr<quib::DatabaseDriver> driver) {
  bool closeNow;
  {
    std::lock_guard lock(mutex_);
    driver_ = driver;
    closeNow = killed_.load();
  }
  if (closeNow) driver->close();
}

void DbcImportControl::release() {
  std::lock_guard lock(mutex_);
  driver_.reset();
}

}  // namespace zelk
