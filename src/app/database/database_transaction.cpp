#include "database/database_transaction.hpp"

#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {

bool DatabaseTransaction::active() {
  try {
    return Database::instance().quib().driver()->openTransaction() != nullptr;
  } catch (const DatabaseNotConnectedException&) {
    return false;
  }
}

}  // namespace zelk
