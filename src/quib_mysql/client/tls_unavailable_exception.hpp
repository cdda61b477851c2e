// TLS was asked of a server whose greeting does not offer it: a client failure
// of its own kind, so the application can say what to change.
#pragma once

#include "quib_mysql/client/exceptions.hpp"

namespace quib {

class MysqlTlsUnavailableException : public MysqlClientException {
 public:
  MysqlTlsUnavailableException()
      : MysqlClientException("Server does not support SSL. Disable secure mode explicitly or enable SSL on the server.") {}
};

}  // namespace quib
