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
  auto* column = new QVBoxLayout(content);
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

void goBackInShell() {
  auto& locator = ServiceLocator::instance();
  if (locator.isRegistered<RouterFacade>()) locator.get<RouterFacade>().goBack();
}

}  // namespace zelk
