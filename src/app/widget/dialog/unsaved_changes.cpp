/*
 * Asks before unsaved edits are dropped, both when a page is left and when a dialog is closed.
 * Pages register checks as hidden child objects, which hasUnsavedChanges finds by walking the
 * widget tree; a dialog instead gets one LeaveGuard, which takes over its ways out and holds its
 * own check. Both routes meet in askBeforeLeaving, which returns at once and runs one of two
 * callbacks when the answer arrives. The question itself can be replaced for the whole process
 * through setLeaveQuestion.
 */
#include "widget/dialog/unsaved_changes.hpp"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <optional>

#include "infrastructure/async/background_task.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

// The check of one widget; found by type through RTTI, it has no meta-object.
class UnsavedWatch final : public QObject {
 public:
  // Being a child of the widget, the watch is deleted with it, so the check may use that widget's
  // state without being unregistered.
  UnsavedWatch(QWidget* widget, UnsavedCheck check) : QObject(widget), check_(std::move(check)) {}
  // An empty check counts as unchanged.
  bool changed() const { return check_ && check_(); }

 private:
  UnsavedCheck check_;
};

// Holds the replacement for the dialog. While it is empty, ask shows the real one, so setting an
// empty function brings the dialog back.
LeaveQuestion& question() {
  static LeaveQuestion replaced;
  return replaced;
}

QPushButton* namedFooterButton(ZelkDialog* dialog, const QString& text, theme::ButtonStyle style, const char* name) {
  auto* button = new QPushButton(text, dialog);
  button->setObjectName(QString::fromLatin1(name));
  button->setStyleSheet(theme::buttonStyle(style));
  button->setCursor(Qt::PointingHandCursor);
  // Enter keeps the edits: the dialog's default is not the button that drops them.
  button->setProperty("zelkDestructive", style == theme::ButtonStyle::destructive);
  dialog->footerLayout()->addWidget(button);
  return button;
}

// The confirmation dialog's look and button names, with the words of this question.
QFuture<bool> ask() {
  if (question()) return question()();
  QWidget* root = DialogUtil::instance().rootWindow();
  return showZelkDialog<bool>(root, [root] {
           ZelkDialog* dialog = makeZelkAlertDialog(root, QStringLiteral("放弃未保存的修改？"), QString());
           QPushButton* stay = namedFooterButton(dialog, QStringLiteral("继续编辑"), theme::ButtonStyle::outline,
                                            "confirmCancel");
           QPushButton* leave = namedFooterButton(dialog, QStringLiteral("放弃"), theme::ButtonStyle::destructive,
                                             "confirmAccept");
           QObject::connect(stay, &QPushButton::clicked, dialog, [dialog] { dialog->closeWith(false); });
           QObject::connect(leave, &QPushButton::clicked, dialog, [dialog] { dialog->closeWith(true); });
           // Dismissing the question gives an empty answer, which counts as staying.
           return dialog;
         })
      .then([](std::optional<bool> answer) { return answer.value_or(false); });
}

