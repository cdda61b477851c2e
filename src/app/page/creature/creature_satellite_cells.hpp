// Table cells the creature's list tabs share.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "widget/zelk_data_table.hpp"

namespace zelk {

// A nullable VerifiedBuild: its number, or an empty cell for NULL.
inline ZelkTableCell verifiedBuildCell(const std::optional<std::int64_t>& build) {
  return ZelkTableCell::ofText(build ? QString::number(*build) : QString());
}

}  // namespace zelk
