// Fuzz target of the config.yaml reader: any bytes are read or refused without
// crashing, and whatever is read renders to a text that reads back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "infrastructure/config/config_yaml.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const zelk::ConfigParseResult parsed = zelk::parseConfigText(text);
  if (parsed.failure) return 0;
  const std::string rendered = zelk::renderConfigText(parsed.map);
  if (rendered.size() > zelk::kMaxConfigFileBytes) return 0;  // expanded aliases may outgrow the limit
  const zelk::ConfigParseResult again = zelk::parseConfigText(rendered);
  if (again.failure || again.map.size() != parsed.map.size()) std::abort();
  return 0;
}
