// One statement (or a few) of connecting, named by what it waits on: a
// time-out of it, or the server's own wait for a lock giving up, is told as a
// ConnectWaitedException that names that, so connecting ends at the limit with
// a sentence that says where it stopped. Runs on the caller's (worker) thread.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/link_failure_detail.hpp"
#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {

// The server gave up waiting for a lock (lock_wait_timeout, innodb_lock_wait_timeout).
inline constexpr int kLockWaitTimeout = 1205;

template <class Step>
decltype(auto) connectStep(const std::string& waitedOn, Step&& step) {
  try {
    return std::forward<Step>(step)();
  } catch (const std::exception& e) {
    const auto link = MysqlErrorUtil::linkFailure(e);
    if (link && link->kind == MysqlErrorUtil::LinkFailureKind::timedOut) {
      throw ConnectWaitedException(std::string("connect waited: ") + e.what(), waitedOn, linkFailureDetail(e));
    }
    if (const auto server = MysqlErrorUtil::serverError(e); server && server->code == kLockWaitTimeout) {
      throw ConnectWaitedException(std::string("connect waited: ") + e.what(), waitedOn, server->text);
    }
    throw;
  }
}

}  // namespace zelk
