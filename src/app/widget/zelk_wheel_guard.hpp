// Keeps the mouse wheel from changing a value the user is not editing: a
// guarded control takes focus by click or tab only, and a wheel turn over it
// while it has no focus goes on to the control's parents, so the form under
// it scrolls. Installed by the kit's selects, number and flag inputs.
#pragma once

class QWidget;

namespace zelk {

void guardWheel(QWidget* control);

}  // namespace zelk
