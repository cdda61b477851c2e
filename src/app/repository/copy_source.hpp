// The row a copy was read from, for the inserts the copy makes: while a source
// is in scope, the table repository's store of that record type inserts with
// INSERT … SELECT from the source row, binding only the columns the copy
// changed (its key at least) and letting the server carry over every other
// column's stored bytes. A text whose stored bytes are not UTF-8 reads as
// U+FFFD; written back from the record it would lose them.
// Like UpdateBaseline a thread_local of the worker that runs the copy: a
// table's own store (its checks, its retry under the next key) takes part
// without a second signature, and nothing on another thread sees it. Unlike
// it, the source stays for every insert in scope, the retry's included.
#pragma once

#include <utility>

namespace zelk {

template <class Entity>
class CopySource {
 public:
  // The row as read, before the copy changed it.
  explicit CopySource(Entity source) : source_(std::move(source)), previous_(current_) { current_ = &source_; }
  ~CopySource() { current_ = previous_; }
  CopySource(const CopySource&) = delete;
  CopySource& operator=(const CopySource&) = delete;

  // The source of this thread's copy in progress, if any.
  static const Entity* current() { return current_; }

 private:
  static inline thread_local const Entity* current_ = nullptr;
  Entity source_;
  const Entity* previous_;
};

}  // namespace zelk
