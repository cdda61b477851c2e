// The steps the form machines (detail, linked detail, linked list) share: the
// form's candidate, "保存" as store-or-update, and how a failed read or write
// is reported. Internal to the generic view models. UI thread, but the
// store-or-update work, which runs on the thread pool.
#pragma once

#include <QFuture>
#include <QProperty>
#include <QString>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "infrastructure/async/background_task.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "infrastructure/logging/logger_util.hpp"
#include "view_model/generic/run_counter.hpp"

namespace zelk::form_steps {

using ErrorLine = QProperty<std::optional<QString>>;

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

// A record stored before is updated under its stored key and keeps the key it
// now holds; a new one is stored and takes the key actually stored.
template <class Traits>
QFuture<typename Traits::Key> storeOrUpdate(std::shared_ptr<typename Traits::Repository> repository,
                                            std::optional<typename Traits::Key> previous,
                                            typename Traits::Entity candidate) {
  return runInBackground([repository = std::move(repository), previous = std::move(previous),
                          candidate = std::move(candidate)] {
    if (previous) {
      Traits::update(*repository, *previous, candidate);
      return Traits::keyOf(candidate);
    }
    return Traits::store(*repository, candidate);
  });
}

// A read that failed: shown on the error line and logged with its reason on
// the same line (the user's text), the failure's own text as the detail.
inline void reportReadFailure(ErrorLine& error, const std::exception_ptr& failure, const char* logText) {
  const std::string reason = zelkErrorMessage(failure);
  error = QString::fromStdString(reason);
  LoggerUtil::instance().e(std::string(logText) + reason, failure);
}

// A write's result, or none when it failed: then the failure is on the error
// line only while the write is current, `busy` is cleared and the caller's
// future fails whether or not the write was overtaken.
template <class T>
std::optional<T> writeOutcome(const QFuture<T>& done, bool current, ErrorLine& error, QProperty<bool>& busy,
                              const Completion& completion) {
  try {
    return done.result();
  } catch (...) {
    const auto failure = std::current_exception();
    if (current) error = QString::fromStdString(zelkErrorMessage(failure));
    busy = false;
    completion.fail(failure);
    return std::nullopt;
  }
}

}  // namespace zelk::form_steps
