#include "widget/editor/row_dialog_builder.hpp"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/kit_support.hpp"
#include "widget/picker/zelk_flag_picker.hpp"
#include "widget/zelk_form_item.hpp"
#include "widget/zelk_form_section.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_number_input.hpp"
#include "widget/zelk_string_input.hpp"
#include "widget/zelk_text_area.hpp"
#include "widget/zelk_theme.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {

namespace {

constexpr int kFieldsPerRow = 3;
constexpr int kFieldGap = 8;
constexpr int kRowGap = 16;
constexpr int kButtonsGap = 24;
// The form's width when its fields fit; wider only where a field's text needs it
// (the window still bounds the dialog).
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

// The form asks for its usual width; the dialog's limit may leave it less.
class RowDialogForm final : public QWidget {
 public:
  using QWidget::QWidget;
  QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(QSize(kFormWidth, 0)); }
};

// The dialog holding `inside` may grow past its usual width to what its
// content cannot do without.
void widenPanelToFit(QWidget* inside) {
  for (QWidget* w = inside; w; w = w->parentWidget()) {
    if (auto* dialog = qobject_cast<ZelkDialog*>(w)) {
      QSize limits = dialog->maximumPanelSize();
      const int need = dialog->minimumSizeHint().width();
      if (need > limits.width()) {
        limits.setWidth(need);
        dialog->setMaximumPanelSize(limits);
      }
      return;
    }
  }
}

// A read-only mask field is as wide as the text it shows ("1 (0x00000001)"),
// once styled and after each pick.
class TextWidthKeeper final : public QObject {
 public:
  explicit TextWidthKeeper(QLineEdit* edit) : QObject(edit), edit_(edit) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, &TextWidthKeeper::fit);
    fit();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    if (type == QEvent::Polish || type == QEvent::FontChange || type == QEvent::StyleChange) fit();
    return QObject::eventFilter(watched, event);
  }

 private:
  void fit() {
    const QString text = edit_->text().isEmpty() ? edit_->placeholderText() : edit_->text();
    const QFontMetrics metrics(edit_->font());
    const QMargins margins = edit_->textMargins();
    QStyleOptionFrame option;
    option.initFrom(edit_);
    option.lineWidth = edit_->hasFrame() ? edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit_) : 0;
    // The line edit's own inner margin (2 px each side) and the cursor.
    const QSize content(metrics.horizontalAdvance(text) + margins.left() + margins.right() + 5, metrics.height());
    edit_->setMinimumWidth(edit_->style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, edit_).width());
    widenPanelToFit(edit_);
  }

  QLineEdit* edit_;
};

// One grid for the whole form: the slots line up from row to row, each as
// wide as the widest cell needs, all of equal width.
QWidget* buildForm(const std::vector<RowDialogRow>& rows, QWidget* parent) {
  auto* form = new RowDialogForm(parent);
  auto* grid = new QGridLayout(form);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(kFieldGap);
  grid->setVerticalSpacing(kRowGap);
  for (int c = 0; c < kFieldsPerRow; ++c) grid->setColumnStretch(c, 1);
  ZelkFormColumns* columns = ZelkFormColumns::of(form);
  columns->addGrid(form, grid, form);
  int line = 0;
  for (const auto& row : rows) {
    if (!row.heading.isEmpty()) {
      auto* heading = new QLabel(row.heading, form);
      heading->setFont(theme::textFont(14, 600));
      grid->addWidget(heading, line++, 0, 1, kFieldsPerRow);
    }
    int slot = 0;
    for (std::size_t i = 0; slot < kFieldsPerRow; ++i) {
      const RowDialogField* field = i < row.fields.size() ? &row.fields[i] : nullptr;
      const int rest = kFieldsPerRow - slot;
      const int span = !field ? 1 : field->span <= 0 ? rest : std::min(field->span, rest);
      if (field && field->make) {
        QWidget* control = field->make(form);
        if (auto* flags = dynamic_cast<ZelkFlagPicker*>(control)) new TextWidthKeeper(flags);
        auto* item = new ZelkFormItem(field->label, control, form);
        if (field->tall) item->alignLabelToFirstLine();
        grid->addWidget(item, line, slot, 1, span);
        columns->addCell(item, span, kFieldGap, form);
      }
      slot += span;
    }
    ++line;
  }
  return form;
}

}  // namespace

RowDialogField emptyField() { return {}; }

RowDialogField numberField(const QString& label, const QString& placeholder, IntFieldController& controller) {
  return {label, [&controller, placeholder](QWidget* parent) -> QWidget* {
            return new ZelkNumberInput(controller, placeholder, false, parent);
          }};
}

RowDialogField numberField(const QString& label, const QString& placeholder, DoubleFieldController& controller) {
  return {label, [&controller, placeholder](QWidget* parent) -> QWidget* {
            return new ZelkNumberInput(controller, placeholder, false, parent);
          }};
}

RowDialogField stringField(const QString& label, const QString& placeholder, StringFieldController& controller) {
  return {label, [&controller, placeholder](QWidget* parent) -> QWidget* {
            return new ZelkStringInput(controller, placeholder, false, parent);
          }};
}

RowDialogField textAreaField(const QString& label, const QString& placeholder, StringFieldController& controller,
                             int lines) {
  return wideField(label, [&controller, placeholder, lines](QWidget* parent) -> QWidget* {
    return new ZelkTextArea(controller.editingController(), placeholder, lines, parent);
  });
}

RowDialogField wholeRow(RowDialogField field) {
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
  QWidget* form = buildForm(spec.rows, dialog);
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

  // Styled, the fields know the room they need.
  dialog->ensurePolished();
  widenPanelToFit(form);

  QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->dismiss(); });
  QObject::connect(save, &QPushButton::clicked, dialog,
                   [dialog, errorLine, run = std::move(spec.save), savedText = std::move(spec.savedText)] {
    if (!run) return;
    QPointer<ZelkDialog> shown(dialog);
    if (errorLine) errorLine->setMessage(std::nullopt);
    // Bound to the application, not the dialog: "取消" or a click outside may
    // close it meanwhile, and the result still reaches the user.
    run().then(QCoreApplication::instance(), [shown, errorLine, savedText](QFuture<void> done) {
      try {
        done.waitForFinished();
      } catch (...) {
        const QString message = kit::failureText(QStringLiteral("保存失败："), std::current_exception());
        // A dialog closed meanwhile has no line to show it on: the error dialog does.
        if (errorLine && shown && !shown->isClosed()) {
          errorLine->setMessage(message);
        } else {
          DialogUtil::instance().error(message);
        }
        return;
      }
      DialogUtil::instance().success(savedText ? savedText() : QStringLiteral("保存成功"));
      if (shown && !shown->isClosed()) shown->closeWith(true);
    });
  });
  return dialog;
}

ZelkDialog* openRowDialog(QWidget* context, RowDialogSpec spec) {
  ZelkDialog* dialog = buildRowDialog(context, std::move(spec));
  ZelkDialogPresenter::present(context, dialog, true, [](std::optional<std::any>) {});
  return dialog;
}

}  // namespace zelk
