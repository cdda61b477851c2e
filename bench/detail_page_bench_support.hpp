// Shared by the form and list benches: open a page as a user does, from the click on a row of its list (or on
// its menu entry, for a list). The page sits in the shell's stack of a window of the application's size; the
// click is what a row's double click runs (RouterFacade::navigateToDetail), so the page is made by its route and
// pushed over the list. The clock stops when the frame has settled: the record is in the form, every staged part
// of the page is built, every background lookup the page started has answered (the thread pool is idle), the
// window has painted all of it and, in a real window (QT_QPA_PLATFORM=xcb), the X server has taken the frame (a
// round trip after the paint). The first open of a process is shown apart (nothing of the form is cached yet).
// Then each list tab of the page is switched to, from a tap on it, until it too has settled (its page made, its
// rows read, painted): the first switch of the process apart again. A 1 ms heartbeat timer on the UI thread
// gives the longest stretch it went without serving its event loop, for the opens and the switches alike.
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QTimer>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_steps.hpp"
#include "di/service_locator.hpp"
#include "infrastructure/async/background_task.hpp"
#include "router/route.hpp"
#include "router/route_pages.hpp"
#include "router/router_facade.hpp"
#include "router/stack_router.hpp"
#include "router/zelk_router.hpp"
#include "support/qt_wait.hpp"
#include "widget/editor/list_page.hpp"
#include "widget/zelk_data_table.hpp"
#include "widget/zelk_tab.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk::bench {

// ZELK_BENCH_DEBUG=2: a mark in the trace of the loop's events (an open starting, settled).
inline void traceMark(const char* what, int run) {
  if (const char* debug = std::getenv("ZELK_BENCH_DEBUG"); debug && std::strcmp(debug, "2") == 0) {
    std::fprintf(stderr, "mark %lld %s %d\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                            std::chrono::steady_clock::now().time_since_epoch())
                                            .count()),
                 what, run);
  }
}

// The longest gap between two beats of a 1 ms timer while the loop runs.
class StallWatch {
 public:
  StallWatch() {
    timer_.setInterval(1);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      longest_ = std::max(longest_, now - last_);
      // In the trace, a gap over 20 ms as a mark: the events that stand in it are the stall.
      if (now - last_ > 20'000'000) traceMark("gap", static_cast<int>((now - last_) / 1'000'000));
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

// The window's next frame, whatever it repaints. A pixel of `widget` is marked for repaint, so a frame comes even
// when nothing else is left to paint, and it paints with it all that was: the frame a user sees settle. (Asking
// for a repaint of everything in view would time a frame of the whole window no click costs.)
class NextFrame final : public QObject {
 public:
  explicit NextFrame(QWidget* widget) : widget_(widget), window_(widget->window()) {
    window_->installEventFilter(this);
  }
  void request() { widget_->update(QRect(0, 0, 1, 1)); }
  // The window's repaint ran (the filter sees it before it runs; the loop turn that ran it has returned).
  bool came() const { return came_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::UpdateRequest) came_ = true;
    return false;
  }

 private:
  QWidget* widget_;
  QWidget* window_;
  bool came_ = false;
};

struct ListTab {
  int index;
  const char* name;
};

struct DetailOpen {
  const char* heading;
  int runs;
  RouterMenu menu;   // the list the row is in
  Route list;        // the list page beneath
  Route detail;      // the row's detail route
  std::function<void()> read;  // the record's database read on its own (throws when it is missing); may be empty
  std::vector<ListTab> listTabs = {};  // tabs of rows to switch to, in turn, once the form has settled
};

// With ZELK_BENCH_SHOT=<dir>, the window as it is now in <dir>/<name>.png (the clock runs on: for a look only).
inline void saveShot(QWidget* window, const char* name) {
  const char* dir = std::getenv("ZELK_BENCH_SHOT");
  if (!dir || !*dir) return;
  // Laid out as the next frame draws it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  window->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

inline bool realWindow() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }
inline const char* windowKind() { return realWindow() ? "real window (xcb)" : "offscreen"; }

// The frame is out: in a real window, once the X server has done what the paint asked (a round trip).
inline void frameOut() {
  if (realWindow()) QGuiApplication::sync();
}

// Waits until nothing runs on the pool any more and then for the window's next frame, `widget` in it.
inline void settleAndPaint(QWidget* widget, const std::string& what) {
  if (!zelk::test::pumpUntil([] { return zelk::backgroundPool()->activeThreadCount() == 0; })) {
    throw std::runtime_error("the pool never went idle");
  }
  NextFrame frame(widget);
  frame.request();
  if (!zelk::test::pumpUntil([&] { return frame.came(); })) {
    const QRect g = widget->geometry();
    throw std::runtime_error(what + " never painted (" + (widget->isVisible() ? "visible" : "hidden") + ", " +
                             std::to_string(g.width()) + "x" + std::to_string(g.height()) + ", region " +
                             (widget->visibleRegion().isEmpty() ? "empty" : "some") + ", " +
                             widget->metaObject()->className() + ")");
  }
  frameOut();
}

// The shell's stack inside a window of the application's least size, its surface kept across the runs as the
// main window's is, the page drawn as the application draws it: its fonts and style sheet.
class BenchWindow {
 public:
  BenchWindow() {
    zelk::theme::applyApplicationTheme();
    auto* column = new QVBoxLayout(&window_);
    column->setContentsMargins(0, 0, 0, 0);
    shell_ = new StackRouter([](const Route& route, QWidget* parent) { return buildRoutePage(route, parent); },
                             &window_);
    column->addWidget(shell_);
    router().setShellRouter(shell_);
    window_.resize(1296, 783);
    window_.show();
    if (!zelk::test::pumpUntil([&] { return window_.windowHandle() && window_.windowHandle()->isExposed(); })) {
      throw std::runtime_error("the window was never shown");
    }
  }
  ~BenchWindow() { router().setShellRouter(nullptr); }
  StackRouter* shell() const { return shell_; }
  // Serves the loop until the list's first reads have answered, as they have when a user clicks one of its rows.
  // What went meanwhile (a page left, a dialog closed) is deleted, as the application's own loop does: the bench
  // serves the loop outside exec(), where nothing deleted later ever is, and every open would leave its widgets.
  void settleList() {
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 3000 && (zelk::backgroundPool()->activeThreadCount() > 0 || wait.elapsed() < 300)) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

