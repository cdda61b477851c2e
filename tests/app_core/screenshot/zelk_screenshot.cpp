// The screenshot check: starts the application as main() does, against the
// local database, shows the connection page, types the password, connects and
// waits for the dashboard, then shows the "more" page, a search on it and a
// toast, saving a PNG of each step into the given directory. An optional
// WIDTHxHEIGHT resizes the window first. Run it under Xvfb (scripts/screenshot).
// Exit code 0 when every step showed.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <functional>

#include "app_start.hpp"
#include "widget/zelk_theme.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/config/credential_store.hpp"
#include "page/window/main_window.hpp"
#include "page/dashboard/dashboard_page.hpp"
#include "page/more/more_page.hpp"
#include "router/router_facade.hpp"
#include "support/test_database.hpp"
#include "support/test_home.hpp"
#include "view_model/core/dashboard_read_view_model.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/editor/staged_build.hpp"

namespace {

// Drives the real main window from a plain main() that never enters QApplication::exec().
// Everything asynchronous, such as connecting, loading and building pages in stages, moves on only
// while waitFor or settle pumps the event loop, so each step triggers something, waits for a
// visible result and then saves an image. A step that does not show in time ends the run through
// fail(), in some cases after saving a picture of the state it got stuck in.
bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Pumps events for a fixed time with no condition to meet, for painting and layout that give no
// signal when they are done.
void settle(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Returns the exit code so that main can report and leave in one statement; 1 is a failed step,
// while bad arguments give 2.
int fail(const char* step) {
  std::fprintf(stderr, "screenshot check failed: %s\n", step);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: zelk_screenshot <output-dir> [WIDTHxHEIGHT]\n");
    return 2;
  }
  // A default QSize is invalid, which later means that no size was asked for.
  QSize size;
  if (argc > 2) {
    const QStringList parts = QString::fromLatin1(argv[2]).split(QLatin1Char('x'));
    if (parts.size() == 2) size = QSize(parts[0].toInt(), parts[1].toInt());
    // "1280x720" gives two numbers. "1280" has one part and leaves the size invalid, while "0x720"
    // or letters, which toInt() turns into 0, give an empty size; both are refused.
    if (!size.isValid() || size.isEmpty()) {
      std::fprintf(stderr, "bad window size: %s\n", argv[2]);
      return 2;
    }
  }
  // Its own home and keychain: the run never changes the user's preferences.
  zelk::test::isolateUserFolders(argv[0]);
  zelk::useInMemoryCredentialStores();
  // Made absolute before the working directory changes below. A relative path would otherwise
  // point into the temporary directory and the images would be deleted with it.
  const QString outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(outDir);
  const auto& env = zelk::test::dbEnv();

  // Declared before the application and the window, so the directory is removed only after both
  // are destroyed.
  QTemporaryDir work;
  {
    // The inner block closes the stream, so the file is fully written before the application
    // starts. The password is left out on purpose of the step that types it into the form.
    std::ofstream config(QDir(work.path()).filePath(QStringLiteral("config.yaml")).toStdString());
    config << "host: \"" << env.host << "\"\nport: \"" << env.port << "\"\ndatabase: \"" << env.worldDatabase
           << "\"\nusername: \"" << env.user << "\"\n";
  }
  QDir::setCurrent(work.path());

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelk-screenshot"));
  QApplication::setApplicationVersion(QStringLiteral(ZELK_VERSION));
  zelk::theme::applyApplicationTheme();
  // Created after the QApplication and therefore destroyed before it, as Qt requires of widgets.
  zelk::MainWindow window;
  zelk::startApplication(window);
  if (size.isValid()) {
    waitFor([&] { return window.isVisible(); }, 10000);
    window.resize(size);
  }
  const auto save = [&](const char* name) {
    // Gives the last change 300 ms to be painted. grab() then renders the window itself, so other
    // windows on the display do not get into the picture.
    settle(300);
    const QString path = QDir(outDir).filePath(QString::fromLatin1(name));
    window.grab().save(path);
    std::printf("saved %s\n", qPrintable(path));
  };

  auto* host = window.findChild<QLineEdit*>(QStringLiteral("hostInput"));
  auto* password = window.findChild<QLineEdit*>(QStringLiteral("passwordInput"));
  if (!host || !password) return fail("connection page");
  // The host from the config file appearing in the field shows that the form has been filled. Only
  // then is the password typed, so that a late fill cannot overwrite it.
  if (!waitFor([&] { return host->text() == QString::fromStdString(env.host); }, 10000)) return fail("form filled");
  password->setText(QString::fromStdString(env.password));
  save("01-connection-page.png");

  auto* connect = window.findChild<QPushButton*>(QStringLiteral("connectButton"));
  connect->click();
  const auto dashboard = [&] { return window.findChild<zelk::DashboardPage*>() != nullptr; };
  const auto dialogs = [&] { return zelk::ZelkDialogPresenter::openDialogs(&window); };
  const auto alertOpen = [&] {
    for (auto* dialog : dialogs()) {
      if (dialog->titleLabel()->text() == QStringLiteral("警告") || dialog->titleLabel()->text() == QStringLiteral("错误"))
        return true;
    }
    return false;
  };
  // Either outcome ends the wait: the dashboard page exists, or a warning or error dialog is open.
  // An error is thus reported at once and not after the full 60 seconds.
  if (!waitFor([&] { return dashboard() || alertOpen(); }, 60000)) {
    save("02-connect-timeout.png");
    return fail("connect");
  }
  if (alertOpen()) {
    save("02-after-connect-dialog.png");
    for (auto* dialog : dialogs()) {
      // An error ends the run, while a warning is confirmed with its OK button and the dashboard
      // must follow.
      if (dialog->titleLabel()->text() == QStringLiteral("错误")) return fail("connect reported an error");
      for (auto* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("确定")) button->click();
      }
    }
    if (!waitFor(dashboard, 10000)) return fail("dashboard after the alert");
  }
  auto* page = window.findChild<zelk::DashboardPage*>();
  // All three conditions count: the staged parts are built, no load is running and at least one
  // module has arrived. "Not loading" alone would also hold before a load has begun.
  if (!waitFor([&] {
        return zelk::StagedBuild::allComplete(page) && !page->viewModel().loading.value() &&
               page->viewModel().moduleCount.value() > 0;
      }, 20000)) {
    save("03-dashboard-not-loaded.png");
    std::fprintf(stderr, "loading=%d modules=%lld error=%s\n", int(page->viewModel().loading.value()),
                 static_cast<long long>(page->viewModel().moduleCount.value()),
                 qPrintable(page->viewModel().error.value().value_or(QStringLiteral("-"))));
    return fail("dashboard data");
  }
  save("03-dashboard.png");

  zelk::ServiceLocator::instance().get<zelk::RouterFacade>().navigateToMenu(zelk::RouterMenu::more);
  // Its cards come in turns of their own, after a search too.
  const auto moreSettled = [&] {
    // Looked up on each poll, because the page may not exist yet right after the navigation; until
    // it does, the condition is false.
    auto* more = window.findChild<zelk::MorePage*>();
    return more && zelk::StagedBuild::allComplete(more);
  };
  if (!waitFor(moreSettled, 10000)) return fail("more page cards");
  save("04-more.png");
  auto* search = window.findChild<QLineEdit*>(QStringLiteral("searchInput"));
  if (!search) return fail("more page search");
  search->setText(QStringLiteral("物"));
  if (!waitFor(moreSettled, 10000)) return fail("more page search cards");
  save("05-more-search.png");
  // Moves to the creature list first, so the toast is pictured over that page and not over the
  // search results.
  zelk::ServiceLocator::instance().get<zelk::RouterFacade>().navigateToMenu(zelk::RouterMenu::creatureTemplate);
  zelk::DialogUtil::instance().success(QStringLiteral("保存成功"));
  save("06-placeholder-toast.png");
  std::printf("screenshot check passed\n");
  return 0;
}
