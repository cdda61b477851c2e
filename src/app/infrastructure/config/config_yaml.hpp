// The text of config.yaml to and from a ConfigMap. Reading is bounded: the
// file is outside input, so a recursive alias, an alias that expands past a
// few thousand values, nesting deeper than a handful of levels or a value that
// does not convert is refused with a reason instead of crashing or filling
// memory. Pure functions, any thread; Qt Core and yaml-cpp only.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "infrastructure/config/config_map.hpp"

namespace zelk {

// Larger files are not read at all.
inline constexpr std::size_t kMaxConfigFileBytes = 256 * 1024;
// Values of the whole document, counting every alias as the values it stands for.
inline constexpr std::size_t kMaxConfigValues = 10000;
// Collections inside collections below the root mapping.
inline constexpr int kMaxConfigDepth = 16;

struct ConfigParseResult {
  ConfigMap map;
  // Set when the text cannot be used: why, in Chinese for the user.
  std::optional<QString> failure;
  // The parser's own text for a syntax error (for the log), empty otherwise.
  std::string syntaxError;
};

// An empty text, white space only, or a document that is only comments gives an
// empty map. The known text keys (host, port, ...) must hold scalars.
ConfigParseResult parseConfigText(std::string_view text);

// A block mapping, one key per line, that parseConfigText reads back to the
// same values and types.
std::string renderConfigText(const ConfigMap& map);

}  // namespace zelk
