// The spell detail page as a user opens it: the page with its eight tabs and
// the spell form (its fifteen sections and three effect sections, flag,
// reference and locale pickers) built on the UI thread, the spell read on a
// worker and filled into the form. Runs offscreen over zelk.dbc_spell filled
// by the DBC import from a synthetic file. Prints the
// median time from "open" to a filled form, the database time of the read
// (measured apart, the same query), the share outside the database, and the
// longest stretch the UI thread went without serving its event loop (a 1 ms
// heartbeat timer). Target: no stall of 50 ms or more.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "database/database.hpp"
#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "app_spell_editor/spell_editor_db.hpp"
#include "di/subsystem_registration.hpp"
#include "page/spell/spell_detail_page.hpp"
#include "repository/spell/spell_repository.hpp"
#include "support/qt_wait.hpp"
#include "view_model/spell/spell_detail_view_model.hpp"

namespace {

constexpr int kRuns = 41;

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The longest gap between two beats of a 1 ms timer while `work` runs the loop.
class StallWatch {
 public:
  StallWatch() {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      longest_ = std::max(longest_, now - last_);
      last_ = now;
    });
  }
  void start() {
    clock_.start();
    last_ = 0;
    longest_ = 0;
    timer_.start();
  }
  double stop() {
    timer_.stop();
    longest_ = std::max(longest_, clock_.nsecsElapsed() - last_);
    return longest_ * 1e-6;
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
};

}  // namespace

// The shared set-up of the spell editor tests, run outside a test.
class SpellTables : public zelk::test::SpellEditorDbTest {
 public:
  void SetUp() override { SpellEditorDbTest::SetUp(); }
  void TearDown() override { SpellEditorDbTest::TearDown(); }
  void TestBody() override {}
};

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  SpellTables tables;
  try {
    tables.SetUp();
    auto& locator = zelk::ServiceLocator::instance();
    auto spells = std::make_shared<zelk::SpellRepository>();
    auto bus = std::make_shared<zelk::EventBus>();
    locator.registerSingleton(spells);
    locator.registerSingleton(bus);
    zelk::registerLootServices(locator, zelk::di::Group::Repositories);
    zelk::registerLootServices(locator, zelk::di::Group::InteractionViewModels);

    // Spell 1: two effects in use, bit-31 masks, localised texts.
    const std::int64_t id = 1;
    std::vector<double> totals, reads, stalls;
    StallWatch watch;
    for (int run = 0; run < kRuns; ++run) {
      const auto readStart = std::chrono::steady_clock::now();
      if (!spells->getSpell(id)) throw std::runtime_error("spell 1 missing");
      reads.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - readStart).count());

      watch.start();
      QElapsedTimer clock;
      clock.start();
      std::unique_ptr<zelk::SpellDetailPage> page;
      QTimer::singleShot(0, [&] {
        page = std::make_unique<zelk::SpellDetailPage>(id, std::make_unique<zelk::SpellDetailViewModel>(spells, bus));
        page->resize(1400, 900);
        page->show();
      });
      if (!zelk::test::pumpUntil([&] { return page && page->viewModel().record.value() && page->tabPage(0); })) {
        throw std::runtime_error("the page never filled");
      }
      QApplication::processEvents();  // the first paint
      totals.push_back(clock.nsecsElapsed() * 1e-9);
      stalls.push_back(watch.stop());
      page.reset();
      QApplication::processEvents();
    }
    const double total = median(totals);
    const double read = median(reads);
    const double longest = *std::max_element(stalls.begin() + 1, stalls.end());  // the first run warms up caches
    std::printf("spell detail page, ID %lld, 234 columns, median of %d runs\n", static_cast<long long>(id), kRuns);
    std::printf("open and fill %8.3f ms   database read %7.3f ms   outside the database %5.1f%%\n", total * 1e3,
                read * 1e3, 100.0 * (total - read) / total);
    std::printf("longest UI-thread stall %7.3f ms (median %7.3f ms, first run %7.3f ms; target < 50 ms)\n", longest,
                median(stalls), stalls.front());
    tables.TearDown();
    return longest < 50.0 ? 0 : 2;
  } catch (const std::exception& e) {
    tables.TearDown();
    std::fprintf(stderr, "spell detail bench failed: %s\n", e.what());
    return 1;
  }
}
