// One row of a table as the DBC export reads it: column name to value, in the
// table's column order (the entity's toJson), the first key "ID".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "quib/value.hpp"

namespace zelk {

using DbcExportRow = std::vector<std::pair<std::string, quib::Value>>;

// Orders rows by the value under "ID": numerically when both are numbers,
// otherwise by the text forms' code units. Stable for equal keys.
void sortDbcExportRowsById(std::vector<DbcExportRow>& rows);

// The value under the key, or nullptr.
const quib::Value* dbcExportRowValue(const DbcExportRow& row, const std::string& key);

}  // namespace zelk
