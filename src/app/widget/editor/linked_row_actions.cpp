/*
 * Holds the parts of the row actions that need no view model type, so the LinkedRowActions
 * template can share them. A finished future goes through failureOf, and what comes out goes to
 * the error dialog or leads on to a toast. formState and formChanged compare a form with what it
 * showed on opening, and DialogSlot keeps at most one row dialog per tab.
 */
#include "widget/editor/linked_row_actions.hpp"

#include "view_model/generic/linked_list_view_model.hpp"
#include "form_model/record_form.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/kit_support.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk::linked_rows {

namespace {

// An exception_ptr can only be told by type by rethrowing it. The failure must not be null here,
// which reportFailureShown checks first.
bool overtaken(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const OperationOvertakenError&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

std::exception_ptr failureOf(const QFuture<void>& done) {
  try {
    // The copy shares the future's state. Waiting on it rethrows the stored exception, which is
    // how a failure gets out.
    QFuture<void> copy = done;
    copy.waitForFinished();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

void reportFailure(const QString& prefix, const std::exception_ptr& failure) { reportFailureShown(prefix, failure); }

std::shared_ptr<QPointer<ZelkDialog>> reportFailureShown(const QString& prefix, const std::exception_ptr& failure) {
  // Shared so that a later decision can still reach the dialog after this call. It stays empty
  // when nothing is shown, which reportWriteFailure in the header tests before following a
  // decision.
  auto shown = std::make_shared<QPointer<ZelkDialog>>();
  if (!failure || overtaken(failure)) return shown;
  DialogUtil::instance().error(kit::failureText(prefix, failure), shown.get());
  return shown;
}

void toast(const QString& message) { DialogUtil::instance().success(message); }

void confirmThen(QObject* context, const RowConfirmTexts& texts, std::function<void()> confirmed) {
  DialogUtil::instance()
      .confirm(texts.confirmLabel, texts.message, texts.title, texts.destructive)
      .then(QCoreApplication::instance(), guardedBy(context, [confirmed = std::move(confirmed)](bool yes) {
              if (yes) confirmed();
            }));
}

// Gives one entry per controller, in their order, so two lists compare position by position.
// Numbers are taken as their raw text: "5" and "05" count as different.
QStringList formState(const FieldControllerMixin& owner) {
  QStringList out;
  for (const auto& controller : owner.controllers()) {
    const FieldControllerBase* c = controller.get();
    if (const auto* i = dynamic_cast<const TextBackedFieldController<qint64>*>(c)) {
      out << i->editingController().text();
    } else if (const auto* d = dynamic_cast<const TextBackedFieldController<double>*>(c)) {
      out << d->editingController().text();
    } else if (const auto* t = dynamic_cast<const TextBackedFieldController<QString>*>(c)) {
      out << t->editingController().text();
    } else if (const auto* n = dynamic_cast<const NullableStringFieldController*>(c)) {
      // The marker keeps null apart from an empty text and from a typed "null".
      out << (n->isNull().value() ? QStringLiteral("\u0000null") : n->editingController().text());
    } else if (const auto* s = dynamic_cast<const SelectFieldController<qint64>*>(c)) {
      // collect() is asked only when something is selected; no selection gives an empty entry.
      out << (s->selection().values().isEmpty() ? QString() : QString::number(s->collect()));
    } else if (const auto* sq = dynamic_cast<const SelectFieldController<QString>*>(c)) {
      out << (sq->selection().values().isEmpty() ? QString() : sq->collect());
    } else if (const auto* g = dynamic_cast<const IntFieldControllerGroup*>(c)) {
      out << QString::number(g->lastValue());
    } else {
      out << QString();
    }
  }
  return out;
}

bool formChanged(const FieldControllerMixin& owner, const QStringList& opened) {
  if (const RecordFormFields* form = owner.recordForm()) return form->hasChanges();
  // A value typed back to its start counts as unchanged: "5" to "7" and back to "5" gives equal
  // lists.
  return formState(owner) != opened;
}

// A dialog that has closed but is not yet deleted counts as none.
ZelkDialog* DialogSlot::dialog() const { return dialog_ && !dialog_->isClosed() ? dialog_.data() : nullptr; }

void DialogSlot::open(QWidget* context, RowDialogSpec spec) {
  close();
  dialog_ = openRowDialog(context, std::move(spec));
}

void DialogSlot::close() {
  if (!dialog_) return;
  dialog_->setDismissBlocked(false);
  // Dismissed as such, without the question of a user leaving it: the tab is going.
  dialog_->dismiss();
  // Emptied so that a second close, such as the destructor's, does nothing.
  dialog_.clear();
}

}  // namespace zelk::linked_rows

namespace zelk {

RowConfirmTexts defaultDeleteConfirm() {
  return {QStringLiteral("删除"), QStringLiteral("将永久删除该记录，确认继续？"), QStringLiteral("确认删除"), true};
}

}  // namespace zelk
