// The one log writer of the application: debug, warning and error events as
// plain text lines on the console. Events pass only in a debug build (or when
// ZELK_LOG is set in the environment); a release build writes nothing.
// Thread-safe: background work logs too.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <mutex>
#include <string>

namespace zelk {

enum class LogLevel { debug, warning, error };

class LoggerUtil {
 public:
  using Sink = std::function<void(LogLevel, const std::string& message, const std::string& error)>;

  static LoggerUtil& instance();

  void d(const std::string& message);
  void w(const std::string& message);
  void e(const std::string& message, std::exception_ptr error = nullptr);
  void e(const std::string& message, const std::string& error);
  void d(const QString& message) { d(message.toStdString()); }
  void w(const QString& message) { w(message.toStdString()); }
  void e(const QString& message, std::exception_ptr error = nullptr) { e(message.toStdString(), std::move(error)); }

  // Tests capture events here; the sink sees every event, whatever the filter.
  void setSink(Sink sink);

 private:
  LoggerUtil();
  void log(LogLevel level, const std::string& message, const std::string& error);

  bool enabled_ = false;
  std::mutex mutex_;
  Sink sink_;
};

// The text of a caught error for log lines and messages built from it, each
// cause of its chain named once: a driver link that only carries its cause's
// text gives way to the cause.
std::string describeError(const std::exception_ptr& error);

}  // namespace zelk
