// The creature list page refreshing over 100,000 creature_template rows with
// the zhCN join: from the page request on the UI thread to the 50 rows shown
// in the table, through the list view model and its two background reads.
// Prints, per case, the median refresh time, the median of the same page and
// count read directly on two threads, its server-and-network part, and the
// share of the refresh spent outside the database (the client's SQL, decoding,
// records, the join on the UI thread and the table update). A 0-ms timer runs
// on the UI thread throughout; the longest gap between its ticks is the
// longest UI-thread stall. Target: no stall over 50 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "creature_bench_support.hpp"
#include "database/database.hpp"
#include "event/event_bus.hpp"
#include "page/creature/creature_template_list_page.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "support/editor_config.hpp"
#include "support/test_database.hpp"
#include "widget/zelk_theme.hpp"

namespace {

using namespace zelk;

constexpr int kRuns = 41;
constexpr double kBudgetSeconds = 3.0;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The longest time the UI thread went without running its event loop.
class StallMonitor {
 public:
  StallMonitor() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      longest_ = std::max(longest_, clock_.restart());
    });
  }
  void start() {
    longest_ = 0;
    clock_.start();
    timer_.start();
  }
  qint64 stop() {
    timer_.stop();
    return std::max(longest_, clock_.elapsed());
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 longest_ = 0;
};

template <class Future>
void waitOnUiThread(const Future& future) {
  while (!future.isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  try {
    test::ScratchDatabase scratch({"creature_template", "creature_template_locale"});
    bench::fillCreatureRows(scratch);
    Database::instance().connect(std::make_shared<quib::MysqlDriver>(test::editorConfig(scratch.name())), nullptr);
    // Without LocaleQuerySettings registered the locale switch is on.
    auto repository = std::make_shared<CreatureTemplateRepository>();
    StallMonitor monitor;

    // The page as the application draws it; the first open also pays for the process's first fonts and styles,
    // so the stall figure is the longest of the opens after it, as a user navigating to the list sees it.
    theme::applyApplicationTheme();
    constexpr int kOpens = 11;
    std::unique_ptr<CreatureTemplateListPage> page;
    std::vector<double> opens;
    qint64 firstOpenStall = 0, openStall = 0;
    for (int i = 0; i < kOpens; ++i) {
      page.reset();
      QCoreApplication::processEvents();
      monitor.start();
      QElapsedTimer opening;
      opening.start();
      page = std::make_unique<CreatureTemplateListPage>(
          std::make_unique<CreatureTemplateListViewModel>(repository, std::make_shared<EventBus>()));
      page->resize(1300, 860);
      page->show();
      auto& opened = static_cast<CreatureTemplateListViewModel&>(page->viewModel());
      while (opened.items.value().empty() || opened.loading.value())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      QCoreApplication::processEvents();  // the first paint
      opens.push_back(double(opening.nsecsElapsed()) * 1e-6);
      const qint64 stall = monitor.stop();
      if (i == 0) firstOpenStall = stall;
      else openStall = std::max(openStall, stall);
    }
    auto& vm = static_cast<CreatureTemplateListViewModel&>(page->viewModel());
    std::printf("creature list page, %d creatures, zhCN join on, median of up to %d\n", bench::kCreatureRows, kRuns);
    std::printf("%-30s open %8.3f ms   longest UI stall %4lld ms (first open %lld ms)\n",
                "page created and first load", median(opens), static_cast<long long>(openStall),
                static_cast<long long>(firstOpenStall));

    struct Case {
      const char* name;
      const char* entry;
      const char* name_;
      int page;
    };
    const Case cases[] = {
        {"page 1, no filter", "", "", 1},
        {"page 1000, no filter", "", "", 1000},
        {"page 1, entry 4242", "4242", "", 1},
        {"page 1, name 生物 42", "", "生物 42", 1},
    };
    qint64 worstStall = openStall;
    for (const auto& c : cases) {
      vm.entryController().init(QString::fromUtf8(c.entry));
      vm.nameController().init(QString::fromUtf8(c.name_));
      const CreatureTemplateFilter filter = vm.collectFilter();
      std::vector<double> refreshes, reads, servers;
      double spent = 0;
      qint64 stall = 0;
      for (int i = 0; i < kRuns && (i < 5 || spent < kBudgetSeconds); ++i) {
        // Only the refresh is watched: the direct reads below block this thread on purpose.
        monitor.start();
        QElapsedTimer clock;
        clock.start();
        waitOnUiThread(vm.paginate(c.page));
        const double refresh = double(clock.nsecsElapsed()) * 1e-9;
        stall = std::max(stall, monitor.stop());
        refreshes.push_back(refresh);
        spent += refresh;
        const bench::Timing direct = bench::runPair([&] { repository->getBriefCreatureTemplates(filter, c.page); },
                                                    [&] { repository->countCreatureTemplates(filter); });
        reads.push_back(direct.wall);
        servers.push_back(direct.wall - direct.client);
      }
      worstStall = std::max(worstStall, stall);
      const double refresh = median(refreshes);
      const double server = median(servers);
      std::printf("%-30s refresh %8.3f ms   direct reads %8.3f ms   server+network %8.3f ms   outside the database "
                  "%5.1f%%   longest UI stall %4lld ms   rows %zu\n",
                  c.name, refresh * 1e3, median(reads) * 1e3, server * 1e3,
                  100.0 * std::max(0.0, refresh - server) / refresh, static_cast<long long>(stall),
                  vm.items.value().size());
      if (vm.items.value().empty() || vm.error.value()) std::printf("  unexpected result\n");
    }
    std::printf("longest UI stall of all opens and refreshes: %lld ms (target at most 50)\n", static_cast<long long>(worstStall));
    page.reset();
    Database::instance().disconnect();
    return 0;
  } catch (const std::exception& e) {
    Database::instance().disconnect();
    std::fprintf(stderr, "creature list page bench failed: %s\n", e.what());
    return 1;
  }
}
