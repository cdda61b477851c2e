// The write context of a copy: the caller's, else one of its own, told which
// row the copy was read from, so the copy's inserts of that record type carry
// the stored bytes of every column the copy left as it was read.
#pragma once

#include "repository/write_context.hpp"

namespace zelk {

template <class Entity>
class CopyContext {
 public:
  CopyContext(WriteContext* write, const Entity& source) : write_(write ? write : &own_) {
    write_->setCopySource(source);
  }
  CopyContext(const CopyContext&) = delete;
  CopyContext& operator=(const CopyContext&) = delete;

  WriteContext* write() const { return write_; }

 private:
  WriteContext own_;
  WriteContext* write_;
};

}  // namespace zelk
