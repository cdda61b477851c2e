// Start-up of the editor. The application core replaces this window.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Zelk"));
  window.resize(1296, 783);
  window.show();
  if (qEnvironmentVariableIsSet("ZELK_QUIT_AFTER_MS")) {
    QTimer::singleShot(qEnvironmentVariableIntValue("ZELK_QUIT_AFTER_MS"), &app, &QApplication::quit);
  }
  return app.exec();
}
