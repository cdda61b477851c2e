// Turns any failure caught at the UI boundary into the one Chinese sentence the
// user sees. The application's own exceptions never show their English text;
// a database failure says what happened and what to do, the server's or the
// client's own text following only as detail. Never throws.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace zelk {

std::string zelkErrorMessage(const std::exception& error);
std::string zelkErrorMessage(const std::exception_ptr& error);

// "必须在 0 到 7 之间", or "不能小于 0" without an upper end: the rule of a range a
// value broke, as every range message words it.
std::string valueRangeRule(std::int64_t min, const std::optional<std::int64_t>& max);

}  // namespace zelk
