// Between one result row and the 16 values of a localised field, and back to
// the column map an UPDATE writes.
#pragma once

#include <vector>

#include "entity/dbc_locale.hpp"
#include "quib/quib_result.hpp"
#include "quib/value.hpp"

namespace zelk {

class DbcLocaleFieldCodec {
 public:
  DbcLocaleFieldCodec() = delete;

  // The 16 values in slot order; a missing or NULL column gives the empty
  // text, any other value its text form. Other columns are ignored.
  static std::vector<DbcLocaleFieldValue> decode(const DbcLocaleFieldDefinition& definition,
                                                 const quib::QuibResult& row);

  // Column -> text, 16 entries in slot order, never the flags column. Throws
  // std::invalid_argument when the list is not 16 values in slot order.
  static quib::ValueMap encode(const DbcLocaleFieldDefinition& definition,
                               const std::vector<DbcLocaleFieldValue>& values);

  // Column -> text for the slots the values name, each at most once, in slot
  // order (none: an empty map), never the flags column. Throws
  // std::invalid_argument for a slot out of order or named twice.
  static quib::ValueMap encodeSlots(const DbcLocaleFieldDefinition& definition,
                                    const std::vector<DbcLocaleFieldValue>& values);
};

}  // namespace zelk
