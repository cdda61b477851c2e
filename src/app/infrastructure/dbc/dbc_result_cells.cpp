#include "infrastructure/dbc/dbc_result_cells.hpp"

#include <charconv>
#include <variant>

namespace zelk {

std::int64_t dbcCountValue(const quib::Value& value) {
  if (const auto* v = std::get_if<std::int64_t>(&value)) return *v;
  if (const auto* v = std::get_if<std::uint64_t>(&value)) return static_cast<std::int64_t>(*v);
  if (const auto* v = std::get_if<double>(&value)) return static_cast<std::int64_t>(*v);
  if (const auto* v = std::get_if<float>(&value)) return static_cast<std::int64_t>(*v);
  if (const auto* v = std::get_if<std::string>(&value)) {
    std::int64_t out = 0;
    const auto r = std::from_chars(v->data(), v->data() + v->size(), out);
    if (r.ec == std::errc() && r.ptr == v->data() + v->size()) return out;
  }
  return -1;
}

std::string dbcTextAt(const quib::QuibResult& row, std::size_t column) {
  if (row.size() <= column) return {};
  const auto& value = row.values()[column];
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* b = std::get_if<quib::Bytes>(&value)) return std::string(b->begin(), b->end());
  return {};
}

}  // namespace zelk
