#include "database/database_transaction.hpp"

namespace zelk {
namespace {

thread_local bool zelkTransactionActive = false;

}  // namespace

bool DatabaseTransaction::active() { return zelkTransactionActive; }

DatabaseTransaction::ActiveMark::ActiveMark() { zelkTransactionActive = true; }
DatabaseTransaction::ActiveMark::~ActiveMark() { zelkTransactionActive = false; }

}  // namespace zelk
