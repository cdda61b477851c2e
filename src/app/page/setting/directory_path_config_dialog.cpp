/*
 * Lets the user choose and save one directory, either the client directory or the DBC path, as
 * given by the target. The form edits the path, and the dialog adds the title and the buttons
 * around it. Saving runs asynchronously and ends in a bool. A failure is written to the view
 * model's error property, which the form watches and shows as a banner, while a success closes the
 * dialog.
 */
#include "page/setting/directory_path_config_dialog.hpp"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "infrastructure/errors/zelk_error_message.hpp"
#include "view_model/setting/setup_status_view_model.hpp"
#include "form_model/field_controller.hpp"
#include "widget/zelk_theme.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {

namespace {

const char* const kPathLabel = "目录路径";
const char* const kCancel = "取消";
const char* const kSave = "保存";
const char* const kWriteFailed = "保存目录失败：";
const QString kIconError = QStringLiteral("circleAlert");

QString tr8(const char* text) { return QString::fromUtf8(text); }

// One picker shared by all forms in the process. The accessor returns a reference, so
// setDirectoryPicker can replace the system dialog and the next browse uses the replacement.
DirectoryPathForm::DirectoryPicker& directoryPicker() {
  static DirectoryPathForm::DirectoryPicker picker = [](QWidget* parent) {
    return QFileDialog::getExistingDirectory(parent);
  };
  return picker;
}

QPushButton* button(const QString& label, theme::ButtonStyle style) {
  auto* b = new QPushButton(label);
  b->setStyleSheet(theme::buttonStyle(style));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

}  // namespace

void DirectoryPathForm::setDirectoryPicker(DirectoryPicker picker) { directoryPicker() = std::move(picker); }

DirectoryPathForm::DirectoryPathForm(SetupStatusViewModel& viewModel, DirectoryConfigTarget target, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), target_(target), path_(std::make_unique<StringFieldController>()) {
  setObjectName(QStringLiteral("directoryPathForm"));
  // An error left from an earlier attempt is cleared before the first showError, so the form does
  // not open with an old message.
  clearError(target_, viewModel_);
  if (const auto saved = pathOf(target_, viewModel_)) path_->init(*saved);

  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(10);
  layout_->addWidget(settingDialogMutedHint(this, directoryConfigTargetDescription(target_)));
  auto* label = new QLabel(tr8(kPathLabel), this);
  label->setFont(theme::textFont(14, 600));
  layout_->addWidget(label);
  const QString placeholder = QStringLiteral("选择或输入") + directoryConfigTargetLabel(target_) + QStringLiteral("路径");
  layout_->addWidget(settingDialogPathField(*path_, [this] { browse(); }, placeholder));

  // Each target has its own error property, and only the one for this form's target is watched.
  auto& error = target_ == DirectoryConfigTarget::clientDir ? viewModel_.clientDirError : viewModel_.dbcPathError;
  notifiers_.push_back(error.addNotifier([this] { showError(); }));
  // A notifier runs on later changes only, so the present state is shown by hand once.
  showError();
}

// The notifiers go first, so that no error change can call showError on a form being torn down.
DirectoryPathForm::~DirectoryPathForm() {
  notifiers_.clear();
  path_->dispose();
}

QString DirectoryPathForm::errorText() const { return errorOf(target_, viewModel_).value_or(QString()); }

void DirectoryPathForm::showError() {
  // The old banner is removed first, so repeated errors never stack up, and a cleared error leaves
  // no banner.
  if (banner_) {
    layout_->removeWidget(banner_);
    banner_->deleteLater();
    banner_ = nullptr;
  }
  if (const auto error = errorOf(target_, viewModel_)) {
    banner_ = settingDialogBanner(theme::destructive(), kIconError, *error);
    layout_->addWidget(banner_);
  }
}

void DirectoryPathForm::browse() {
  // The picker can run its own event loop, during which the form may be destroyed, so self is
  // tested before path_ is touched. An empty result means the user cancelled, and the typed path
  // stays.
  QPointer<DirectoryPathForm> self(this);
  const QString chosen = directoryPicker()(this);
  if (self && !chosen.isEmpty()) path_->init(chosen);
}

QFuture<bool> DirectoryPathForm::save() {
  // The continuation works on these copies rather than on the form, which may be closed before the
  // save ends.
  const DirectoryConfigTarget target = target_;
  SetupStatusViewModel* viewModel = &viewModel_;
  // The view model lives for the process; the continuation runs on its thread.
  return zelk::save(target_, viewModel_, path_->collect())
      .then(QCoreApplication::instance(), guardedBy(viewModel, [target, viewModel](QFuture<bool> saved) {
              // Taking the future instead of a plain bool makes this step run after a failure too;
              // result() then rethrows the exception, which becomes an error text and false.
              try {
                return saved.result();
              } catch (...) {
                setError(target, *viewModel,
                         tr8(kWriteFailed) + QString::fromStdString(zelkErrorMessage(std::current_exception())));
                return false;
              }
            }));
}

DirectoryPathConfigDialog::DirectoryPathConfigDialog(SetupStatusViewModel& viewModel, DirectoryConfigTarget target,
                                                     QWidget* parent)
    : SettingDialog(parent) {
  setObjectName(QStringLiteral("directoryPathConfigDialog"));
  QWidget* title = settingDialogTitleRow(directoryConfigTargetIcon(target),
                                         QStringLiteral("设置") + directoryConfigTargetLabel(target));
  form_ = new DirectoryPathForm(viewModel, target);
  QPushButton* cancel = button(tr8(kCancel), theme::ButtonStyle::outline);
  connect(cancel, &QPushButton::clicked, this, [this] { dismiss(); });
  saveButton_ = button(tr8(kSave), theme::ButtonStyle::primary);
  connect(saveButton_, &QPushButton::clicked, this, [this] { saveAndClose(); });
  setShell(new SettingDialogShell(title, form_, {cancel, saveButton_}, this));
}

void DirectoryPathConfigDialog::open(QWidget* context, SetupStatusViewModel& viewModel, DirectoryConfigTarget target) {
  ZelkDialogPresenter::present(context, new DirectoryPathConfigDialog(viewModel, target), false,
                               [](std::optional<std::any>) {});
}

void DirectoryPathConfigDialog::saveAndClose() {
  if (!form_) return;
  QPointer<DirectoryPathConfigDialog> self(this);
  // Disabled until the outcome arrives, so a second click cannot start another save meanwhile.
  saveButton_->setEnabled(false);
  form_->save().then(QCoreApplication::instance(), guardedBy(this, [self](QFuture<bool> saved) {
                       if (!self) return;
                       // Enabled again before the outcome is read, so that a failed save can be
                       // retried.
                       self->saveButton_->setEnabled(true);
                       bool ok = false;
                       try {
                         ok = saved.result();
                       } catch (...) {
                         // The form has shown the failure.
                       }
                       // The user may have cancelled while the save was running, so an already
                       // closed dialog is not closed twice.
                       if (ok && !self->isClosed()) self->closeWith(true);
                     }));
}

}  // namespace zelk
