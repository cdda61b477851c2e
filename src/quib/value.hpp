// The value of one column or bound parameter, shared by the query builder, the
// MySQL client and the application. Dates and times travel as text, DECIMAL as
// text; FLOAT stays single precision so it shows as stored; BIGINT UNSIGNED above
// 2^63-1 stays exact as uint64_t.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quib {

using Bytes = std::vector<std::uint8_t>;

using Value = std::variant<std::monostate,  // SQL NULL
                           std::int64_t, std::uint64_t, float, double, std::string, Bytes>;

inline bool isNull(const Value& v) { return std::holds_alternative<std::monostate>(v); }

}  // namespace quib
