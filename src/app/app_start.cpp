#include "app_start.hpp"

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "di/di.hpp"
#include "di/service_locator.hpp"
#include "event/activity_log_service.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/preferences/shared_preferences_util.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "infrastructure/update/update_result.hpp"
#include "page/window/main_window.hpp"
#include "page/window/window_initializer.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_theme.hpp"
#include "page/scaffold/scaffold_page.hpp"
#include "page/setting/setup_check.hpp"
#include "router/zelk_router.hpp"
#include "widget/dialog/dialog_util.hpp"

namespace zelk {

void cleanupStaleUpdateTemp() {
  // Updates are staged in the application's own directory, not the working directory.
  const std::filesystem::path path =
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".update_tmp";
  std::error_code ec;
  if (!std::filesystem::is_directory(path, ec)) return;
  QTimer::singleShot(0, [path] {
    try {
      std::error_code check;
      if (std::filesystem::is_directory(path, check)) std::filesystem::remove_all(path);
    } catch (const std::exception& error) {
      LoggerUtil::instance().w(std::string("清理更新临时目录失败: ") + error.what());
    }
  });
}

// A failed update leaves its reason for the editor it started again.
void showUpdateResult() {
  const auto result = takeUpdateResult(QCoreApplication::applicationDirPath());
  if (!result) return;
  LoggerUtil::instance().w(result->toStdString());
  QTimer::singleShot(0, [text = *result] { DialogUtil::instance().error(text); });
}

// Told where the write was made while that still shows it; else it may come
// while the user is on another page: it stays until clicked.
void showWriteDecision(const WriteDecidedEvent& event) {
  if (event.toldWhereMade && event.toldWhereMade()) return;
  DialogUtil::instance().decision(QString::fromStdString(event.text), event.landed);
}

void endActivityLog(bool waitForTry) {
  try {
    ServiceLocator::instance().get<ActivityLogService>().close(waitForTry);
  } catch (...) {
    // Not registered (a run without services): nothing waits.
  }
}

namespace {

// Ctrl+Q and the wizard's "退出应用" end the process at once; the activity
// entries still waiting are kept first, without waiting for the try in flight.
void exitAtOnce() {
  endActivityLog(false);
  SharedPreferencesUtil::instance().sync();
  std::_Exit(0);
}

}  // namespace

void startApplication(MainWindow& window) {
  // The icon font is read first, so a missing one is logged at start, not at the first icon drawn.
  ZelkIcons::available();
  DI::ensureInitialized();
  // On the way out, while Qt still runs: the services themselves end only after it.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { endActivityLog(true); });
  ScaffoldPage::setExitHandler(exitAtOnce);
  cleanupStaleUpdateTemp();
  DialogUtil::instance().setRootWindow(&window);
  // What became of a write of unknown outcome, whichever page made it.
  ServiceLocator::instance().get<EventBus>().on<WriteDecidedEvent>(&window, showWriteDecision);
  // After its first frame and its page's cards the shell opens the first-run wizard while set-up is incomplete.
  ScaffoldPage::setSetupCheck(runSetupCheck);
  auto& root = router().root();
  window.setContent(&root);
  root.replaceAll(Route(ZelkRouter::initialRoute));
  WindowInitializer::ensureInitialized(window);
  showUpdateResult();
}

int runApplication(int argc, char** argv, const std::function<void(MainWindow&)>& started) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelk"));
  QApplication::setApplicationVersion(QStringLiteral(ZELK_VERSION));
  theme::applyApplicationTheme();

  MainWindow window;
  startApplication(window);
  if (started) started(window);

  if (qEnvironmentVariableIsSet("ZELK_QUIT_AFTER_MS")) {
    QTimer::singleShot(qEnvironmentVariableIntValue("ZELK_QUIT_AFTER_MS"), &app, &QApplication::quit);
  }
  return app.exec();
}

}  // namespace zelk
