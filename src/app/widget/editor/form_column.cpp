#include "widget/editor/form_column.hpp"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

#include "di/service_locator.hpp"
#include "router/router_facade.hpp"
#include "widget/editor/form_builder.hpp"

namespace zelk {

FormColumn scrollingFormColumn(QWidget* owner, QMargins margins) {
  auto* outer = new QVBoxLayout(owner);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(owner);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  outer->addWidget(scroll);
  auto* content = new QWidget(scroll);
  // Grown at once to what its rows need, and repainted only where it grew: left to the scroll area's next turn,
  // a row shown in a form still being built lays the rows above it out squeezed into the old height, and every
  // card in view moves and repaints.
  content->setAttribute(Qt::WA_StaticContents);
  auto* column = new QVBoxLayout(content);
  column->setSizeConstraint(QLayout::SetMinimumSize);
  column->setContentsMargins(margins);
  column->setSpacing(16);
  scroll->setWidget(content);
  return {content, column};
}

ZelkFormButtons* addFormButtons(const FormColumn& form, QProperty<bool>& busy, std::function<void()> onSave,
                                Qt::Alignment alignment) {
  auto* buttons = new ZelkFormButtons(busy, std::move(onSave), [] { goBackInShell(); }, form.content);
  form.column->addWidget(buttons, 0, alignment);
  form.column->addStretch(1);
  return buttons;
}

ZelkFormButtons* addHeldFormButtons(const FormColumn& form, QProperty<bool>& busy, std::function<void()> onSave,
                                    Qt::Alignment alignment) {
  ZelkFormButtons* buttons = addFormButtons(form, busy, std::move(onSave), alignment);
  QSizePolicy policy = buttons->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  buttons->setSizePolicy(policy);
  buttons->hide();
  return buttons;
}

void revealFormButtons(const FormColumn& form, ZelkFormButtons* buttons) {
  // Made before the rows, the buttons come first in the focus order: they move behind the last field.
  QWidget* last = nullptr;
  for (QWidget* w : form.content->findChildren<QWidget*>()) {
    if (w == buttons || buttons->isAncestorOf(w)) continue;
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) last = w;
  }
  if (last) QWidget::setTabOrder(last, buttons->saveButton());
  QWidget::setTabOrder(buttons->saveButton(), buttons->cancelButton());
  QSizePolicy policy = buttons->sizePolicy();
  policy.setRetainSizeWhenHidden(false);
  buttons->setSizePolicy(policy);
  buttons->show();
}

void goBackInShell() {
  auto& locator = ServiceLocator::instance();
  if (locator.isRegistered<RouterFacade>()) locator.get<RouterFacade>().goBack();
}

}  // namespace zelk
