// A write context for a test's one write that needs nothing of it (no
// baseline, no copy source, no receipt to look at): made for the call and
// gone after it.
#pragma once

#include "repository/write_context.hpp"

namespace zelk::test {

struct FreshWrite {
  WriteContext context;
  operator WriteContext&() && { return context; }  // NOLINT(google-explicit-constructor): stands for the context
};

inline FreshWrite freshWrite() { return {}; }

}  // namespace zelk::test
