// The small ghost button at the trailing end of the pickers' inputs.
#pragma once

#include <QLineEdit>
#include <QToolButton>

namespace zelk {

// A 20 x 20 button showing `glyph` at 12 px inside the right end of `input`.
QToolButton* addTrailingButton(QLineEdit* input, char32_t glyph);

}  // namespace zelk
