// The form and the dialog that edit one configured directory. The form owns
// only the path text; the saved directories and the save errors live in the
// process-wide SetupStatusViewModel, so the settings page and the first-run
// wizard show the same values. Nothing is saved until "保存" (or the wizard's
// "下一步"). UI thread only.
#pragma once

#include <QFuture>
#include <QPointer>
#include <QProperty>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "page/setting/setting_dialog_shell.hpp"
#include "view_model/setting/directory_config_target.hpp"

class QVBoxLayout;

namespace zelk {

class SetupStatusViewModel;

class DirectoryPathForm : public QWidget {
  Q_OBJECT

 public:
  DirectoryPathForm(SetupStatusViewModel& viewModel, DirectoryConfigTarget target, QWidget* parent = nullptr);
  ~DirectoryPathForm() override;

  DirectoryConfigTarget target() const { return target_; }
  StringFieldController& pathController() { return *path_; }
  // Saves the field's text through the target; true when saved. A failed
  // write of the configuration is shown as the target's error and gives false.
  QFuture<bool> save();
  // Whether the error banner is shown, and its text.
  bool showsError() const { return banner_ != nullptr; }
  QString errorText() const;

  // The directory picker; the platform dialog unless replaced (tests).
  using DirectoryPicker = std::function<QString(QWidget* parent)>;
  static void setDirectoryPicker(DirectoryPicker picker);

 private:
  void browse();
  void showError();

  SetupStatusViewModel& viewModel_;
  DirectoryConfigTarget target_;
  std::unique_ptr<StringFieldController> path_;
  QVBoxLayout* layout_ = nullptr;
  QWidget* banner_ = nullptr;
  std::vector<QPropertyNotifier> notifiers_;
};

class DirectoryPathConfigDialog : public SettingDialog {
  Q_OBJECT

 public:
  DirectoryPathConfigDialog(SetupStatusViewModel& viewModel, DirectoryConfigTarget target, QWidget* parent = nullptr);

  // Shows the dialog over the window of context (not closed by a click outside).
  static void open(QWidget* context, SetupStatusViewModel& viewModel, DirectoryConfigTarget target);

  DirectoryPathForm* form() const { return form_; }
  QPushButton* saveButton() const { return saveButton_; }

 private:
  void saveAndClose();

  QPointer<DirectoryPathForm> form_;
  QPushButton* saveButton_ = nullptr;
};

}  // namespace zelk
