// Synthetic client-table records for the benches: a record's id is its number
// from 1, a real a quarter of a small cycle, and the texts and other numbers
// whatever the bench asks of `text(field, record)` and `number(field, record)`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "constant/dbc_definition.hpp"
#include "gravik/dbc/writer.hpp"

namespace zelk::bench {

template <class Text, class Number>
std::vector<gravik::DbcRecordValues> syntheticRecords(const DbcDefinition& definition, int count, Text text,
                                                      Number number) {
  std::vector<gravik::DbcRecordValues> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int r = 0; r < count; ++r) {
    gravik::DbcRecordValues values;
    for (const auto& f : definition.schema.fields) {
      switch (f.type) {
        case gravik::FieldType::id:
          values.emplace_back(std::int64_t{r + 1});
          break;
        case gravik::FieldType::float_:
          values.emplace_back(0.25 * (r % 97));
          break;
        case gravik::FieldType::string:
          values.emplace_back(std::string(text(f, r)));
          break;
        default:
          values.emplace_back(std::int64_t(number(f, r)));
          break;
      }
    }
    out.push_back(std::move(values));
  }
  return out;
}

}  // namespace zelk::bench