 private:
  QWidget window_;
  StackRouter* shell_ = nullptr;
};

// Runs `open.runs` opens of the page; prints the first and the later ones and returns 0 when every open of every
// step, the first and each later one, settled within `settleTargetMs` (a switch: that beyond its fades) and no
// stall of any, the first's included, reached kStallLimitMs (Steps::met), else 2. The services, routes and
// database are the caller's (DI::registerAll over a connected Database).
template <class Page>
int measureDetailOpen(const DetailOpen& open, double settleTargetMs = 300.0) {
  BenchWindow bench;
  StackRouter* shell = bench.shell();
  auto& facade = ServiceLocator::instance().get<RouterFacade>();
  facade.navigateToMenu(open.menu);
  if (!shell->topPage()) shell->replaceAll(open.list);
  bench.settleList();

  Steps opens;
  std::vector<Steps> switches(open.listTabs.size());
  std::vector<double> reads;
  StallWatch watch;
  for (int run = 0; run < open.runs; ++run) {
    if (open.read) {
      const auto readStart = std::chrono::steady_clock::now();
      open.read();
      reads.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - readStart).count());
    }

    watch.start();
    traceMark("open", run);
    QElapsedTimer clock;
    clock.start();
    // The row's double click, delivered as the window gets it: from the event loop.
    QTimer::singleShot(0, [&] { facade.navigateToDetail(open.menu, open.detail); });
    Page* page = nullptr;
    bool shotEarly = false;
    if (!zelk::test::pumpUntil([&] {
          page = dynamic_cast<Page*>(shell->topPage());
          // ZELK_BENCH_SHOT=<dir>: the window of the second open as its form first shows, while rows are to come.
          if (run == 1 && !shotEarly && page && page->tabPage(0) && !page->isFormComplete()) {
            shotEarly = true;
            saveShot(shell->window(), "early");
          }
          return page && !page->loading() && page->viewModel().record.value() && page->tabPage(0) &&
                 page->isFormComplete() && zelk::backgroundPool()->activeThreadCount() == 0;
        })) {
      throw std::runtime_error("the page never settled");
    }
    // Every part is in: what they moved is laid out and painted by the next turns.
    {
      NextFrame frame(page->tabPage(0));
      frame.request();
      if (!zelk::test::pumpUntil([&] { return frame.came(); })) throw std::runtime_error("the form never painted");
      frameOut();
    }
    opens.add(clock.nsecsElapsed() * 1e-9, watch.stop());
    traceMark("settled", run);
    if (run == 1) saveShot(shell->window(), "settled");
    for (std::size_t t = 0; t < open.listTabs.size(); ++t) {
      const int index = open.listTabs[t].index;
      watch.start();
      QElapsedTimer tabClock;
      tabClock.start();
      QTimer::singleShot(0, [&] { page->tabs()->handleTap(index); });
      if (!zelk::test::pumpUntil(
              [&] { return page->tabs()->index() == index && !page->tabs()->switching() && page->tabPage(index); })) {
        throw std::runtime_error(std::string("the tab ") + open.listTabs[t].name + " never came up");
      }
      settleAndPaint(page->tabPage(index), std::string("the tab ") + open.listTabs[t].name);
      switches[t].add(tabClock.nsecsElapsed() * 1e-9, watch.stop());
    }
    // Back on the list, which reads its page again; the next click comes once it has answered.
    facade.goBack();
    bench.settleList();
  }
  std::printf("%s, %s, %d opens\n", open.heading, windowKind(), open.runs);
  if (!reads.empty()) std::printf("database read of the record %7.3f ms (median)\n", median(reads) * 1e3);
  bool met = opens.print("click to settled frame", settleTargetMs);
  // A switch fades the old page out and the new one in, 2 x kFadeMs the tab's own: its target is the same
  // wait beyond that.
  constexpr double kFades = 2.0 * zelk::ZelkTab::kFadeMs;
  for (std::size_t t = 0; t < open.listTabs.size(); ++t) {
    met = switches[t].print((std::string("switch to ") + open.listTabs[t].name).c_str(), settleTargetMs + kFades) &&
          met;
  }
  printTargets(met, settleTargetMs);
  if (!open.listTabs.empty()) {
    std::printf("(a switch's target is %.0f ms: %.0f ms of it are the tab's two fades)\n", settleTargetMs + kFades,
                kFades);
  }
  return met ? 0 : 2;
}

