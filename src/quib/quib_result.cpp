/*
 * Converts rows to and from ordered name/value pairs and finds values by column name, matching
 * names to values by index.
 */
#include "quib/quib_result.hpp"

#include <stdexcept>

namespace quib {

QuibResult QuibResult::fromMap(const std::vector<std::pair<std::string, Value>>& map) {
  auto names = std::make_shared<std::vector<std::string>>();
  std::vector<Value> values;
  names->reserve(map.size());
  values.reserve(map.size());
  for (const auto& [name, value] : map) {
    names->push_back(name);
    values.push_back(value);
  }
  return QuibResult(std::move(names), std::move(values));
}

std::vector<std::pair<std::string, Value>> QuibResult::toMap() const {
  std::vector<std::pair<std::string, Value>> out;
  out.reserve(values_.size());
  // Bounded by the values alone, so the row needs at least as many names as values.
  for (std::size_t i = 0; i < values_.size(); ++i) out.emplace_back((*columns_)[i], values_[i]);
  return out;
}

const Value* QuibResult::find(std::string_view name) const {
  const auto& names = *columns_;
  // With names id, name, id, a search for "id" returns the value at index 0. A SQL NULL still
  // yields a non-null pointer, to a monostate Value.
  for (std::size_t i = 0; i < names.size() && i < values_.size(); ++i) {
    if (names[i] == name) return &values_[i];
  }
  return nullptr;
}

const Value& QuibResult::operator[](std::string_view name) const {
  if (const Value* v = find(name)) return *v;
  throw std::invalid_argument("Column " + std::string(name) + " not found");
}

}  // namespace quib
