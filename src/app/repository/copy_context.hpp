// The write context of a copy, told which row the copy was read from, so the
// copy's inserts of that record type carry the stored bytes of every column
// the copy left as it was read.
#pragma once

#include "repository/write_context.hpp"

namespace zelk {

template <class Entity>
class CopyContext {
 public:
  CopyContext(WriteContext& write, const Entity& source) : write_(write) { write_.setCopySource(source); }
  CopyContext(const CopyContext&) = delete;
  CopyContext& operator=(const CopyContext&) = delete;

  WriteContext& write() const { return write_; }

 private:
  WriteContext& write_;
};

}  // namespace zelk
