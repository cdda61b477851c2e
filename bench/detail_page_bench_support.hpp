// Shared by the detail page benches: open a page as a user does (built on the
// UI thread inside the one main window, its record read on a worker and filled in), time it from "open"
// to a filled, painted, whole form (one built in stages included), and watch the longest stretch the UI thread went
// without serving its event loop (a 1 ms heartbeat timer).
#pragma once

#include <QApplication>
#include <QElapsedTimer>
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

#include "support/qt_wait.hpp"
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

// Runs `runs` opens of the page that `make` builds; `read` is the record's
// database read on its own (it throws when the record is missing). Prints the
// medians under `heading` and returns 0 when no stall reached 50 ms, else 2.
template <class Page>
int measureDetailPage(const char* heading, int runs, const std::function<void()>& read,
                      const std::function<std::unique_ptr<Page>()>& make) {
  // The page as the application draws it: its fonts and style sheet.
  zelk::theme::applyApplicationTheme();
  // Pages open inside the main window, whose window surface outlives them: a
  // window of its own per run would time the making of a surface each time.
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  column->setContentsMargins(0, 0, 0, 0);
  window.resize(1400, 900);
  window.show();
  QApplication::processEvents();
  std::vector<double> totals, reads, stalls;
  StallWatch watch;
  for (int run = 0; run < runs; ++run) {
    const auto readStart = std::chrono::steady_clock::now();
    read();
    reads.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - readStart).count());

    watch.start();
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<Page> page;
    QTimer::singleShot(0, [&] {
      page = make();
      column->addWidget(page.get());
      page->show();
    });
    if (!zelk::test::pumpUntil([&] {
          return page && page->viewModel().record.value() && page->tabPage(0) && page->isFormComplete();
        })) {
      throw std::runtime_error("the page never filled");
    }
    QApplication::processEvents();  // the first paint
    totals.push_back(clock.nsecsElapsed() * 1e-9);
    stalls.push_back(watch.stop());
    page.reset();
    QApplication::processEvents();
  }
  const double total = median(totals);
  const double readTime = median(reads);
  const double longest = *std::max_element(stalls.begin() + 1, stalls.end());  // the first run warms up caches
  std::printf("%s, median of %d runs\n", heading, runs);
  std::printf(
      "open and fill %8.3f ms   database read %7.3f ms   outside the "
      "database %5.1f%%\n",
      total * 1e3, readTime * 1e3, 100.0 * (total - readTime) / total);
  std::printf(
      "longest UI-thread stall %7.3f ms (median %7.3f ms, first run "
      "%7.3f ms; target < 50 ms)\n",
      longest, median(stalls), stalls.front());
  return longest < 50.0 ? 0 : 2;
}

}  // namespace zelk::bench
