#include "widget/editor/form_buttons.hpp"

#include <QHBoxLayout>
#include <QPushButton>

#include "widget/zelk_enter_press.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

ZelkFormButtons::ZelkFormButtons(QProperty<bool>& busy, std::function<void()> onSave,
                                 std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  save_ = new QPushButton(QStringLiteral("保存"), this);
  save_->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::primary));
  cancel_ = new QPushButton(QStringLiteral("取消"), this);
  cancel_->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::outline));
  row->addWidget(save_);
  row->addWidget(cancel_);
  row->addStretch();
  pressOnEnter(save_);
  pressOnEnter(cancel_);
  save_->setEnabled(!busy.value());
  busyNotifier_ = busy.addNotifier([this, &busy] { setSaveEnabled(!busy.value()); });
  connect(save_, &QPushButton::clicked, this, [onSave = std::move(onSave)] { onSave(); });
  connect(cancel_, &QPushButton::clicked, this, [onCancel = std::move(onCancel)] { onCancel(); });
}

void ZelkFormButtons::setSaveEnabled(bool enabled) {
  QWidget* window = this->window();
  if (!enabled && window->focusWidget() == save_) {
    // Disabled with the focus, 保存 would pass it on to 取消, where the next Enter or Space would leave the form:
    // the row holds it meanwhile and gives it back.
    setFocus(Qt::OtherFocusReason);
    focusHeld_ = true;
  }
  save_->setEnabled(enabled);
  if (enabled && focusHeld_) {
    focusHeld_ = false;
    if (window->focusWidget() == this) save_->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace zelk
