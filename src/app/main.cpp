// The editor's entry point: window, services, stale update files, root view.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QTimer>
#include <filesystem>

#include "di/di.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "infrastructure/window/main_window.hpp"
#include "infrastructure/window/window_initializer.hpp"
#include "router/zelk_router.hpp"
#include "widget/dialog/dialog_util.hpp"

namespace {

// The UI font where installed, else a CJK font that is.
void applyApplicationFont(QApplication& app) {
  QFont font = app.font();
  font.setFamilies({QStringLiteral("Microsoft YaHei UI"), QStringLiteral("WenQuanYi Micro Hei"),
                    QStringLiteral("Noto Sans CJK SC")});
  font.setPixelSize(14);
  app.setFont(font);
}

// The updater's staging directory left from an earlier run goes, after start-up.
void cleanupStaleUpdateTemp() {
  const std::filesystem::path path = std::filesystem::current_path() / ".update_tmp";
  std::error_code ec;
  if (!std::filesystem::is_directory(path, ec)) return;
  QTimer::singleShot(0, [path] {
    try {
      std::error_code check;
      if (std::filesystem::is_directory(path, check)) std::filesystem::remove_all(path);
    } catch (const std::exception& error) {
      zelk::LoggerUtil::instance().w(std::string("清理更新临时目录失败: ") + error.what());
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelk"));
  QApplication::setApplicationVersion(QStringLiteral(ZELK_VERSION));
  applyApplicationFont(app);

  zelk::MainWindow window;
  zelk::DI::ensureInitialized();
  cleanupStaleUpdateTemp();

  zelk::DialogUtil::instance().setRootWindow(&window);
  auto& root = zelk::router().root();
  window.setContent(&root);
  root.replaceAll(zelk::Route(zelk::ZelkRouter::initialRoute));
  zelk::WindowInitializer::ensureInitialized(window);

  if (qEnvironmentVariableIsSet("ZELK_QUIT_AFTER_MS")) {
    QTimer::singleShot(qEnvironmentVariableIntValue("ZELK_QUIT_AFTER_MS"), &app, &QApplication::quit);
  }
  const int code = app.exec();
  zelk::router().resetRoot();
  return code;
}
