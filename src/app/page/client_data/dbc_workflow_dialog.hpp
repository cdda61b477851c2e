// The common ground of the DBC import and export dialogs: a settings dialog
// that redraws when a watched value changes, coalesced into one redraw per
// turn of the event loop, and the buttons and texts both draw with.
#pragma once

#include <QProperty>
#include <QPushButton>
#include <QString>

#include <vector>

#include "page/setting/setting_dialog_shell.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

class DbcWorkflowDialog : public SettingDialog {
  Q_OBJECT

 public:
  explicit DbcWorkflowDialog(QWidget* parent = nullptr) : SettingDialog(parent) {}

 protected:
  // Each change of one of these values queues a redraw.
  template <class... Properties>
  void watch(Properties&... properties) {
    (notifiers_.push_back(properties.addNotifier([this] { scheduleRebuild(); })), ...);
  }
  void scheduleRebuild();
  virtual void rebuild() = 0;

  static QPushButton* makeButton(const QString& label, theme::ButtonStyle style, bool small = false,
                                 const QString& icon = QString());

 private:
  std::vector<QPropertyNotifier> notifiers_;
  bool rebuildQueued_ = false;
};

}  // namespace zelk
