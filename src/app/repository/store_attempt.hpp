// The key a store last sent its INSERT under. A store may move a taken key to
// the next free one, so when the COMMIT of that INSERT goes unanswered, only
// this says under which key the row may have landed. Like UpdateBaseline a
// thread_local of the worker that runs the save: the table repository notes
// each INSERT's key while an attempt of that key type is in scope.
#pragma once

#include <optional>

namespace zelk {

template <class Key>
class StoreAttempt {
 public:
  StoreAttempt() : previous_(current_) { current_ = this; }
  ~StoreAttempt() { current_ = previous_; }
  StoreAttempt(const StoreAttempt&) = delete;
  StoreAttempt& operator=(const StoreAttempt&) = delete;

  // The INSERT about to be sent goes under this key.
  static void note(const Key& key) {
    if (current_) current_->sent_ = key;
  }
  const std::optional<Key>& sent() const { return sent_; }

 private:
  static inline thread_local StoreAttempt* current_ = nullptr;
  StoreAttempt* previous_;
  std::optional<Key> sent_;
};

// Runs an insert that returns the key it stored. Should it fail (its answer
// lost, say), `sent` takes the key its last INSERT went under, if the
// repository told. Worker thread.
template <class Key, class Insert>
Key insertNotingKey(Insert&& insert, std::optional<Key>* sent) {
  StoreAttempt<Key> attempt;
  try {
    return insert();
  } catch (...) {
    if (sent) *sent = attempt.sent();
    throw;
  }
}

}  // namespace zelk
