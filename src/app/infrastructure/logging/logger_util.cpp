#include "infrastructure/logging/logger_util.hpp"

#include <QDateTime>
#include <cstdio>
#include <cstdlib>

#include "quib/quib_exception.hpp"

namespace zelk {

LoggerUtil& LoggerUtil::instance() {
  static LoggerUtil logger;
  return logger;
}

LoggerUtil::LoggerUtil() {
#ifndef NDEBUG
  enabled_ = true;
#endif
  if (std::getenv("ZELK_LOG") != nullptr) enabled_ = true;
}

void LoggerUtil::d(const std::string& message) { log(LogLevel::debug, message, {}); }
void LoggerUtil::w(const std::string& message) { log(LogLevel::warning, message, {}); }
void LoggerUtil::e(const std::string& message, std::exception_ptr error) {
  log(LogLevel::error, message, error ? describeError(error) : std::string());
}
void LoggerUtil::e(const std::string& message, const std::string& error) { log(LogLevel::error, message, error); }

void LoggerUtil::setSink(Sink sink) {
  std::lock_guard lock(mutex_);
  sink_ = std::move(sink);
}

void LoggerUtil::log(LogLevel level, const std::string& message, const std::string& error) {
  std::lock_guard lock(mutex_);
  if (sink_) sink_(level, message, error);
  if (!enabled_) return;
  const char* tag = level == LogLevel::debug ? "D" : level == LogLevel::warning ? "W" : "E";
  const auto time = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
  std::fprintf(stderr, "%s [%s] %s\n", time.c_str(), tag, message.c_str());
  if (!error.empty()) std::fprintf(stderr, "    %s\n", error.c_str());
  std::fflush(stderr);
}

std::string describeError(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const quib::QuibException& link) {
    if (!link.cause()) return link.what();
    const std::string cause = describeError(link.cause());
    std::string own;
    try {
      std::rethrow_exception(link.cause());
    } catch (const std::exception& e) {
      own = e.what();
    } catch (...) {
    }
    // The driver's link of a failure's own text: the failure says it all.
    if (link.message() == cause || link.message() == own) return cause;
    if (link.message().find(cause) != std::string::npos) return "QuibException: " + link.message();
    return "QuibException: " + link.message() + "\nCaused by: " + cause;
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace zelk
