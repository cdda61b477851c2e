// Item quality colours of the game client. Quality 1 (common) is black so it
// stays readable on the light surfaces of the editor.
#pragma once

#include <QColor>

namespace zelk {

// The colour of a quality number; any other number gives black.
QColor getItemQualityColor(int quality);

}  // namespace zelk
