#include "infrastructure/dbc/dbc_sql_type.hpp"

namespace zelk {

const char* dbcSqlType(gravik::FieldType type) {
  using gravik::FieldType;
  switch (type) {
    case FieldType::id:
      return "int not null primary key";
    case FieldType::int32:
      return "int";
    case FieldType::uint32:
      return "int unsigned";
    case FieldType::int64:
      return "bigint";
    case FieldType::uint64:
      return "bigint unsigned";
    case FieldType::int16:
      return "smallint";
    case FieldType::uint16:
      return "smallint unsigned";
    case FieldType::int8:
      return "tinyint";
    case FieldType::uint8:
      return "tinyint unsigned";
    case FieldType::float_:
      return "float";
    case FieldType::string:
      return "text";
    case FieldType::boolean:
      return "tinyint(1)";
    case FieldType::sort:
      return "int";
    case FieldType::unused:
    case FieldType::unusedByte:
      break;
  }
  return "int";
}

}  // namespace zelk
