// Enter and Return press a focused button as Space does. Qt's buttons take
// them only as a QDialog's default, and the editor's pages are no QDialog.
// UI thread only.
#pragma once

class QAbstractButton;

namespace zelk {

void pressOnEnter(QAbstractButton* button);

}  // namespace zelk
