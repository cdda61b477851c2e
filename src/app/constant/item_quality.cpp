/*
 * Looks an item quality up in a fixed table of eight colours.
 */
#include "constant/item_quality.hpp"

#include <array>

namespace zelk {

namespace {
constexpr std::array<QRgb, 8> kQualityColors = {
    0x9D9D9D, 0x000000, 0x1EFF00, 0x0070DD, 0xA335EE, 0xFF8000, 0xE6CC80, 0x00CCFF,
};
}  // namespace

QColor getItemQualityColor(int quality) {
  if (quality < 0 || quality >= static_cast<int>(kQualityColors.size())) return QColor(Qt::black);
  // QColor ignores the alpha of a QRgb, so these 0xRRGGBB entries come out opaque.
  return QColor(kQualityColors[static_cast<std::size_t>(quality)]);
}

}  // namespace zelk
