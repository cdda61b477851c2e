#include "widget/editor/row_dialog_builder.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/unsaved_changes.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/editor/form_builder.hpp"
#include "widget/kit_support.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_string_input.hpp"
#include "widget/zelk_text_area.hpp"
#include "widget/zelk_theme.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"

namespace zelk {

namespace {

constexpr int kFieldsPerRow = 3;
constexpr int kFieldGap = 8;
constexpr int kRowGap = 16;
constexpr int kButtonsGap = 24;
// The form's width when its fields fit in it.
constexpr int kFormWidth = 720;

QPushButton* footerButton(const QString& text, theme::ButtonStyle style, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setStyleSheet(theme::buttonStyle(style));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

// Keeps the save button in step with `busy` for as long as the dialog lives.
class BusyFollower : public QObject {
 public:
  BusyFollower(QProperty<bool>& busy, QPushButton* button) : QObject(button), button_(button) {
    notifier_ = busy.addNotifier([this, &busy] {
      if (button_) button_->setEnabled(!busy.value());
    });
    button_->setEnabled(!busy.value());
  }

 private:
  QPointer<QPushButton> button_;
  QPropertyNotifier notifier_;
};

// The form asks for 720 px, or what its slots need where that is more; the
// dialog holding it widens with it (the window still bounds the dialog).
class RowDialogForm final : public QWidget {
 public:
  using QWidget::QWidget;
  QSize sizeHint() const override {
    QSize hint = QWidget::sizeHint();
    hint.setWidth(std::max(kFormWidth, minimumSizeHint().width()));
    return hint;
  }
  void fit() {
    auto* dialog = qobject_cast<ZelkDialog*>(parentWidget());
    if (!dialog) return;
    if (usualLimit_ < 0) usualLimit_ = dialog->maximumPanelSize().width();
    QSize limits = dialog->maximumPanelSize();
    const int wanted = std::max(usualLimit_, dialog->minimumSizeHint().width());
    if (wanted == limits.width()) return;
    limits.setWidth(wanted);
    dialog->setMaximumPanelSize(limits);
    // The barrier places the dialog again on its layout request.
    QCoreApplication::postEvent(dialog, new QEvent(QEvent::LayoutRequest));
  }

 protected:
  bool event(QEvent* event) override {
    const bool done = QWidget::event(event);
    // A field whose text grew (a picked mask) asks for a new layout first.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) fit();
    return done;
  }

 private:
  int usualLimit_ = -1;
};

// One grid for the whole form: the slots line up from row to row, each as
// wide as its widest field needs at least. A mask field shows its whole text.
RowDialogForm* buildForm(const std::vector<RowDialogRow>& rows, const QStringList& columns, QWidget* parent) {
  auto* form = new RowDialogForm(parent);
  auto* grid = new QGridLayout(form);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(kFieldGap);
  grid->setVerticalSpacing(kRowGap);
  for (int c = 0; c < kFieldsPerRow; ++c) grid->setColumnStretch(c, 1);
  int line = 0;
  for (const auto& row : rows) {
    if (!row.heading.isEmpty()) {
      auto* heading = new QLabel(row.heading, form);
      heading->setFont(theme::textFont(14, 600));
      grid->addWidget(heading, line++, 0, 1, kFieldsPerRow);
    }
    // Slots of equal width: a field over several takes their share of the row.
    int slot = 0;
    for (std::size_t i = 0; slot < kFieldsPerRow; ++i) {
      const RowDialogField* field = i < row.fields.size() ? &row.fields[i] : nullptr;
      const int rest = kFieldsPerRow - slot;
      const int span = !field ? 1 : field->span <= 0 ? rest : std::min(field->span, rest);
      if (field && field->make) {
        QWidget* control = field->make(form);
        tagFieldLabel(control, field->label);
        if (!field->placeholder.isEmpty() && columns.contains(field->placeholder)) {
          tagFieldColumn(control, field->placeholder);
        }
        if (auto* flags = dynamic_cast<ZelkFlagPicker*>(control)) flags->setFitsText(true);
        auto* item = new ZelkFormItem(field->label, control, form);
        if (field->tall) item->alignLabelToFirstLine();
        grid->addWidget(item, line, slot, 1, span);
      } else {
        // An empty cell keeps its slot, so a dialog of short rows keeps three.
        grid->addWidget(new QWidget(form), line, slot, 1, span);
      }
      slot += span;
    }
    ++line;
  }
  return form;
}

bool isOpen(const QPointer<ZelkDialog>& dialog) { return dialog && !dialog->isClosed(); }

// The decision of a save of unknown outcome, told where the save said
// "…正在确认…": the message over the dialog, else the dialog's line; a save
// that landed closes the dialog as saved (told by a toast where no message
// says it). A dialog without a line whose message went is told by a new one.
bool tellDecision(const QPointer<ZelkDialog>& dialog, const QPointer<ZelkInlineError>& line,
                  const QPointer<ZelkDialog>& alert, const QString& decision, bool landed) {
  const bool told = isOpen(alert) && DialogUtil::retell(alert, decision);
  if (!isOpen(dialog)) return told;
  if (landed) {
    if (!told) DialogUtil::instance().success(decision);
    dialog->closeWith(true);
    return true;
  }
  if (told) return true;
  if (line) {
    line->setMessage(decision);
  } else {
    QPointer<ZelkDialog> shown;
    DialogUtil::instance().error(decision, &shown);
    DialogUtil::retell(shown, decision);
  }
  return true;
}

}  // namespace

RowDialogField emptyField() { return {}; }

RowDialogField numberField(const QString& label, const QString& placeholder, IntFieldController& controller) {
  return {label, [&controller, placeholder](QWidget* parent) -> QWidget* {
            QWidget* control = new ZelkNumberInput(controller, placeholder, false, parent);
            tagFieldControl(control, controller);
            return control;
          },
          1, false, placeholder};
}

RowDialogField numberField(const QString& label, const QString& placeholder, DoubleFieldController& controller) {
  return {label, [&controller, placeholder](QWidget* parent) -> QWidget* {
            QWidget* control = new ZelkNumberInput(controller, placeholder, false, parent);
            tagFieldControl(control, controller);
            return control;
          },
          1, false, placeholder};
}

RowDialogField stringField(const QString& label, const QString& placeholder, StringFieldController& controller) {
  return {label, [&controller, placeholder](QWidget* parent) -> QWidget* {
            QWidget* control = new ZelkStringInput(controller, placeholder, false, parent);
            tagFieldControl(control, controller);
            return control;
          },
          1, false, placeholder};
}

RowDialogField textAreaField(const QString& label, const QString& placeholder, StringFieldController& controller,
                             int lines) {
  RowDialogField field = wideField(label, [&controller, placeholder, lines](QWidget* parent) -> QWidget* {
    QWidget* control = new ZelkTextArea(controller.editingController(), placeholder, lines, parent);
    tagFieldControl(control, controller);
    return control;
  });
  field.placeholder = placeholder;
  return field;
}

RowDialogField acrossRow(RowDialogField field) {
  field.span = 0;
  return field;
}

RowDialogField wideField(const QString& label, std::function<QWidget*(QWidget* parent)> make) {
  return {label, std::move(make), 0, true};
}

ZelkDialog* buildRowDialog(QWidget* context, RowDialogSpec spec) {
  auto* dialog = new ZelkDialog();
  dialog->setObjectName(QStringLiteral("rowDialog"));
  dialog->setTitle(spec.texts.title);
  dialog->setDescription(spec.texts.description);
  dialog->setMaximumPanelSize(zelkDialogConstraints(context));
  QPointer<ZelkInlineError> errorLine;
  if (spec.errorLine) {
    errorLine = new ZelkInlineError(std::nullopt, dialog);
    errorLine->setObjectName(QStringLiteral("rowDialogError"));
    dialog->contentLayout()->addWidget(errorLine);
  }
  RowDialogForm* form = buildForm(spec.rows, spec.columns, dialog);
  dialog->contentLayout()->addWidget(form);
  dialog->contentLayout()->addSpacing(kButtonsGap - kRowGap);

  dialog->footerLayout()->addStretch();
  QPushButton* cancel = footerButton(QStringLiteral("取消"), theme::ButtonStyle::outline, dialog);
  cancel->setObjectName(QStringLiteral("rowDialogCancel"));
  QPushButton* save = footerButton(spec.updates ? QStringLiteral("更新") : QStringLiteral("保存"),
                                   theme::ButtonStyle::primary, dialog);
  save->setObjectName(QStringLiteral("rowDialogSave"));
  dialog->footerLayout()->addWidget(cancel);
  dialog->footerLayout()->addWidget(save);
  if (spec.busy) new BusyFollower(*spec.busy, save);
  // Styled, the fields know the room they need before the dialog is placed.
  dialog->ensurePolished();
  form->fit();

  // Leaving with unsaved changes asks first, whichever way the user leaves.
  if (spec.unsaved) guardDialogLeave(dialog, std::move(spec.unsaved));
  QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { leaveDialog(dialog); });
  QObject::connect(save, &QPushButton::clicked, dialog,
                   [dialog, errorLine, run = std::move(spec.save), savedText = std::move(spec.savedText),
                    form = std::move(spec.form), ended = std::move(spec.saveEnded),
                    follow = std::move(spec.followDecision)] {
    if (!run) return;
    QPointer<ZelkDialog> shown(dialog);
    if (errorLine) errorLine->setMessage(std::nullopt);
    // Bound to the application, not the dialog: "取消" or a click outside may
    // close it meanwhile, and the result still reaches the user.
    run().then(QCoreApplication::instance(), [shown, errorLine, savedText, form, ended, follow](QFuture<void> done) {
      try {
        done.waitForFinished();
      } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // A refused column is named by its field's label in the dialog, whether a record form holds the fields or not.
        const bool open = shown && !shown->isClosed();
        const RecordFormFields* fields = form && open ? form() : nullptr;
        const bool named = open && !isWriteOutcomeUnknown(failure);
        const QString text = named ? saveFailureText(failure, shown.data(), fields) : kit::errorText(failure);
        const QString message = named ? QStringLiteral("保存失败：") + text
                                      : kit::failureText(QStringLiteral("保存失败："), failure);
        if (ended) ended(failure, text);
        // A dialog closed meanwhile has no line to show it on: the error dialog does.
        // Where it said "…正在确认…", what became of the write takes its place.
        const bool unknown = follow && isWriteOutcomeUnknown(failure);
        if (errorLine && shown && !shown->isClosed()) {
          errorLine->setMessage(message);
          if (unknown) follow(failure, [shown, errorLine](const QString& decision, bool landed) {
            return tellDecision(shown, errorLine, nullptr, decision, landed);
          });
        } else {
          auto alert = std::make_shared<QPointer<ZelkDialog>>();
          DialogUtil::instance().error(message, alert.get());
          if (unknown) follow(failure, [shown, alert](const QString& decision, bool landed) {
            return tellDecision(shown, nullptr, *alert, decision, landed);
          });
        }
        return;
      }
      if (ended) ended(nullptr, QString());
      DialogUtil::instance().success(savedText ? savedText() : QStringLiteral("保存成功"));
      if (shown && !shown->isClosed()) shown->closeWith(true);
    });
  });
  return dialog;
}

ZelkDialog* openRowDialog(QWidget* context, RowDialogSpec spec) {
  std::function<void(bool)> closed = std::move(spec.closed);
  ZelkDialog* dialog = buildRowDialog(context, std::move(spec));
  ZelkDialogPresenter::present(context, dialog, true, [closed](std::optional<std::any> value) {
    if (closed) closed(value.has_value());
  });
  return dialog;
}

}  // namespace zelk
