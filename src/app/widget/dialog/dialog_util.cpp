/*
 * Builds the application's standard messages on two presentation paths: modal dialogs through
 * showZelkDialog or the presenter, and toasts through ZelkToaster. Each message first asks
 * rootWindow for the window to open over. The dialogs with buttons share makeZelkAlertDialog and
 * footerButton; a button closes its dialog with a bool, which arrives as the optional answer of
 * the returned future. The busy indicator has no buttons and is instead closed through the
 * LoadingHandle given to its caller.
 */
#include "widget/dialog/dialog_util.hpp"

#include "widget/dialog/zelk_dialog.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/zelk_spinner.hpp"
#include "widget/zelk_theme.hpp"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelk {

namespace {

// Buttons appear in the footer in the order of the calls.
QPushButton* footerButton(ZelkDialog* dialog, const QString& text, theme::ButtonStyle style) {
  auto* button = new QPushButton(text, dialog);
  button->setStyleSheet(theme::buttonStyle(style));
  button->setCursor(Qt::PointingHandCursor);
  // Enter never presses a destructive button unasked: the dialog's default is then its way out.
  button->setProperty("zelkDestructive", style == theme::ButtonStyle::destructive);
  dialog->footerLayout()->addWidget(button);
  return button;
}

}  // namespace

LoadingHandle::LoadingHandle(ZelkDialog* dialog) : dialog_(dialog) {}

// Both tests are needed: the QPointer turns null once the dialog is destroyed, but a closed dialog
// may still exist as an object.
bool LoadingHandle::isOpen() const { return dialog_ && !dialog_->isClosed(); }

DialogUtil& DialogUtil::instance() {
  static DialogUtil util;
  return util;
}

// root_ is a QPointer, so a main window that has been destroyed reads as null and the presenter's
// choice is used instead of a dangling pointer.
QWidget* DialogUtil::rootWindow() const {
  if (root_) return root_;
  return ZelkDialogPresenter::windowFor(nullptr);
}

ZelkDialog* makeZelkAlertDialog(QWidget* context, const QString& title, const QString& description) {
  auto* dialog = new ZelkDialog();
  dialog->setTitle(title);
  dialog->setDescription(description);
  dialog->setCloseIconVisible(false);
  dialog->setMaximumPanelSize(zelkDialogConstraints(context));
  dialog->setMinimumWidth(420);
  // The stretch goes in before any button, which pushes the buttons added later to the right edge.
  dialog->footerLayout()->addStretch();
  return dialog;
}

QFuture<void> DialogUtil::error(const QString& message, QPointer<ZelkDialog>* shown) {
  QWidget* root = rootWindow();
  if (!root) return QtFuture::makeReadyFuture();
  // The builder captures message and root by reference, so it has to run before this call returns.
  // The closing continuation drops the answer, turning the result into a plain QFuture<void>.
  return showZelkDialog<bool>(root, [&] {
           ZelkDialog* dialog = makeZelkAlertDialog(root, QStringLiteral("错误"), message);
           if (shown) *shown = dialog;
           QPushButton* ok = footerButton(dialog, QStringLiteral("确定"), theme::ButtonStyle::primary);
           QObject::connect(ok, &QPushButton::clicked, dialog, [dialog] { dialog->closeWith(true); });
           return dialog;
         })
      .then([](std::optional<bool>) {});
}

// Changes only the title and text. The button and its connection stay, so the future returned by
// error still resolves when the user closes the dialog.
bool DialogUtil::retell(const QPointer<ZelkDialog>& shown, const QString& message) {
  if (!shown || shown->isClosed()) return false;
  shown->setTitle(QStringLiteral("提示"));
  shown->setDescription(message);
  return true;
}

void DialogUtil::success(const QString& message) { ZelkToaster::show(rootWindow(), message); }

void DialogUtil::decision(const QString& message, bool landed) {
  ZelkToaster::showLasting(rootWindow(), message, landed ? ZelkToastStyle::primary : ZelkToastStyle::warning);
}

