// The editor's entry point.
#include <QApplication>
#include <QTimer>

#include "app_start.hpp"
#include "widget/zelk_theme.hpp"
#include "page/window/main_window.hpp"
#include "router/zelk_router.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelk"));
  QApplication::setApplicationVersion(QStringLiteral(ZELK_VERSION));
  zelk::theme::applyApplicationTheme();

  zelk::MainWindow window;
  zelk::startApplication(window);

  if (qEnvironmentVariableIsSet("ZELK_QUIT_AFTER_MS")) {
    QTimer::singleShot(qEnvironmentVariableIntValue("ZELK_QUIT_AFTER_MS"), &app, &QApplication::quit);
  }
  return app.exec();
}
