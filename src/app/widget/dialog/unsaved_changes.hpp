// Leaving a form whose edits are not saved: the pages and dialogs that show a
// form say so through a check kept beside their widgets, and whatever leaves
// them (the router, a dialog's dismissal) asks "放弃未保存的修改？" first.
// Nothing is asked while nothing changed. UI thread only.
#pragma once

#include <QFuture>
#include <QObject>
#include <QWidget>

#include <functional>

namespace zelk {

class ZelkDialog;

using UnsavedCheck = std::function<bool()>;

// `widget` shows a form whose unsaved changes `check` tells; the check goes
// with the widget.
void watchUnsavedChanges(QWidget* widget, UnsavedCheck check);
// Whether `root` or a widget within it shows a form with unsaved changes.
bool hasUnsavedChanges(const QWidget* root);

// Asks whether to leave the changes; `leave` runs on "放弃", `stay` on
// "继续编辑" or when the question is dismissed, each only while `context` lives.
void askBeforeLeaving(QObject* context, std::function<void()> leave, std::function<void()> stay = {});
// Runs `leave` at once when `page` holds no unsaved changes, else after "放弃".
void leaveThen(QWidget* page, std::function<void()> leave);

// Leaving `dialog` while `unsaved` tells of changes asks first, whichever way
// the user leaves it: the close icon, Escape, a click beside it once it is
// shown, or a button that calls leaveDialog. The guard goes with the dialog.
void guardDialogLeave(ZelkDialog* dialog, UnsavedCheck unsaved);
// Leaves `dialog` through its guard, asking while it holds changes; a dialog
// without a guard is dismissed.
void leaveDialog(ZelkDialog* dialog);

// The question itself: true for "放弃". Replaceable (tests answer it without a
// dialog); an empty function restores the dialog.
using LeaveQuestion = std::function<QFuture<bool>()>;
void setLeaveQuestion(LeaveQuestion question);

}  // namespace zelk
