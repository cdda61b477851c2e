// The scrolling column every detail form sits in, and the "保存" / "取消" row
// under it, written once. UI thread only.
#pragma once

#include <QMargins>
#include <QProperty>

#include <functional>

class QVBoxLayout;
class QWidget;

namespace zelk {

class ZelkFormButtons;

struct FormColumn {
  QWidget* content = nullptr;  // the parent of the column's widgets
  QVBoxLayout* column = nullptr;
};

// A frameless scroll area filling `owner` (its layout) and the column inside
// it, 16 px between its parts.
FormColumn scrollingFormColumn(QWidget* owner, QMargins margins);

// Adds "保存" (running `onSave`) and "取消" (back along the shell's trail) and
// then the stretch under the column's widgets.
ZelkFormButtons* addFormButtons(const FormColumn& form, QProperty<bool>& busy, std::function<void()> onSave,
                                Qt::Alignment alignment = {});

// The same buttons for a form whose rows come in stages: out of sight but
// holding their place from the first frame, so the column keeps its length.
// revealFormButtons, once the rows are all there, shows them and puts them
// after the form's last field in the focus order.
ZelkFormButtons* addHeldFormButtons(const FormColumn& form, QProperty<bool>& busy, std::function<void()> onSave,
                                    Qt::Alignment alignment = {});
void revealFormButtons(const FormColumn& form, ZelkFormButtons* buttons);

// Back along the shell's trail; nothing outside the shell (a view on its own).
void goBackInShell();

}  // namespace zelk
