// What a one-to-many tab does with its rows, written once for every tab view
// over LinkedListViewModel: "新增" loads the link's default row and opens the
// create dialog; "编辑" loads the row and opens the edit dialog; "复制" and
// "删除" (after their confirmation: "确认删除" always, a copy's when the tab
// asks one) run and toast (a retry of one of unknown outcome that landed
// says "已复制" / "已删除"); the row menu offers them. Errors
// go to the error dialog after their prefix ("创建失败：", "加载失败：",
// "复制失败：", "删除失败："); an operation a newer one overtook shows
// nothing; a failure told so (or in the dialog) is not told again on the tab's
// error line. The dialog's button says "更新" exactly when the view model holds
// the key of a stored row, taken when the dialog opens (unless the tab's
// dialogs say "保存" for both). The views differ only in their widgets.
// UI thread only.
#pragma once

#include <QFuture>
#include <QPoint>
#include <QPointer>
#include <QPropertyNotifier>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_context_menu.hpp"
#include "widget/editor/row_dialog_builder.hpp"
#include "widget/editor/save_failure_banner.hpp"
#include "widget/editor/write_toast.hpp"
#include "form_model/field_controller_mixin.hpp"
#include "widget/zelk_icons.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"

namespace zelk {

class ZelkDialog;

// Glyphs shown before the menu's texts (none: text only): by default the
// icon font's edit, copy and delete.
struct LinkedRowGlyphs {
  std::optional<char32_t> edit = 57714;
  std::optional<char32_t> copy = 57502;
  std::optional<char32_t> remove = ZelkIcons::kRemove;
};

// A confirmation asked before a row action.
struct RowConfirmTexts {
  QString confirmLabel;
  QString message;
  QString title;
  bool destructive = false;
};

// "确认删除" with the destructive "删除", in the words of most tabs.
RowConfirmTexts defaultDeleteConfirm();

// The columns of a declared record; none for a record without a schema.
template <class Entity>
QStringList recordColumns() {
  QStringList out;
  if constexpr (requires { Entity::schema(); }) {
    for (const auto& field : Entity::schema()) out << QString::fromUtf8(field.column.data(), qsizetype(field.column.size()));
  }
  return out;
}

template <class VM>
struct LinkedRowDialogs {
  RowDialogTexts createDialog;
  RowDialogTexts editDialog;
  // The form rows over the view model's controllers; built each time a dialog opens.
  std::function<std::vector<RowDialogRow>(VM&)> form;
  LinkedRowGlyphs glyphs;
  // Asked before "复制" when set; "删除" always asks.
  std::optional<RowConfirmTexts> copyConfirm = std::nullopt;
  RowConfirmTexts deleteConfirm = defaultDeleteConfirm();
  // The edit dialog's button reads "更新"; false: "保存" in both dialogs.
  bool updateLabel = true;
  // A failed save shows on the open dialog's error line, not in the error dialog.
  bool dialogErrorLine = false;
};

namespace linked_rows {

// The failure of a finished future, none when it succeeded.
std::exception_ptr failureOf(const QFuture<void>& done);
// The error dialog with prefix and user text; an overtaken operation shows nothing.
void reportFailure(const QString& prefix, const std::exception_ptr& failure);
// The same; the dialog shown (none), whose words may change while it is open.
std::shared_ptr<QPointer<ZelkDialog>> reportFailureShown(const QString& prefix, const std::exception_ptr& failure);
void toast(const QString& message);
// Asks `texts`; runs `confirmed` only on the confirmation, while `context` lives.
void confirmThen(QObject* context, const RowConfirmTexts& texts, std::function<void()> confirmed);

// What the controllers of a form show, to tell later whether anything changed.
QStringList formState(const FieldControllerMixin& owner);
// Whether the form holds unsaved changes: its record form's answer, or else
// whether its controllers show something else than `opened`.
bool formChanged(const FieldControllerMixin& owner, const QStringList& opened);

// The open row dialog of one tab: a new one replaces it, and it goes with the tab.
class DialogSlot {
 public:
  ~DialogSlot() { close(); }
  ZelkDialog* dialog() const;
  void open(QWidget* context, RowDialogSpec spec);
  void close();

