// The value of one column or bound parameter, shared by the query builder, the
// MySQL client and the application. Dates and times travel as text, DECIMAL as
// text; FLOAT stays single precision so it shows as stored; BIGINT UNSIGNED above
// 2^63-1 stays exact as uint64_t.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace quib {

using Bytes = std::vector<std::uint8_t>;

using Value = std::variant<std::monostate,  // SQL NULL
                           std::int64_t, std::uint64_t, float, double, std::string, Bytes>;

// An insertion-ordered map from column to value (rows to insert, update data).
using ValueMap = std::vector<std::pair<std::string, Value>>;

inline bool isNull(const Value& v) { return std::holds_alternative<std::monostate>(v); }

// The same value as a column stores it: reals by their bits, so -0.0 and 0.0
// differ (MySQL keeps the sign) where operator== calls them equal.
inline bool sameStored(const Value& a, const Value& b) {
  if (const auto* x = std::get_if<float>(&a)) {
    const auto* y = std::get_if<float>(&b);
    return y && std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
  }
  if (const auto* x = std::get_if<double>(&a)) {
    const auto* y = std::get_if<double>(&b);
    return y && std::bit_cast<std::uint64_t>(*x) == std::bit_cast<std::uint64_t>(*y);
  }
  return a == b;
}

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

// Turns a C++ value into a Value without the ambiguity of the variant's own
// converting constructor (an unsigned int fits both integer alternatives):
// signed integers and bool become int64_t, unsigned ones uint64_t, text becomes
// std::string, an empty optional or nullptr becomes NULL.
template <class T>
Value toValue(const T& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, Value>) {
    return v;
  } else if constexpr (std::is_same_v<U, std::monostate> || std::is_same_v<U, std::nullptr_t>) {
    return Value{};
  } else if constexpr (std::is_same_v<U, bool>) {
    return Value{std::int64_t{v ? 1 : 0}};
  } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
    return Value{static_cast<std::int64_t>(v)};
  } else if constexpr (std::is_integral_v<U>) {
    return Value{static_cast<std::uint64_t>(v)};
  } else if constexpr (std::is_enum_v<U>) {
    return toValue(static_cast<std::underlying_type_t<U>>(v));
  } else if constexpr (std::is_same_v<U, float>) {
    return Value{v};
  } else if constexpr (std::is_floating_point_v<U>) {
    return Value{static_cast<double>(v)};
  } else if constexpr (std::is_same_v<U, Bytes>) {
    return Value{v};
  } else if constexpr (detail::IsOptional<U>::value) {
    return v ? toValue(*v) : Value{};
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return Value{std::string(std::string_view(v))};
  } else {
    static_assert(sizeof(U) == 0, "no SQL value for this type");
  }
}

}  // namespace quib
