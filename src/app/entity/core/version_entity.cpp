/*
 * Reads the version row leniently and maps it back under the same four column names.
 */
#include "entity/core/version_entity.hpp"

#include "entity/core/record_reading.hpp"

namespace zelk {

VersionEntity VersionEntity::fromJson(const quib::QuibResult& row) {
  VersionEntity v;
  v.coreVersion = record::optionalText(row, "core_version").value_or("");
  v.coreRevision = record::optionalText(row, "core_revision").value_or("");
  v.dbVersion = record::optionalText(row, "db_version").value_or("");
  // A NULL cache_id and a stored 0 both become 0, so toJson gives 0 for either.
  v.cacheId = record::optionalInt(row, "cache_id").value_or(0);
  return v;
}

quib::ValueMap VersionEntity::toJson() const {
  return {{"core_version", coreVersion}, {"core_revision", coreRevision}, {"db_version", dbVersion}, {"cache_id", cacheId}};
}

}  // namespace zelk
