// Stands in for a user's run of the editor that ends while an activity entry
// waits: runs the application as main() does (runApplication), connects to the database
// through the test's relay (ZELK_EXIT_PORT, ZELK_EXIT_DATABASE, ZELK_EXIT_USER,
// ZELK_EXIT_PASSWORD), records the entry of a write as an editor does once the
// write committed, and once the entry's first try failed (the test holds the
// server) ends the run as the user does: closes the window (the run then ends
// as main()'s does), or presses Ctrl+Q (ZELK_EXIT_BY=shortcut).
// Exit code 0 when it got that far.
#include <QApplication>
#include <QTimer>

#include <cstdint>
#include <cstdio>

#include "app_start.hpp"
#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/config/credential_store.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "page/scaffold/scaffold_page.hpp"
#include "page/window/main_window.hpp"
#include "quib_mysql/mysql_config.hpp"
#include "view_model/generic/activity_log_poster.hpp"

int main(int argc, char** argv) {
  zelk::useInMemoryCredentialStores();
  const int code = zelk::runApplication(argc, argv, [](zelk::MainWindow& window) {
    quib::MysqlConfig config;
    config.host = "127.0.0.1";
    config.port = qEnvironmentVariableIntValue("ZELK_EXIT_PORT");
    config.database = qEnvironmentVariable("ZELK_EXIT_DATABASE").toStdString();
    config.username = qEnvironmentVariable("ZELK_EXIT_USER").toStdString();
    config.password = qEnvironmentVariable("ZELK_EXIT_PASSWORD").toStdString();
    config.sqlMode = "STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION";
    // The editor's own limits: the test's relay ends the held INSERT's link itself.
    zelk::Database::instance().connect(config, [](const quib::QuibQuery&) {});

    // The user ends the run once the entry is known to wait: closes the
    // window, or (ZELK_EXIT_BY=shortcut) presses Ctrl+Q.
    const bool shortcut = qEnvironmentVariable("ZELK_EXIT_BY") == QStringLiteral("shortcut");
    zelk::LoggerUtil::instance().setSink(
        [&window, shortcut](zelk::LogLevel level, const std::string& message, const std::string&) {
          if (level != zelk::LogLevel::warning || message.rfind("活动日志暂未写入", 0) != 0) return;
          QMetaObject::invokeMethod(
              &window,
              [&window, shortcut] {
                if (shortcut) {
                  zelk::ScaffoldPage::exitApplication();
                } else {
                  window.close();
                }
              },
              Qt::QueuedConnection);
        });
    QTimer::singleShot(0, &window, [] {
      zelk::ActivityLogPoster(zelk::ServiceLocator::instance().getShared<zelk::EventBus>(), "creature_template")
          .post(zelk::ActivityActionType::update, "食腐者", std::int64_t(3));
    });
    // Not a pace: a run that never got to the close ends failed instead of hanging the test.
    QTimer::singleShot(60000, &window, [] {
      std::fprintf(stderr, "the entry's try never failed\n");
      QCoreApplication::exit(3);
    });
  });
  zelk::LoggerUtil::instance().setSink(nullptr);
  return code;
}
