#include "repository/core/version_repository.hpp"



namespace zelk {

void VersionRepository::connect() { quib().statement("select version()"); }

VersionEntity VersionRepository::getVersion() {
  return VersionEntity::fromJson(quib().table("version").first());
}

}  // namespace zelk
