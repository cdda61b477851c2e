// The column type the DBC import gives each kind of DBC field.
#pragma once

#include "gravik/dbc/field.hpp"

namespace zelk {

// The MySQL column definition of a field of this type; the id column is the key.
const char* dbcSqlType(gravik::FieldType type);

}  // namespace zelk
