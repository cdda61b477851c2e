// Queries of the settings side that the bootstrap needs. Synchronous.
#pragma once

#include "repository/repository_mixin.hpp"

namespace zelk {

class SettingRepository : public RepositoryMixin {
 public:
  virtual ~SettingRepository() = default;
  // True when a one-row query on creature_template_locale succeeds (whatever
  // the row count); false on any error, also without a connection.
  virtual bool hasLocaleTables();
};

}  // namespace zelk
