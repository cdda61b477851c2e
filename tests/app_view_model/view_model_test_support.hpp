// Shared pieces of the view-model machine tests: an event loop, a gate that
// holds a scripted repository call on its worker until the test opens it, a
// recorder of activity-log events, and waits on futures and conditions.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFuture>
#include <QThreadPool>
#include <atomic>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "event/event_bus.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "support/qt_wait.hpp"

namespace zelk::test {

inline void ensureCoreApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "app_view_model_tests";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);
  // Held calls occupy pool threads; keep enough for the calls behind them.
  QThreadPool::globalInstance()->setMaxThreadCount(16);
}

// Holds a worker until opened; waiting on an open gate returns at once.
class Gate {
 public:
  void open() {
    std::call_once(once_, [this] { promise_.set_value(); });
  }
  void wait() const { future_.wait(); }

 private:
  std::promise<void> promise_;
  std::shared_future<void> future_{promise_.get_future().share()};
  std::once_flag once_;
};
using GatePtr = std::shared_ptr<Gate>;
inline GatePtr openGate() {
  auto gate = std::make_shared<Gate>();
  gate->open();
  return gate;
}

// Every EntityWrittenEvent posted on the bus, in arrival order.
class ActivityRecorder : public QObject {
 public:
  explicit ActivityRecorder(EventBus& bus) {
    bus.on<EntityWrittenEvent>(this, [this](const EntityWrittenEvent& event) { entries.push_back(event.entity); });
  }
  std::vector<ActivityLogEntity> entries;
};

// Runs the loop until the future finished; the text of its failure or "".
template <class T>
std::string settle(QFuture<T> future) {
  EXPECT_TRUE(pumpUntil([&] { return future.isFinished(); })) << "future never finished";
  QCoreApplication::processEvents();
  try {
    future.waitForFinished();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
  return "";
}

// Lets queued events (bus deliveries) arrive.
inline void drainEvents() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace zelk::test
