// Fuzz target of the release manifest reader: any bytes give releases or an
// invalid-manifest failure, never a crash; every release read has an HTTPS package.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/update/update_manifest.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    for (const zelk::UpdateManifestInfo& release : zelk::parseUpdateManifest(text, QStringLiteral("zelk"))) {
      if (release.zipUrl.scheme() != QLatin1String("https")) std::abort();
    }
  } catch (const zelk::UpdateException& error) {
    if (error.kind() != zelk::UpdateErrorKind::invalidManifest) std::abort();
  }
  return 0;
}