 private:
  QPointer<ZelkDialog> dialog_;
};

}  // namespace linked_rows

template <class VM>
class LinkedRowActions {
 public:
  using Key = typename VM::Key;

  LinkedRowActions(QWidget& host, VM& vm, LinkedRowDialogs<VM> dialogs)
      : host_(host), vm_(vm), dialogs_(std::move(dialogs)) {
    banner_.setLine(&vm_.error);
  }

  ZelkDialog* dialog() const { return slot_.dialog(); }
  // Before the view model the dialog is bound to goes.
  void closeDialog() { slot_.close(); }
  // The tab's error line: the host shows what it gives and hands it the view model's error.
  SaveFailureBanner& banner() { return banner_; }

  void create() {
    banner_.saveStarted();
    vm_.create().then(QCoreApplication::instance(), guardedBy(&host_, [this](QFuture<void> done) {
                        const auto failure = linked_rows::failureOf(done);
                        banner_.endedElsewhere(failure);
                        if (failure) return linked_rows::reportFailure(QStringLiteral("创建失败："), failure);
                        // A new row's store of unknown outcome landed: this opens it, to be updated.
                        openDialog(vm_.formKey() ? dialogs_.editDialog : dialogs_.createDialog);
                      }));
  }

  void edit(const Key& key) {
    vm_.selectedKey = key;
    banner_.saveStarted();
    vm_.edit(key).then(QCoreApplication::instance(), guardedBy(&host_, [this](QFuture<void> done) {
                         const auto failure = linked_rows::failureOf(done);
                         banner_.endedElsewhere(failure);
                         if (failure) return linked_rows::reportFailure(QStringLiteral("加载失败："), failure);
                         openDialog(dialogs_.editDialog);
                       }));
  }

  void copy(const Key& key)
    requires VM::kHasCopy
  {
    vm_.selectedKey = key;
    if (!dialogs_.copyConfirm) return runCopy(key);
    linked_rows::confirmThen(&host_, *dialogs_.copyConfirm, [this, key] { runCopy(key); });
  }

  void destroy(const Key& key) {
    vm_.selectedKey = key;
    linked_rows::confirmThen(&host_, dialogs_.deleteConfirm, [this, key] {
      banner_.saveStarted();
      vm_.destroy(key).then(QCoreApplication::instance(), guardedBy(&host_, [this](QFuture<void> done) {
                              const auto failure = linked_rows::failureOf(done);
                              banner_.endedElsewhere(failure);
                              if (failure) return reportWriteFailure(QStringLiteral("删除失败："), failure);
                              linked_rows::toast(vm_.lastWriteLanded() ? QString::fromStdString(writeLandedText("删除"))
                                                                       : QStringLiteral("删除成功"));
                            }));
    });
  }

  void openMenu(const Key& key, const QPoint& globalPosition) {
    vm_.selectedKey = key;
    const LinkedRowGlyphs& glyphs = dialogs_.glyphs;
    std::vector<ZelkContextMenuItem> items;
    items.push_back({QStringLiteral("编辑"), glyphs.edit, true, [this, key] { edit(key); }});
    if constexpr (VM::kHasCopy) {
      items.push_back({QStringLiteral("复制"), glyphs.copy, true, [this, key] { copy(key); }});
    }
    items.push_back({QStringLiteral("删除"), glyphs.remove, true, [this, key] { destroy(key); }});
    showZelkContextMenu(&host_, items, globalPosition);
  }

