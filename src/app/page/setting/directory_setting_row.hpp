// One row of the settings page's "目录设置" section: the directory's label,
// description and saved path (not set, missing or configured), and "修改",
// which opens its directory dialog. Follows SetupStatusViewModel, so a save
// shows at once. UI thread only.
#pragma once

#include <QProperty>
#include <QWidget>

#include <vector>

#include "view_model/setting/directory_config_target.hpp"

class QLabel;
class QPushButton;

namespace zelk {

class SetupStatusViewModel;

class DirectorySettingRow : public QWidget {
  Q_OBJECT

 public:
  enum class State { notSet, missing, configured };

  DirectorySettingRow(SetupStatusViewModel& viewModel, DirectoryConfigTarget target, QWidget* parent = nullptr);

  DirectoryConfigTarget target() const { return target_; }
  State state() const;
  QString pathText() const;
  bool showsMissingHint() const;
  QPushButton* editButton() const { return edit_; }

 private:
  void refresh();

  SetupStatusViewModel& viewModel_;
  DirectoryConfigTarget target_;
  QLabel* path_ = nullptr;
  QLabel* missing_ = nullptr;
  QPushButton* edit_ = nullptr;
  std::vector<QPropertyNotifier> notifiers_;
};

}  // namespace zelk
