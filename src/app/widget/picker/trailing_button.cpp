/*
 * Lays an icon button over the right end of a line edit and leaves its click handler to the
 * caller. The input owns both button and layout, and must not have a layout yet.
 */
#include "widget/picker/trailing_button.hpp"

#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"

#include <QHBoxLayout>

namespace zelk {

QToolButton* addTrailingButton(QLineEdit* input, char32_t glyph) {
  auto* button = new QToolButton(input);
  button->setObjectName(QStringLiteral("pickerButton"));
  button->setFixedSize(20, 20);
  button->setIcon(ZelkIcons::icon(glyph, 12, theme::onSurface()));
  button->setIconSize(QSize(12, 12));
  button->setAutoRaise(true);
  button->setCursor(Qt::PointingHandCursor);
  // Clicking the button leaves keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QHBoxLayout(input);
  layout->setContentsMargins(0, 0, 8, 0);
  layout->addStretch();
  layout->addWidget(button, 0, Qt::AlignVCenter);
  // Keeps the text from running under the button.
  input->setTextMargins(0, 0, 24, 0);
  return button;
}

}  // namespace zelk
