// The item detail page as a user opens it: the page with its six tabs and the
// form of all 138 fields (flag pickers, reference pickers, locale pickers)
// built on the UI thread, the item read on a worker and filled into the form.
// Runs offscreen over the fixture's items in a scratch database. Prints the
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
#include "page/item/item_template_detail_page.hpp"
#include "quib_mysql/mysql_driver.hpp"
#include "repository/item/item_enchantment_template_repository.hpp"
#include "repository/item/item_template_repository.hpp"
#include "support/editor_config.hpp"
#include "support/qt_wait.hpp"
#include "support/test_database.hpp"
#include "view_model/item/item_enchantment_template_linked_list_view_model.hpp"
#include "view_model/item/item_template_detail_view_model.hpp"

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

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  try {
    zelk::test::ScratchDatabase scratch({"item_template", "item_template_locale", "item_enchantment_template"});
    zelk::Database::instance().connect(
        std::make_shared<quib::MysqlDriver>(zelk::test::editorConfig(scratch.name())), nullptr);
    auto& locator = zelk::ServiceLocator::instance();
    auto items = std::make_shared<zelk::ItemTemplateRepository>();
    auto bus = std::make_shared<zelk::EventBus>();
    locator.registerSingleton(items);
    locator.registerSingleton(std::make_shared<zelk::ItemEnchantmentTemplateRepository>());
    locator.registerSingleton(bus);
    locator.registerFactory<zelk::ItemEnchantmentTemplateLinkedListViewModel>(
        [] { return std::make_unique<zelk::ItemEnchantmentTemplateLinkedListViewModel>(); });

    // 25 "Worn Shortsword": a weapon with a spell block and flags set.
    const std::int64_t entry = 25;
    std::vector<double> totals, reads, stalls;
    StallWatch watch;
    for (int run = 0; run < kRuns; ++run) {
      const auto readStart = std::chrono::steady_clock::now();
      if (!items->getItemTemplate(entry)) throw std::runtime_error("item 25 missing");
      reads.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - readStart).count());

      watch.start();
      QElapsedTimer clock;
      clock.start();
      std::unique_ptr<zelk::ItemTemplateDetailPage> page;
      QTimer::singleShot(0, [&] {
        page = std::make_unique<zelk::ItemTemplateDetailPage>(
            entry, std::make_unique<zelk::ItemTemplateDetailViewModel>(items, bus));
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
    std::printf("item detail page, entry %lld, 138 fields, median of %d runs\n", static_cast<long long>(entry), kRuns);
    std::printf("open and fill %8.3f ms   database read %7.3f ms   outside the database %5.1f%%\n", total * 1e3,
                read * 1e3, 100.0 * (total - read) / total);
    std::printf("longest UI-thread stall %7.3f ms (median %7.3f ms, first run %7.3f ms; target < 50 ms)\n", longest,
                median(stalls), stalls.front());
    zelk::Database::instance().disconnect();
    zelk::ServiceLocator::instance().reset();
    return longest < 50.0 ? 0 : 2;
  } catch (const std::exception& e) {
    zelk::Database::instance().disconnect();
    std::fprintf(stderr, "item detail bench failed: %s\n", e.what());
    return 1;
  }
}
