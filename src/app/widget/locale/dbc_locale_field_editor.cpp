#include "widget/locale/dbc_locale_field_editor.hpp"

#include "infrastructure/async/background_task.hpp"
#include "widget/dialog/unsaved_changes.hpp"
#include "widget/dialog/zelk_toast.hpp"
#include "widget/locale/locale_save.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_theme.hpp"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace zelk {

namespace {

// Toasts are best effort: a failure to show one must not hide the error.
void showErrorToast(QWidget* context, const QString& message) {
  try {
    ZelkToaster::show(context, message, ZelkToastStyle::destructive);
  } catch (...) {
  }
}

QLabel* mutedLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(QStringLiteral("color:%1;font-size:13px;").arg(theme::css(theme::mutedForeground())));
  return label;
}

}  // namespace

QFuture<std::optional<DbcLocaleFieldEditor::Values>> DbcLocaleFieldEditor::show(
    QWidget* context, const DbcLocaleFieldDefinition& definition, Load load, Save save, const QString& title,
    std::function<Values(Values)> prepare) {
  struct Loaded {
    Values values;
    std::exception_ptr error;
  };
  auto promise = std::make_shared<QPromise<std::optional<Values>>>();
  promise->start();
  QFuture<std::optional<Values>> future = promise->future();
  const auto finish = [promise](std::optional<Values> value) {
    promise->addResult(value);
    promise->finish();
  };
  QPointer<QWidget> caller(context);
  runInBackground([load] {
    Loaded loaded;
    try {
      loaded.values = load();
    } catch (...) {
      loaded.error = std::current_exception();
    }
    return loaded;
  }).then(QCoreApplication::instance(), [=](Loaded loaded) {
    if (loaded.error) {
      kit::logError(QStringLiteral("加载 DBC 本地化失败: ") + title, loaded.error);
      if (caller) showErrorToast(caller, QStringLiteral("加载失败: ") + kit::errorText(loaded.error));
      finish(std::nullopt);
      return;
    }
    if (!caller) {
      finish(std::nullopt);
      return;
    }
    Values values = prepare ? prepare(std::move(loaded.values)) : std::move(loaded.values);
    showZelkDialog<Values>(caller, [&] {
      return new DbcLocaleFieldEditor(caller, title, definition, values, save);
    }).then(QCoreApplication::instance(), [finish](std::optional<Values> result) { finish(result); });
  });
  return future;
}

DbcLocaleFieldEditor::DbcLocaleFieldEditor(QWidget* context, const QString& title,
                                           const DbcLocaleFieldDefinition& definition, const Values& values,
                                           Save saveValues)
    : title_(title), save_(std::move(saveValues)), shown_(values) {
  setTitle(title);
  setMaximumPanelSize(zelkDialogConstraints(context));
  setPreferredPanelSize(zelkDialogConstraints(context));

  errorBox_ = new ZelkInlineError(std::nullopt, this);
  contentLayout()->addWidget(errorBox_);

  auto* header = new QFrame(this);
  header->setObjectName(QStringLiteral("dbcLocaleHeader"));
  header->setStyleSheet(QStringLiteral("QFrame#dbcLocaleHeader{border:none;border-bottom:1px solid %1;}")
                            .arg(theme::css(theme::border())));
  auto* headerRow = new QHBoxLayout(header);
  headerRow->setContentsMargins(0, 8, 0, 8);
  headerRow->setSpacing(16);
  QLabel* codeHeader = mutedLabel(QStringLiteral("语言编号"), header);
  codeHeader->setFixedWidth(120);
  headerRow->addWidget(codeHeader);
  headerRow->addWidget(mutedLabel(definition.label, header), 1);
  contentLayout()->addWidget(header);

  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto* body = new QWidget();
  auto* lines = new QVBoxLayout(body);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(0);
  // Labels follow the slot order; the values are expected in that order.
  const auto& locales = dbcLocaleValues();
  for (std::size_t i = 0; i < locales.size(); ++i) {
    auto* line = new QWidget(body);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(16);
    auto* code = new QLabel(dbcLocaleCode(locales[i]), line);
    code->setFixedWidth(120);
    code->setContentsMargins(4, 0, 4, 0);
    auto* input = new QLineEdit(i < values.size() ? values[i].value : QString(), line);
    input->setCursorPosition(0);  // a long stored text shows from its start, not scrolled to its end
    input->setStyleSheet(theme::inputStyle());
    input->setPlaceholderText(dbcLocaleDisplayName(locales[i]));
    inputs_.push_back(input);
    row->addWidget(code);
    row->addWidget(input, 1);
    lines->addWidget(line);
  }
  lines->addStretch();
  scroll->setWidget(body);
  contentLayout()->addWidget(scroll, 1);

  footerLayout()->addStretch();
  cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
  cancelButton_->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::outline));
  saveButton_ = new QPushButton(QStringLiteral("保存"), this);
  saveButton_->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::primary));
  footerLayout()->addWidget(cancelButton_);
  footerLayout()->addWidget(saveButton_);
  // 取消, Escape, the close icon or a click beside it ask first while a slot changed.
  guardDialogLeave(this, [this] { return !saving_ && hasChanges(); });
  QObject::connect(cancelButton_, &QPushButton::clicked, this, [this] { leaveDialog(this); });
  QObject::connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
  redraw();
}

bool DbcLocaleFieldEditor::hasChanges() const {
  const auto& locales = dbcLocaleValues();
  for (std::size_t i = 0; i < locales.size() && i < inputs_.size(); ++i) {
    const QString opened = i < shown_.size() ? shown_[i].value : QString();
    if (inputs_[i]->text() != opened) return true;
  }
  return false;
}

void DbcLocaleFieldEditor::save() {
  if (saving_) return;
  saving_ = true;
  error_.reset();
  redraw();
  Values values;
  Values changed;  // a slot the user left keeps what another user stores meanwhile
  const auto& locales = dbcLocaleValues();
  for (std::size_t i = 0; i < locales.size(); ++i) {
    values.push_back({locales[i], inputs_[i]->text()});
    if (i >= shown_.size() || values.back() != shown_[i]) changed.push_back(values.back());
  }
  QPointer<DbcLocaleFieldEditor> self(this);
  runLocaleSave(this, save_.subject, [write = save_.write, changed](LocaleWrite& locale) { write(locale, changed); },
                QStringLiteral("保存 DBC 本地化失败: ") + title_,
                {.saved =
                     [self, values] {
                       if (self->isClosed()) return;
                       self->saving_ = false;
                       self->closeWith(std::any(values));
                     },
                 .stopped =
                     // The dialog's line tells it; no toast over the page repeats it.
                     [self](const QString& text, bool) {
                       self->error_ = text;
                       self->saving_ = false;
                       self->redraw();
                     },
                 .pending =
                     [self](const QString& text) {
                       self->error_ = text;
                       self->redraw();
                     }});
}

void DbcLocaleFieldEditor::redraw() {
  errorBox_->setMessage(error_);
  saveButton_->setText(saving_ ? QStringLiteral("保存中...") : QStringLiteral("保存"));
  saveButton_->setEnabled(!saving_);
  cancelButton_->setEnabled(!saving_);
  setDismissBlocked(saving_);
}

}  // namespace zelk
