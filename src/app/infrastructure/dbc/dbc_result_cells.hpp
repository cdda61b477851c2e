// Reading the DBC tasks' own bookkeeping queries (counts, names, warnings)
// from a result row, whichever protocol and type the server answered with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "quib/quib_result.hpp"
#include "quib/value.hpp"

namespace zelk {

// The value as a count: -1 when it is none.
std::int64_t dbcCountValue(const quib::Value& value);

// The text of one column of the row: empty when there is none or it is no text.
std::string dbcTextAt(const quib::QuibResult& row, std::size_t column);

}  // namespace zelk
