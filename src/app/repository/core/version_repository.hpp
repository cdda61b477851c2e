// The world database's `version` table and the connection probe of the
// bootstrap. Synchronous; callers run it off the UI thread.
#pragma once

#include "entity/core/version_entity.hpp"

#include "repository/repository_mixin.hpp"

namespace zelk {

class VersionRepository : public RepositoryMixin {
 public:
  virtual ~VersionRepository() = default;
  // "select version()": the first statement on a new connection, where an
  // unreachable server or a refused login shows up.
  virtual void connect();
  // Fails with "No record found" on an empty table.
  virtual VersionEntity getVersion();
};

}  // namespace zelk
