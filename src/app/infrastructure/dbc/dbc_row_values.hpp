// How the DBC import writes one value of a record: as a literal of an INSERT's
// VALUES tuple or as a field of a LOAD DATA line. A value the database cannot
// hold as read (a float that is no finite number, a uint64 of 2^63 or more)
// is refused with RefusedInputException.
#pragma once

#include <string>
#include <string_view>

#include "gravik/dbc/field.hpp"

namespace gravik {
class DbcRecord;
}

namespace zelk {

enum class DbcRowForm { insert, loadData };

void appendDbcValue(std::string& out, const gravik::DbcRecord& record, int index, gravik::FieldType type,
                    DbcRowForm form);

// The SQL literal of one text as the import writes it.
std::string dbcEscapeString(std::string_view text);

}  // namespace zelk
