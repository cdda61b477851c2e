// Shared by the detail page benches: open a page as a user does, from the click on a row of its list. The list
// page sits in the shell's stack of a window of the application's size; the click is what a row's double click
// runs (RouterFacade::navigateToDetail), so the page is made by its route and pushed over the list. The clock
// stops when the picture has settled: the record is in the form, every staged part of the page is built, every
// background lookup the page started has answered (the thread pool is idle), and the window has painted all of
// it. The first open of a process is shown apart (nothing of the form is cached yet). Then a list tab of the
// page is switched to, from a tap on it, until it too has settled (its page made, its rows read, painted): the
// first switch of the process apart again. A 1 ms heartbeat timer gives the longest stretch the UI thread went
// without serving its event loop.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "di/service_locator.hpp"
#include "router/route.hpp"
#include "router/route_pages.hpp"
#include "router/router_facade.hpp"
#include "router/stack_router.hpp"
#include "router/zelk_router.hpp"
#include "support/qt_wait.hpp"
#include "widget/zelk_tab.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk::bench {

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The longest gap between two beats of a 1 ms timer while the loop runs.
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

// Counts the paints a widget gets.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
  int paints() const { return paints_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_;
    return false;
  }

 private:
  int paints_ = 0;
};

struct DetailOpen {
  const char* heading;
  int runs;
  RouterMenu menu;   // the list the row is in
  Route list;        // the list page beneath
  Route detail;      // the row's detail route
  std::function<void()> read;  // the record's database read on its own (throws when it is missing)
  int listTab = -1;            // a tab of rows to switch to once the form has settled; -1 for none
  const char* listTabName = "";
};

// Waits until nothing runs on the pool any more and then for a paint of `widget`.
inline void settleAndPaint(QWidget* widget) {
  if (!zelk::test::pumpUntil([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; })) {
    throw std::runtime_error("the pool never went idle");
  }
  PaintCounter painted(widget);
  widget->update();
  if (!zelk::test::pumpUntil([&] { return painted.paints() > 0; })) throw std::runtime_error("never painted");
}

// Runs `open.runs` opens of the page; prints the first and the median and returns 0 when the median settled
// within `settleTargetMs` and no stall reached 50 ms, else 2. The services, routes and database are the
// caller's (DI::registerAll over a connected Database).
template <class Page>
int measureDetailOpen(const DetailOpen& open, double settleTargetMs = 300.0) {
  // The page as the application draws it: its fonts and style sheet.
  zelk::theme::applyApplicationTheme();
  // The shell's stack inside a window of the application's least size, its surface kept across the runs as the
  // main window's is.
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  column->setContentsMargins(0, 0, 0, 0);
  auto* shell = new StackRouter([](const Route& route) { return buildRoutePage(route); }, &window);
  column->addWidget(shell);
  router().setShellRouter(shell);
  window.resize(1296, 783);
  window.show();
  auto& facade = ServiceLocator::instance().get<RouterFacade>();
  facade.navigateToMenu(open.menu);
  if (!shell->topPage()) shell->replaceAll(open.list);
  // The list answers first, as it has when a user clicks one of its rows.
  QElapsedTimer listWait;
  listWait.start();
  while (listWait.elapsed() < 3000 &&
         (QThreadPool::globalInstance()->activeThreadCount() > 0 || listWait.elapsed() < 300)) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  std::vector<double> totals, reads, stalls, switches;
  StallWatch watch;
  for (int run = 0; run < open.runs; ++run) {
    const auto readStart = std::chrono::steady_clock::now();
    open.read();
    reads.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - readStart).count());

    watch.start();
    QElapsedTimer clock;
    clock.start();
    // The row's double click, delivered as the window gets it: from the event loop.
    QTimer::singleShot(0, [&] { facade.navigateToDetail(open.menu, open.detail); });
    Page* page = nullptr;
    std::unique_ptr<PaintCounter> painted;
    if (!zelk::test::pumpUntil([&] {
          page = dynamic_cast<Page*>(shell->topPage());
          return page && !page->loading() && page->viewModel().record.value() && page->tabPage(0) &&
                 page->isFormComplete() && QThreadPool::globalInstance()->activeThreadCount() == 0;
        })) {
      throw std::runtime_error("the page never settled");
    }
    // Every part is in: what they moved is laid out and painted by the next turns.
    painted = std::make_unique<PaintCounter>(page->tabPage(0));
    page->tabPage(0)->update();
    if (!zelk::test::pumpUntil([&] { return painted->paints() > 0; })) throw std::runtime_error("never painted");
    totals.push_back(clock.nsecsElapsed() * 1e-9);
    stalls.push_back(watch.stop());
    painted.reset();
    if (open.listTab >= 0) {
      QElapsedTimer tabClock;
      tabClock.start();
      QTimer::singleShot(0, [&] { page->tabs()->handleTap(open.listTab); });
      if (!zelk::test::pumpUntil([&] {
            return page->tabs()->index() == open.listTab && !page->tabs()->switching() && page->tabPage(open.listTab);
          })) {
        throw std::runtime_error("the tab never came up");
      }
      settleAndPaint(page->tabPage(open.listTab));
      switches.push_back(tabClock.nsecsElapsed() * 1e-9);
    }
    facade.goBack();
    QApplication::processEvents();
    QApplication::processEvents();
  }
  router().setShellRouter(nullptr);
  const double first = totals.front();
  const double total = median(std::vector<double>(totals.begin() + 1, totals.end()));
  const double readTime = median(reads);
  const double longest = *std::max_element(stalls.begin() + 1, stalls.end());  // the first run warms up caches
  std::printf("%s, median of %d runs after the first\n", open.heading, open.runs - 1);
  std::printf("click to settled picture %8.3f ms (first run %8.3f ms; target < %.0f ms)\n", total * 1e3, first * 1e3,
              settleTargetMs);
  std::printf("database read %7.3f ms   outside the database %5.1f%%\n", readTime * 1e3,
              100.0 * (total - readTime) / total);
  std::printf("longest UI-thread stall %7.3f ms (median %7.3f ms, first run %7.3f ms; target < 50 ms)\n", longest,
              median(stalls), stalls.front());
  bool switchesSettled = true;
  if (!switches.empty()) {
    const double switchMedian = median(std::vector<double>(switches.begin() + 1, switches.end()));
    std::printf("switch to the %s tab %8.3f ms (first switch %8.3f ms; target < %.0f ms)\n", open.listTabName,
                switchMedian * 1e3, switches.front() * 1e3, settleTargetMs);
    switchesSettled = switchMedian * 1e3 < settleTargetMs && switches.front() * 1e3 < settleTargetMs;
  }
  return longest < 50.0 && total * 1e3 < settleTargetMs && first * 1e3 < settleTargetMs && switchesSettled ? 0 : 2;
}

}  // namespace zelk::bench
