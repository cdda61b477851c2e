// The first steps of a user's session over the sample database, started as main() starts the application: the
// connection page filled, the click on 连接 until the dashboard has settled (its parts made, its reads answered,
// the pool idle, its frame out), the first-run wizard that opens over it, then 更多 until its cards are made and back
// to the dashboard. Each step gives its time and the UI thread's longest stall (a 1 ms heartbeat,
// bench/detail_page_bench_support.hpp). The first dashboard is a process's first,
// so every start is a process of its own:
//   bench_dashboard            ZELK_BENCH_RUNS starts (3), each in a process of its own
//   bench_dashboard once       one start
// In a real window with QT_QPA_PLATFORM=xcb (scripts/bench runs both, the window under Xvfb with a window
// manager); ZELK_BENCH_DEBUG=1 or 2 traces the loop's events (bench/tracing_application.hpp); ZELK_BENCH_SHOT=FILE
// saves the settled first dashboard as a PNG, ZELK_BENCH_SHOT_WIZARD=FILE the window with the wizard over it,
// ZELK_BENCH_SHOT_MORE=FILE the settled 更多 page. A stall of 45 ms or more in any step misses the target (exit 2).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app_start.hpp"
#include "detail_page_bench_support.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/config/credential_store.hpp"
#include "page/dashboard/dashboard_page.hpp"
#include "page/more/more_page.hpp"
#include "page/setting/setup_wizard_dialog.hpp"
#include "page/window/main_window.hpp"
#include "router/router_facade.hpp"
#include "support/test_database.hpp"
#include "support/test_home.hpp"
#include "tracing_application.hpp"
#include "view_model/core/dashboard_read_view_model.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/zelk_theme.hpp"

namespace {

using namespace zelk;

constexpr double kStallTargetMs = 45.0;

struct Step {
  const char* name;
  double ms;
  double stallMs;
};

// Waits for `done`, then for the pool to go idle and the window's next frame.
void settle(QWidget* window, const std::function<bool()>& done, const char* what) {
  if (!test::pumpUntil(done, 60000)) throw std::runtime_error(std::string(what) + " never came");
  bench::settleAndPaint(window, what);
}

int once() {
  const auto& env = test::dbEnv();
  QTemporaryDir work;
  {
    std::ofstream config(QDir(work.path()).filePath(QStringLiteral("config.yaml")).toStdString());
    config << "host: \"" << env.host << "\"\nport: \"" << env.port << "\"\ndatabase: \"" << env.worldDatabase
           << "\"\nusername: \"" << env.user << "\"\n";
  }
  QDir::setCurrent(work.path());
  theme::applyApplicationTheme();

  std::vector<Step> steps;
  bench::StallWatch watch;
  QElapsedTimer clock;
  const auto begin = [&](const char* mark) {
    bench::traceMark(mark, 0);
    watch.start();
    clock.start();
  };
  const auto end = [&](const char* name) {
    steps.push_back({name, clock.nsecsElapsed() * 1e-6, watch.stop()});
    bench::traceMark("settled", 0);
  };

  MainWindow window;
  begin("start");
  startApplication(window);
  window.resize(1296, 783);
  auto* host = window.findChild<QLineEdit*>(QStringLiteral("hostInput"));
  auto* password = window.findChild<QLineEdit*>(QStringLiteral("passwordInput"));
  auto* connect = window.findChild<QPushButton*>(QStringLiteral("connectButton"));
  if (!host || !password || !connect) throw std::runtime_error("no connection page");
  if (!test::pumpUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 10000)) {
    throw std::runtime_error("the window was never shown");
  }
  settle(&window, [&] { return host->text() == QString::fromStdString(env.host); }, "the filled connection page");
  end("connection page filled");
  password->setText(QString::fromStdString(env.password));
  bench::settleAndPaint(&window, "the typed password");

  begin("connect");
  QTimer::singleShot(0, connect, &QPushButton::click);
  DashboardPage* dashboard = nullptr;
  settle(&window,
         [&] {
           dashboard = window.findChild<DashboardPage*>();
           return dashboard && StagedBuild::allComplete(dashboard) && !dashboard->viewModel().loading.value() &&
                  dashboard->viewModel().moduleCount.value() > 0;
         },
         "the first dashboard");
  end("connect to settled dashboard");
  // The settled page alone, without the dialogs over it, to look at.
  if (const char* shot = std::getenv("ZELK_BENCH_SHOT")) dashboard->grab().save(QString::fromLocal8Bit(shot));
  // The set-up here is incomplete: the first-run wizard opens by itself over the settled dashboard.
  begin("wizard");
  settle(&window,
         [&] {
           for (ZelkDialog* open : ZelkDialogPresenter::openDialogs(&window)) {
             if (auto* wizard = qobject_cast<SetupWizardDialog*>(open); wizard && wizard->loaded()) return true;
           }
           return false;
         },
         "the first-run wizard");
  end("wizard over the dashboard");
  if (const char* shot = std::getenv("ZELK_BENCH_SHOT_WIZARD")) window.grab().save(QString::fromLocal8Bit(shot));

  auto& facade = ServiceLocator::instance().get<RouterFacade>();
  begin("more");
  QTimer::singleShot(0, [&] { facade.navigateToMenu(RouterMenu::more); });
  MorePage* more = nullptr;
  settle(&window,
         [&] {
           more = window.findChild<MorePage*>();
           return more && StagedBuild::allComplete(more);
         },
         "the more page");
  end("更多");
  if (const char* shot = std::getenv("ZELK_BENCH_SHOT_MORE")) more->grab().save(QString::fromLocal8Bit(shot));

  begin("dashboard again");
  QTimer::singleShot(0, [&] { facade.navigateToBreadcrumb(0); });
  settle(&window,
         [&] {
           auto* again = window.findChild<DashboardPage*>();
           return again && window.findChild<MorePage*>() == nullptr && StagedBuild::allComplete(again) &&
                  !again->viewModel().loading.value();
         },
         "the dashboard again");
  end("back to the dashboard");

  bool met = true;
  std::printf("dashboard steps, %s\n", bench::windowKind());
  for (const Step& step : steps) {
    std::printf("%-32s %8.1f ms   longest stall %6.1f ms\n", step.name, step.ms, step.stallMs);
    met = met && step.stallMs < kStallTargetMs;
  }
  std::printf("target (no stall of %.0f ms in any step): %s\n", kStallTargetMs, met ? "met" : "missed");
  std::fflush(stdout);
  return met ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    const int runs = std::getenv("ZELK_BENCH_RUNS") ? std::max(1, std::atoi(std::getenv("ZELK_BENCH_RUNS"))) : 3;
    int status = 0;
    for (int run = 0; run < runs; ++run) {
      const int rc = std::system((std::string("\"") + argv[0] + "\" once").c_str());
      if (rc != 0) status = WIFEXITED(rc) ? WEXITSTATUS(rc) : 1;
    }
    return status;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Its own home and keychain: a start never changes the user's preferences.
  test::isolateUserFolders(argv[0]);
  useInMemoryCredentialStores();
  std::unique_ptr<QApplication> app = std::getenv("ZELK_BENCH_DEBUG")
                                          ? std::make_unique<bench::TracingApplication>(argc, argv)
                                          : std::make_unique<QApplication>(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelk-bench-dashboard"));
  try {
    return once();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dashboard bench failed: %s\n", e.what());
    return 1;
  }
}