 private:
  void runCopy(const Key& key) {
    banner_.saveStarted();
    vm_.copy(key).then(QCoreApplication::instance(), guardedBy(&host_, [this](QFuture<void> done) {
                         const auto failure = linked_rows::failureOf(done);
                         banner_.endedElsewhere(failure);
                         if (failure) return reportWriteFailure(QStringLiteral("复制失败："), failure);
                         linked_rows::toast(vm_.lastWriteLanded()
                                                ? QString::fromStdString(writeLandedText("复制", vm_.lastCopiedTo()))
                                                : numberedToast(QStringLiteral("复制成功"), vm_.lastCopiedTo()));
                       }));
  }

  // A copy's or delete's failure in the error dialog; one of unknown outcome
  // is decided there while it is open.
  void reportWriteFailure(const QString& prefix, const std::exception_ptr& failure) {
    const auto shown = linked_rows::reportFailureShown(prefix, failure);
    if (!isWriteOutcomeUnknown(failure) || !*shown) return;
    followDecision([shown](const QString& decision, bool) { return DialogUtil::retell(*shown, decision); });
  }

  // What said a write of unknown outcome was being looked for (a dialog, the
  // message over it) follows the tab's error line, which the decision
  // replaces; once that has gone, the tab's line tells it.
  void followDecision(RowDialogSpec::ShowDecision show) {
    const auto tell = [this, show = std::move(show)](const WriteLine& line) {
      if (line.value() && !show(*line.value(), line.decision().value_or(false))) banner_.toldHere();
    };
    // Decided already, before this heard of the write's end.
    if (!vm_.error.looking()) return tell(vm_.error);
    decisionFollower_ = vm_.error.addNotifier([this, tell, told = false]() mutable {
      if (told || vm_.error.looking()) return;
      told = true;
      tell(vm_.error);
    });
  }

  void openDialog(const RowDialogTexts& texts) {
    RowDialogSpec spec;
    spec.texts = texts;
    spec.rows = dialogs_.form ? dialogs_.form(vm_) : std::vector<RowDialogRow>{};
    spec.updates = dialogs_.updateLabel && vm_.formKey().has_value();
    spec.errorLine = dialogs_.dialogErrorLine;
    spec.busy = &vm_.busy;
    spec.save = [this] {
      banner_.saveStarted();
      return vm_.persist();
    };
    // The tab may be gone by the time a save ends or the dialog closes.
    // Told in the dialog, or in the error dialog once it has gone: not on the tab's line too.
    spec.saveEnded = [this, host = QPointer<QWidget>(&host_)](const std::exception_ptr& failure, const QString&) {
      if (host) banner_.endedElsewhere(failure);
    };
    spec.followDecision = [this, host = QPointer<QWidget>(&host_)](const std::exception_ptr&,
                                                                   RowDialogSpec::ShowDecision show) {
      if (host) followDecision(std::move(show));
    };
    spec.closed = [this, host = QPointer<QWidget>(&host_)](bool saved) {
      if (host && !saved) banner_.discarded();
    };
    // Read once the save finished; the tab (and with it this and the view model) may be gone by then.
    spec.savedText = [this, host = QPointer<QWidget>(&host_)] {
      return numberedToast(QStringLiteral("保存成功"), host ? vm_.lastStoredElsewhere() : std::nullopt);
    };
    spec.form = [this, host = QPointer<QWidget>(&host_)]() -> const RecordFormFields* {
      return host ? vm_.recordForm() : nullptr;
    };
    spec.columns = recordColumns<typename VM::Entity>();
    // A form of hand-made controllers is compared with what it showed when the dialog opened.
    // While a save runs the dialog may go without a word: the write goes on and reports itself.
    spec.unsaved = [this, host = QPointer<QWidget>(&host_), opened = linked_rows::formState(vm_)] {
      return host && !vm_.busy.value() && linked_rows::formChanged(vm_, opened);
    };
    slot_.open(&host_, std::move(spec));
  }

  QWidget& host_;
  VM& vm_;
  LinkedRowDialogs<VM> dialogs_;
  SaveFailureBanner banner_;
  linked_rows::DialogSlot slot_;
  // What told the tab's last write of unknown outcome, until its decision.
  QPropertyNotifier decisionFollower_;
};

}  // namespace zelk