struct ListOpen {
  const char* heading;
  int runs;
  RouterMenu menu;  // the menu entry clicked
};

// Opens a list from its menu entry `open.runs` times (from the dashboard each time) until its first page of rows
// is painted; prints and returns as measureDetailOpen.
inline int measureListOpen(const ListOpen& open, double settleTargetMs = 300.0) {
  BenchWindow bench;
  StackRouter* shell = bench.shell();
  auto& facade = ServiceLocator::instance().get<RouterFacade>();
  Steps opens;
  StallWatch watch;
  for (int run = 0; run < open.runs; ++run) {
    facade.navigateToMenu(RouterMenu::dashboard);
    bench.settleList();
    watch.start();
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, [&] { facade.navigateToMenu(open.menu); });
    ListPageBase* page = nullptr;
    if (!zelk::test::pumpUntil([&] {
          page = dynamic_cast<ListPageBase*>(shell->topPage());
          return page && page->tableWidget()->dataRowCount() > 0 && !page->tableWidget()->loading() &&
                 zelk::backgroundPool()->activeThreadCount() == 0;
        })) {
      throw std::runtime_error("the list never showed its rows");
    }
    {
      NextFrame frame(page->tableWidget()->view()->viewport());
      frame.request();
      if (!zelk::test::pumpUntil([&] { return frame.came(); })) throw std::runtime_error("the list never painted");
      frameOut();
    }
    opens.add(clock.nsecsElapsed() * 1e-9, watch.stop());
  }
  std::printf("%s, %s, %d opens\n", open.heading, windowKind(), open.runs);
  const bool met = opens.print("click to settled frame", settleTargetMs);
  printTargets(met, settleTargetMs);
  return met ? 0 : 2;
}

}  // namespace zelk::bench
