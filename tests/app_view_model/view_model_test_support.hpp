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
#include <map>
#include <stdexcept>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "event/event_bus.hpp"
#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "support/gate.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "quib/quib_exception.hpp"
#include "quib_mysql/client/exceptions.hpp"
#include "support/qt_wait.hpp"

namespace zelk::test {

inline void ensureCoreApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "app_view_model_tests";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);
  // Held calls occupy pool threads; keep enough for the calls behind them.
  zelk::backgroundPool()->setMaxThreadCount(16);
}

// The script of a fake repository, set before the call starts: a gate holds
// the call on its worker, a failure fails it after the gate ("not found",
// "duplicate", "unexplained" or any other text as a plain error). Calls are recorded.
class ScriptedCalls {
 public:
  void hold(const std::string& call) const {
    GatePtr gate;
    std::string failure;
    {
      std::lock_guard lock(mutex_);
      calls_.push_back(call);
      if (auto it = gates.find(call); it != gates.end()) gate = it->second;
      if (auto it = failures.find(call); it != failures.end()) failure = it->second;
    }
    if (gate) gate->wait();
    if (failure == "not found") throw RecordNotFoundException("fake_table record not found");
    if (failure == "duplicate") throw DuplicateKeyException::forTable("fake_table");
    // A driver failure around an application error without any text.
    if (failure == "unexplained") throw quib::QuibException("", std::make_exception_ptr(ZelkException("")));
    // A statement the server did not answer in time, as the driver raises it.
    if (failure == "timed out") {
      throw quib::QuibException("statement failed",
                                std::make_exception_ptr(quib::MysqlTimeoutException("MySQL command exceeded 10000ms")));
    }
    if (!failure.empty()) throw std::runtime_error(failure);
  }
  std::vector<std::string> calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  int count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls()) n += c == call ? 1 : 0;
    return n;
  }

  std::map<std::string, GatePtr> gates;
  std::map<std::string, std::string> failures;

 private:
  mutable std::mutex mutex_;
  mutable std::vector<std::string> calls_;
};

// The error lines logged while it lives.
class ErrorLog {
 public:
  ErrorLog() {
    LoggerUtil::instance().setSink([this](LogLevel level, const std::string& message, const std::string&) {
      if (level != LogLevel::error) return;
      std::lock_guard lock(mutex_);
      lines_.push_back(message);
    });
  }
  ~ErrorLog() { LoggerUtil::instance().setSink(nullptr); }
  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

// Every EntityWrittenEvent posted on the bus, in arrival order, and the
// notices of writes of unknown outcome once decided.
class ActivityRecorder : public QObject {
 public:
  explicit ActivityRecorder(EventBus& bus) {
    bus.on<EntityWrittenEvent>(this, [this](const EntityWrittenEvent& event) { entries.push_back(event.entity); });
    bus.on<WriteDecidedEvent>(this, [this](const WriteDecidedEvent& event) { notices.push_back(event.text); });
  }
  std::vector<ActivityLogEntity> entries;
  std::vector<std::string> notices;
};

// Runs the loop until the future finished; the text of its failure or "".
// The wait outlasts the editor's own time limits (10 s), so work the test
// does not hold ends by those, on a loaded machine too.
template <class T>
std::string settle(QFuture<T> future) {
  EXPECT_TRUE(pumpUntil([&] { return future.isFinished(); }, 60000)) << "future never finished";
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
