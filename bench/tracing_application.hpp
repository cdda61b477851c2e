// The bench's application under ZELK_BENCH_DEBUG: every event the loop took more than 15 ms over, with its
// receiver, and at the end where the loop's time went; with ZELK_BENCH_DEBUG=2 also a trace line for every event
// over 0.5 ms (read beside traceMark's marks, detail_page_bench_support.hpp).
#pragma once

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zelk::bench {

class TracingApplication final : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    if (depth_++ > 0) {
      if (!trace_ || (event->type() != QEvent::Paint && event->type() != QEvent::Polish)) {
        const bool r = QApplication::notify(receiver, event);
        --depth_;
        return r;
      }
      // A paint or polish inside another event: its own share of the time, children included.
      if (event->type() == QEvent::Paint) ++paints_[receiver->metaObject()->className()];
      const char* inner = receiver->metaObject()->className();
      const QString innerName = receiver->objectName();
      QElapsedTimer innerClock;
      innerClock.start();
      const bool r = QApplication::notify(receiver, event);
      const double innerMs = innerClock.nsecsElapsed() * 1e-6;
      if (innerMs >= 1.0) std::fprintf(stderr, "  in %d %s (%s) %.2f ms\n", event->type(), inner, qPrintable(innerName), innerMs);
      --depth_;
      return r;
    }
    QElapsedTimer clock;
    clock.start();
    // Named before: a deferred delete or a close can end the receiver.
    const char* cls = receiver->metaObject()->className();
    const QString name = receiver->objectName();
    const int type = event->type();
    const bool r = QApplication::notify(receiver, event);
    --depth_;
    const double ms = clock.nsecsElapsed() * 1e-6;
    if (trace_ && ms >= 0.5) {
      std::fprintf(stderr, "ev %lld %.2f %d %s\n",
                   static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                              std::chrono::steady_clock::now().time_since_epoch())
                                              .count()),
                   ms, type, cls);
    }
    if (ms > 15) std::fprintf(stderr, "  event %d to %s (%s): %.1f ms\n", type, cls, qPrintable(name), ms);
    auto& total = totals_[{type, cls}];
    total.first += ms;
    ++total.second;
    return r;
  }

  // Where the loop's time went over the whole run, the costliest kinds first.
  ~TracingApplication() override {
    std::vector<std::pair<double, std::string>> rows;
    for (const auto& [key, total] : totals_) {
      rows.emplace_back(total.first, "event " + std::to_string(key.first) + " to " + key.second + " x" +
                                         std::to_string(total.second));
    }
    std::sort(rows.rbegin(), rows.rend());
    for (std::size_t i = 0; i < rows.size() && i < 15; ++i) {
      std::fprintf(stderr, "  total %8.1f ms  %s\n", rows[i].first, rows[i].second.c_str());
    }
    for (const auto& [cls, count] : paints_) std::fprintf(stderr, "  paints %6d  %s\n", count, cls.c_str());
  }

 private:
  int depth_ = 0;
  const bool trace_ = std::strcmp(std::getenv("ZELK_BENCH_DEBUG"), "2") == 0;
  std::map<std::pair<int, std::string>, std::pair<double, int>> totals_;
  std::map<std::string, int> paints_;
};

}  // namespace zelk::bench
