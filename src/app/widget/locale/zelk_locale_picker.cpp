/*
 * Connects a text input and its trailing button to one of three locale editors, chosen by which
 * alternative the delegate variant holds. The picker's constructor binds the input to the field
 * controller and attaches the button; a click then goes to openLocaleDialog, which reads the owner
 * stored at that moment. Two editors work on rows of a locale table, addressed by a numeric id or
 * by a type-erased key, and the third works on the slots of a client string. Only the slot editor
 * passes saved values back to the form, through onSaved_.
 */
#include "widget/locale/zelk_locale_picker.hpp"

#include "widget/dialog/zelk_toast.hpp"
#include "widget/kit_support.hpp"
#include "widget/locale/dbc_locale_field_editor.hpp"
#include "widget/picker/trailing_button.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_readonly_input.hpp"
#include "infrastructure/async/background_task.hpp"

#include <QPointer>
#include <QToolButton>

namespace zelk {

ZelkLocaleControl::ZelkLocaleControl(QWidget* widget, StringFieldController& controller,
                                     ZelkLocaleEditorDelegate delegate, const QString& title, OnSaved onSaved)
    : widget_(widget), controller_(controller), delegate_(std::move(delegate)), title_(title), onSaved_(std::move(onSaved)) {}

// button_ has to be stored before setOwner runs, because setOwner dereferences it without a check.
void ZelkLocaleControl::attachButton(QToolButton* button, std::optional<qint64> ownerId,
                                     std::optional<std::any> ownerKey) {
  button_ = button;
  QObject::connect(button_, &QToolButton::clicked, widget_, [this] { openLocaleDialog(); });
  setOwner(ownerId, std::move(ownerKey));
}

// Both owner forms are replaced together, so a call with only an id drops a key set earlier: after
// setOwner(378), ownerKey_ is empty.
void ZelkLocaleControl::setOwner(std::optional<qint64> ownerId, std::optional<std::any> ownerKey) {
  ownerId_ = ownerId;
  ownerKey_ = std::move(ownerKey);
  button_->setEnabled(ownerId_.has_value() || ownerKey_.has_value());
}

ZelkLocalePicker::ZelkLocalePicker(StringFieldController& controller, ZelkLocaleEditorDelegate delegate,
                                   std::optional<qint64> ownerId, const QString& placeholder, const QString& title,
                                   OnSaved onSaved, std::optional<std::any> ownerKey, QWidget* parent)
    : QLineEdit(parent), ZelkLocaleControl(this, controller, std::move(delegate), title, std::move(onSaved)) {
  setPlaceholderText(placeholder);
  bindLineEdit(this, controller.editingController());
  attachButton(addTrailingButton(this, ZelkIcons::kLanguages), ownerId, std::move(ownerKey));
}

// An enabled button is not enough to open an editor: the owner must be of the form the delegate
// takes. With only an id set, a composite-key delegate returns without opening anything.
void ZelkLocaleControl::openLocaleDialog() {
  if (!ownerId_ && !ownerKey_) return;
  if (const auto* composite = std::get_if<CompositeKeyLocaleEditorDelegate>(&delegate_)) {
    if (!ownerKey_) return;
    // The key and the delegate's functions are copied into the lambdas, so work on the worker
    // thread never reads this control, whose owner may change or which may be destroyed meanwhile.
    const std::any key = *ownerKey_;
    DatabaseLocaleEditor::show(
        widget_, composite->headers, composite->keys, [load = composite->loadRows, key] { return load(key); },
        DatabaseLocaleEditor::Save{composite->subject(key),
                                   [save = composite->save, key](LocaleWrite& write, const DatabaseLocaleChanges& changes) {
                                     save(write, key, changes);
                                   }},
        title_, composite->columns);
  } else if (const auto* rows = std::get_if<DatabaseLocaleEditorDelegate>(&delegate_)) {
    if (!ownerId_) return;
    const qint64 id = *ownerId_;
    DatabaseLocaleEditor::show(
        widget_, rows->headers, rows->keys, [load = rows->loadRows, id] { return load(id); },
        DatabaseLocaleEditor::Save{rows->subject(id),
                                   [save = rows->save, id](LocaleWrite& write, const DatabaseLocaleChanges& changes) {
                                     save(write, id, changes);
                                   }},
        title_, rows->columns);
  } else if (const auto* dbc = std::get_if<DbcLocaleFieldEditorDelegate>(&delegate_)) {
    if (!ownerId_) return;
    const qint64 id = *ownerId_;
    // self is a raw pointer into the same object as widget_, so it may be followed only while
    // alive is non-null; both continuations below test that first.
    QPointer<QWidget> alive(widget_);
    ZelkLocaleControl* self = this;
    // The zhCN slot shows the form's current, possibly unsaved, main text.
    auto prepare = [alive, self](std::vector<DbcLocaleFieldValue> values) {
      // The main text is read when prepare runs, not when the dialog was requested. If the control
      // is gone, the loaded values pass through unchanged.
      return alive ? withPrimaryDraft(values, self->controller_.editingController().text()) : values;
    };
    DbcLocaleFieldEditor::show(
        widget_, dbc->definition, [load = dbc->load, id] { return load(id); },
        DbcLocaleFieldEditor::Save{dbc->subject(id),
                                   [save = dbc->save, id](LocaleWrite& write, const std::vector<DbcLocaleFieldValue>& values) {
                                     save(write, id, values);
                                   }},
        title_, prepare)
        .then(QCoreApplication::instance(),
              guardedBy(widget_, [alive, self](std::optional<std::vector<DbcLocaleFieldValue>> saved) {
                // An empty optional means there are no saved values to hand back, and onSaved_ is
                // itself optional.
                if (!alive || !saved || !self->onSaved_) return;
                // The form taking the texts back can refuse them; the user hears of it here, since
                // nothing waits on this continuation.
                try {
                  self->onSaved_(*saved);
                } catch (...) {
                  const auto error = std::current_exception();
                  kit::logError(QStringLiteral("多语言回填失败: ") + self->title_, error);
                  ZelkToaster::show(self->widget_, kit::errorText(error), ZelkToastStyle::destructive);
                }
              }));
  }
}

}  // namespace zelk
