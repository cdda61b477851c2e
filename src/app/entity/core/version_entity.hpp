// The one row of the world database's `version` table that the dashboard shows.
#pragma once

#include <cstdint>
#include <string>

#include "quib/quib_result.hpp"
#include "quib/value.hpp"

namespace zelk {

struct VersionEntity {
  std::string coreVersion;
  std::string coreRevision;
  std::string dbVersion;
  std::int64_t cacheId = 0;

  // Null or missing columns give "" and 0; a wrong type is a type error.
  static VersionEntity fromJson(const quib::QuibResult& row);
  quib::ValueMap toJson() const;
};

}  // namespace zelk