// The guard of one dialog: takes Escape, the close icon and, once the dialog
// sits on its barrier, the clicks beside it.
class LeaveGuard final : public QObject {
 public:
  LeaveGuard(ZelkDialog* dialog, UnsavedCheck unsaved) : QObject(dialog), dialog_(dialog), unsaved_(std::move(unsaved)) {
    dialog->installEventFilter(this);
    if (auto* close = dialog->findChild<QToolButton*>(QStringLiteral("zelkDialogClose"))) {
      // The icon's direct connection to dismiss has to go; otherwise a click would close the
      // dialog without the question.
      QObject::disconnect(close, &QToolButton::clicked, dialog, &ZelkDialog::dismiss);
      QObject::connect(close, &QToolButton::clicked, this, [this] { leave(); });
    }
    // Covers a dialog that is already presented; for one presented later, the ParentChange event
    // does this.
    watchBarrier();
  }
  static LeaveGuard* of(ZelkDialog* dialog) {
    for (QObject* child : dialog->children()) {
      if (auto* guard = dynamic_cast<LeaveGuard*>(child)) return guard;
    }
    return nullptr;
  }
  // Does nothing while a question is open, so pressing Escape repeatedly cannot stack several.
  // Either answer clears asking_; after a stay, the next attempt asks again.
  void leave() {
    if (asking_ || dialog_->isClosed()) return;
    if (!unsaved_ || !unsaved_()) return dialog_->dismiss();
    asking_ = true;
    askBeforeLeaving(
        dialog_,
        [this] {
          asking_ = false;
          dialog_->dismiss();
        },
        [this] { asking_ = false; });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == dialog_ && event->type() == QEvent::ParentChange) {
      watchBarrier();
      return false;
    }
    // Returning true consumes the key, so the dialog's own Escape handling cannot close it behind
    // the question.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      leave();
      return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched != dialog_ && watched == barrier_) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      // The event position and the dialog's geometry are both in the barrier's coordinates. With
      // the dialog at (100, 100) and 420 by 200 in size, a click at (50, 50) leaves, while one at
      // (200, 150) passes through.
      if (!dialog_->geometry().contains(at)) {
        leave();
        return true;
      }
    }
    return false;
  }

 private:
  // A presented dialog's parent is its barrier, which takes the clicks beside it.
  void watchBarrier() {
    QWidget* parent = dialog_->parentWidget();
    if (parent == barrier_) return;
    // The filter comes off the old barrier before the new parent is taken, so clicks there no
    // longer reach this guard. A parent with another object name is not watched.
    if (barrier_) barrier_->removeEventFilter(this);
    barrier_ = parent && parent->objectName() == QStringLiteral("zelkModalBarrier") ? parent : nullptr;
    if (barrier_) barrier_->installEventFilter(this);
  }

  ZelkDialog* dialog_;
  UnsavedCheck unsaved_;
  QPointer<QWidget> barrier_;
  bool asking_ = false;
};

}  // namespace

void watchUnsavedChanges(QWidget* widget, UnsavedCheck check) {
  // Ownership passes to the widget through the parent link. Several watches on one widget are
  // allowed, and one that reports a change is enough.
  if (widget) new UnsavedWatch(widget, std::move(check));
}

bool hasUnsavedChanges(const QWidget* root) {
  if (!root) return false;
  // The search covers all descendants, and a watch set on root itself is found too, because it is
  // root's child.
  for (const QObject* child : root->findChildren<QObject*>()) {
    if (const auto* watch = dynamic_cast<const UnsavedWatch*>(child); watch && watch->changed()) return true;
  }
  return false;
}

// Either callback may be empty, in which case that answer has no effect.
void askBeforeLeaving(QObject* context, std::function<void()> leave, std::function<void()> stay) {
  ask().then(QCoreApplication::instance(),
             guardedBy(context, [leave = std::move(leave), stay = std::move(stay)](bool discard) {
               if (discard) {
                 if (leave) leave();
               } else if (stay) {
                 stay();
               }
             }));
}

// Without unsaved changes, or with a null page, leave runs before this call returns and must be
// callable; otherwise it runs later, and only if the user discards. Callers should not rely on it
// having run.
void leaveThen(QWidget* page, std::function<void()> leave) {
  if (!hasUnsavedChanges(page)) return leave();
  askBeforeLeaving(page, std::move(leave));
}

// A second call for the same dialog is ignored, and the first check stays in force.
void guardDialogLeave(ZelkDialog* dialog, UnsavedCheck unsaved) {
  if (dialog && !LeaveGuard::of(dialog)) new LeaveGuard(dialog, std::move(unsaved));
}

// For code that closes a dialog itself: it takes the same path as Escape, including the question,
// and dismisses directly when no guard is installed.
void leaveDialog(ZelkDialog* dialog) {
  if (!dialog) return;
  if (LeaveGuard* guard = LeaveGuard::of(dialog)) return guard->leave();
  dialog->dismiss();
}

void setLeaveQuestion(LeaveQuestion replacement) { question() = std::move(replacement); }

}  // namespace zelk
