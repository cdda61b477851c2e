// How the form machines (detail, linked detail, linked list) and the lists
// take in a form and end a step: the form's candidate, and how a failed read
// or a write's end is reported and settled. Internal to the generic view
// models. UI thread.
#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QProperty>
#include <QString>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "view_model/generic/run_counter.hpp"
#include "view_model/generic/unknown_write.hpp"
#include "view_model/generic/write_line.hpp"

namespace zelk::form_steps {

using ErrorLine = WriteLine;

// The form's record into `out`; the failure of the first field that does not
// parse otherwise.
template <class Entity, class Collect>
std::exception_ptr collectInto(Entity& out, Collect collect) {
  try {
    out = collect();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

// A read that failed: shown on the error line and logged with its reason on
// the same line (the user's text), the failure's own text as the detail.
// The user's text of a failure, never empty (a log line must not end in "失败: ").
inline std::string failureReason(const std::exception_ptr& failure) {
  std::string reason = zelkErrorMessage(failure);
  if (reason.empty()) reason = "发生未知错误，请重试";
  return reason;
}

inline void reportReadFailure(ErrorLine& error, const std::exception_ptr& failure, const char* logText) {
  const std::string reason = failureReason(failure);
  error = QString::fromStdString(reason);
  LoggerUtil::instance().e(std::string(logText) + reason, failure);
}

// A write's result, or none when it failed: then the failure is on the error
// line only while the write is current, `busy` is cleared and the caller's
// future fails whether or not the write was overtaken. A write of unknown
// outcome is reported in the words of `verb`, not as a failure.
template <class T>
std::optional<T> writeOutcome(const QFuture<T>& done, bool current, ErrorLine& error, QProperty<bool>& busy,
                              const Completion& completion, std::string_view verb = "保存") {
  try {
    return done.result();
  } catch (...) {
    const auto failure = reportedFailure(verb, std::current_exception());
    if (current) error.sayFailure(failure);
    busy = false;
    completion.fail(failure);
    return std::nullopt;
  }
}

// The end of a write of `verb` that succeeded: with `reload`, once `machine`
// (a QObject with refresh()) has read its rows again, as after a write where
// it reads so (refreshAfterWrite); then `busy` is cleared and the caller's
// future resolves.
template <class Machine>
void finishWrite(Machine* machine, bool reload, QProperty<bool>& busy, const Completion& completion,
                 std::string_view verb = "保存") {
  if (!reload) {
    busy = false;
    completion.succeed();
    return;
  }
  QFuture<void> read;
  if constexpr (requires { machine->refreshAfterWrite(verb); }) {
    read = machine->refreshAfterWrite(verb);
  } else {
    read = machine->refresh();
  }
  read.then(QCoreApplication::instance(), guardedBy(machine, [&busy, completion] {
    busy = false;
    completion.succeed();
  }));
}

}  // namespace zelk::form_steps
