// The activity-log step of every editor's write: posts one EntityWrittenEvent
// (module, action, entity name, the record's key where given, now, the
// database connected) on the bus. Best effort by design: the
// write it records has already happened, so a failure here (reading the row
// for its name, or posting) is logged and never turns that write into a failure.
// The machines post from the worker right after the write committed, so the
// entry does not depend on the page or tab that started it still being there.
#pragma once

#include <QFuture>

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "entity/core/activity_log_entity.hpp"
#include "view_model/generic/activity_name.hpp"

namespace zelk {

class EventBus;

class ActivityLogPoster {
 public:
  ActivityLogPoster(std::shared_ptr<EventBus> bus, std::string module);

  const std::string& module() const { return module_; }
  // Never throws; a failure is logged.
  void post(ActivityActionType action, const std::string& entityName) const noexcept;
  // With the key values of the record written ("1/2589"), which the feed
  // shows where the name alone does not tell records apart.
  void post(ActivityActionType action, const std::string& entityName, const std::string& entityKey) const noexcept;
  template <class Key>
    requires(!std::convertible_to<Key, std::string>)
  void post(ActivityActionType action, const std::string& entityName, const Key& key) const noexcept {
    post(action, entityName, keyText(key));
  }
  template <class Key>
  void post(ActivityActionType action, const std::string& entityName, const std::optional<Key>& key) const noexcept {
    post(action, entityName, key ? keyText(*key) : std::string());
  }
  // Where the write was made, asked on the UI thread whether it told the
  // decision (landed, in these words) there; the notice then says nothing.
  using Where = std::function<bool(bool landed, const std::string& text)>;
  // Tell the user what became of a write of unknown outcome (a
  // WriteDecidedEvent): the write of `verb` ("保存") landed, with the number
  // of the record it made where it made one, or it did not. Never throw; a
  // failure is logged.
  void tellLanded(std::string_view verb, const std::optional<std::string>& number = std::nullopt,
                  Where where = {}) const noexcept;
  void tellNotLanded(std::string_view verb, Where where = {}) const noexcept;
  // It could not be decided (writeUndecidedText), told as a warning.
  void tellUndecided(std::string_view verb, Where where = {}) const noexcept;

 private:
  template <class Key>
  static std::string keyText(const Key& key) noexcept {
    try {
      return keyValues(key);
    } catch (...) {
      return {};
    }
  }
  void tell(bool landed, std::string text, Where where) const noexcept;

  std::shared_ptr<EventBus> bus_;
  std::string module_;
};

// The entity name that `read` gives, or `fallback` when it fails (logged).
// Runs on the caller's thread: a worker, beside the write.
std::string entityNameBestEffort(const std::function<std::string()>& read, std::string fallback) noexcept;

// As entityNameBestEffort, for a name read before its write: a failure of the
// link (the server did not answer in time, the connection went) is passed on,
// so the write ends at the limit of that read, as not done, instead of waiting
// a second limit for its own statement behind it.
std::string entityNameBeforeWrite(const std::function<std::string()>& read, std::string fallback);

// False for the writes whose table records them itself (a use case that posts
// after its own transaction): the machine then posts nothing, so each write
// gets one entry. A table opts in with
//   static constexpr bool recordsItself(ActivityActionType action);
template <class Traits>
constexpr bool machineRecords(ActivityActionType action) {
  if constexpr (requires { Traits::recordsItself(action); }) {
    return !Traits::recordsItself(action);
  } else {
    return true;
  }
}

// The entry of a write that succeeded, posted on the worker that wrote it,
// before the write's future finishes and so before any continuation of the
// caller runs; a failed write never gets here. `name` gives the entity name
// from the write's result, the key written.
template <class T, class Name>
std::function<void(const T&)> postWhenWritten(ActivityLogPoster poster, ActivityActionType action, bool posts,
                                              Name name) {
  return [poster = std::move(poster), action, posts, name = std::move(name)](const T& result) {
    if (posts) poster.post(action, entityNameBestEffort([&] { return name(result); }, std::string()), result);
  };
}

}  // namespace zelk
