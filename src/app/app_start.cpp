#include "app_start.hpp"

#include <QApplication>
#include <QTimer>
#include <filesystem>

#include "di/di.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "infrastructure/window/main_window.hpp"
#include "infrastructure/window/window_initializer.hpp"
#include "router/zelk_router.hpp"
#include "widget/dialog/dialog_util.hpp"

namespace zelk {

void cleanupStaleUpdateTemp() {
  const std::filesystem::path path = std::filesystem::current_path() / ".update_tmp";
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

void startApplication(MainWindow& window) {
  DI::ensureInitialized();
  cleanupStaleUpdateTemp();
  DialogUtil::instance().setRootWindow(&window);
  auto& root = router().root();
  window.setContent(&root);
  root.replaceAll(Route(ZelkRouter::initialRoute));
  WindowInitializer::ensureInitialized(window);
}

}  // namespace zelk
