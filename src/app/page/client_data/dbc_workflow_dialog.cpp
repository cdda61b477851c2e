/*
 * Queues redraws for the dialogs built on it and makes their themed buttons.
 */
#include "page/client_data/dbc_workflow_dialog.hpp"

#include <QTimer>

#include "widget/zelk_icons.hpp"

namespace zelk {

void DbcWorkflowDialog::scheduleRebuild() {
  if (rebuildQueued_) return;
  rebuildQueued_ = true;
  // With this as context, the call is dropped if the dialog is destroyed first.
  QTimer::singleShot(0, this, [this] {
    // Cleared before rebuild(), so a value that changes during the redraw can queue another one.
    rebuildQueued_ = false;
    rebuild();
  });
}

QPushButton* DbcWorkflowDialog::makeButton(const QString& label, theme::ButtonStyle style, bool small,
                                           const QString& icon) {
  auto* button = new QPushButton(label);
  button->setStyleSheet(theme::buttonStyle(style, small));
  button->setCursor(Qt::PointingHandCursor);
  if (!icon.isEmpty()) {
    // An icon name without a glyph leaves a button with text only.
    if (const auto glyph = ZelkIcons::codePointOf(icon)) {
      button->setIcon(ZelkIcons::icon(*glyph, 16, style == theme::ButtonStyle::primary ? theme::primaryForeground()
                                                                                        : theme::onSurface()));
    }
  }
  return button;
}

}  // namespace zelk
