// The row as the user's form loaded it, for the one update a save makes: while
// a baseline is in scope, the table repository's update of that record type
// writes only the columns that differ from it (none: no write at all), so a
// column the user did not touch keeps what another user stored meanwhile.
// Like the transaction's pinned connection it is a thread_local of the worker
// that runs the save: a table's own update (its checks, then updateRecord)
// takes part without a second signature, and nothing on another thread sees
// it. The first update of the type consumes it.
#pragma once

namespace zelk {

template <class Entity>
class UpdateBaseline {
 public:
  // No row (a record never loaded): the update writes every column.
  explicit UpdateBaseline(const Entity* loaded) : previous_(current_) { current_ = loaded; }
  ~UpdateBaseline() { current_ = previous_; }
  UpdateBaseline(const UpdateBaseline&) = delete;
  UpdateBaseline& operator=(const UpdateBaseline&) = delete;

  // The baseline of this thread's next update, once.
  static const Entity* take() {
    const Entity* loaded = current_;
    current_ = nullptr;
    return loaded;
  }

 private:
  static inline thread_local const Entity* current_ = nullptr;
  const Entity* previous_;
};

}  // namespace zelk