void DialogUtil::warning(const QString& message) {
  ZelkToaster::show(rootWindow(), message, ZelkToastStyle::warning);
}

QFuture<bool> DialogUtil::confirm(const QString& confirmLabel, const QString& message, const QString& title,
                                  bool destructive) {
  QWidget* root = rootWindow();
  // The cancel button is added first, which puts the confirm button at the far right.
  return showZelkDialog<bool>(root, [&] {
           ZelkDialog* dialog = makeZelkAlertDialog(root, title, message);
           QPushButton* cancel = footerButton(dialog, QStringLiteral("取消"), theme::ButtonStyle::outline);
           cancel->setObjectName(QStringLiteral("confirmCancel"));
           QPushButton* ok = footerButton(dialog, confirmLabel,
                                          destructive ? theme::ButtonStyle::destructive : theme::ButtonStyle::primary);
           ok->setObjectName(QStringLiteral("confirmAccept"));
           QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->closeWith(false); });
           QObject::connect(ok, &QPushButton::clicked, dialog, [dialog] { dialog->closeWith(true); });
           // The answer has three forms: true from the confirm button, false from cancel, and
           // empty when the dialog was dismissed without a button. The last two both become false.
           return dialog;
         })
      .then([](std::optional<bool> answer) { return answer.value_or(false); });
}

QFuture<void> DialogUtil::alert(ConnectWarning warning) {
  QWidget* root = rootWindow();
  if (!root) return QtFuture::makeReadyFuture();
  // The second text serves every value other than configNotSaved, so a new ConnectWarning value
  // would show the password message until it gets its own branch.
  const QString text =
      warning == ConnectWarning::configNotSaved
          ? QStringLiteral("数据库连接成功，但配置文件保存失败。本次可继续使用；下次启动可能需要重新填写连接信息。")
          : QStringLiteral("数据库连接成功，连接信息已保存到配置文件，但系统的凭据存储不可用，密码无法保存。"
                           "本次可继续使用；下次启动需要重新输入密码。");
  return showZelkDialog<bool>(root, [&] {
           ZelkDialog* dialog = makeZelkAlertDialog(root, QStringLiteral("警告"), text);
           QPushButton* ok = footerButton(dialog, QStringLiteral("确定"), theme::ButtonStyle::primary);
           QObject::connect(ok, &QPushButton::clicked, dialog, [dialog] { dialog->closeWith(true); });
           return dialog;
         })
      .then([](std::optional<bool>) {});
}

LoadingHandle DialogUtil::loading() {
  QWidget* root = rootWindow();
  ZelkDialog* dialog = new ZelkDialog();
  dialog->setObjectName(QStringLiteral("zelkLoading"));
  dialog->setCloseIconVisible(false);
  dialog->layout()->setContentsMargins(12, 12, 12, 12);
  auto* row = new QHBoxLayout();
  row->addWidget(new ZelkSpinner(28, 3, dialog));
  dialog->contentLayout()->setContentsMargins(0, 0, 0, 0);
  dialog->contentLayout()->addLayout(row);
  // The margins of 12 on each side leave 52 - 12 - 12 = 28, the size passed to the spinner.
  dialog->setPreferredPanelSize(QSize(52, 52));
  // The work under it cannot be left: only its caller closes it.
  dialog->setDismissBlocked(true);
  LoadingHandle handle(dialog);
  ZelkDialogPresenter::present(root, dialog, false, [](std::optional<std::any>) {});
  return handle;
}

// The block set by loading is lifted first, since it is there to stop the dialog from being
// dismissed. The handle is emptied in any case, so a second call with it does nothing.
void DialogUtil::dismiss(LoadingHandle& handle) {
  if (handle.dialog_ && !handle.dialog_->isClosed()) {
    handle.dialog_->setDismissBlocked(false);
    handle.dialog_->dismiss();
  }
  handle.dialog_.clear();
}

}  // namespace zelk
