// Runs an insert that returns the key it stored. Should it fail (its answer
// lost, say), `sent` takes the key its last INSERT went under, as the
// repository told `write`: a store may move a taken key to the next free one,
// so only that says under which key the row may have landed. Worker thread.
#pragma once

#include <optional>

#include "repository/write_context.hpp"

namespace zelk {

template <class Key, class Insert>
Key insertNotingKey(const WriteContext& write, Insert&& insert, std::optional<Key>* sent) {
  try {
    return insert();
  } catch (...) {
    if (sent) *sent = write.sent<Key>();
    throw;
  }
}

}  // namespace zelk
