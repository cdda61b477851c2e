// The shell around every page after connecting: the left icon bar (dashboard,
// pinned modules, more, settings), the breadcrumb bar that doubles as the
// window's drag handle and holds the window buttons, and the nested page stack.
// Ctrl+Comma opens the settings; Ctrl+Q ends the process. After its first
// frame, once the page it shows has made its parts, it runs the set-up check
// that the start-up installs. UI thread only.
#pragma once

#include <QProperty>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "router/router_menu.hpp"

class QVBoxLayout;
class QHBoxLayout;

namespace zelk {

class FeatureStateViewModel;
class RouterFacade;
class StackRouter;

class ScaffoldPage : public QWidget {
  Q_OBJECT

 public:
  explicit ScaffoldPage(QWidget* parent = nullptr);
  ~ScaffoldPage() override;

  // The entries of the left bar: dashboard, the pinned modules, more, settings.
  std::vector<RouterMenu> menus() const;
  StackRouter* nestedRouter() const { return nested_; }

  // What Ctrl+Q runs; ends the process with exit code 0 unless replaced (tests).
  static void setExitHandler(std::function<void()> handler);
  // What runs once after the shell's first frame and its page's staged builds
  // (the start-up sets the set-up check; nothing by default, so a shell made
  // by a test stays alone).
  static void setSetupCheck(std::function<void(QWidget* shell)> check);
  // Runs the exit handler (the quit shortcut and the first-run wizard's "退出应用").
  static void exitApplication();

 private:
  QWidget* buildLeftBar();
  QWidget* buildBreadcrumb();
  void rebuildLeftBar();
  void rebuildBreadcrumb();
  void installShortcuts();
  void runSetupCheckWhenSettled();

  std::shared_ptr<FeatureStateViewModel> featureState_;
  std::shared_ptr<RouterFacade> facade_;
  StackRouter* nested_ = nullptr;
  QVBoxLayout* tiles_ = nullptr;
  QHBoxLayout* crumbs_ = nullptr;
  QPropertyNotifier pinnedNotifier_;
  QPropertyNotifier nodesNotifier_;
  bool setupChecked_ = false;
};

}  // namespace zelk
