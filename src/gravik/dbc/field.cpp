#include "gravik/dbc/field.hpp"

#include <stdexcept>

namespace gravik {

std::string_view fieldTypeName(FieldType type) {
  switch (type) {
    case FieldType::unused:
      return "unused";
    case FieldType::unusedByte:
      return "unusedByte";
    case FieldType::string:
      return "string";
    case FieldType::float_:
      return "float";
    case FieldType::int8:
      return "int8";
    case FieldType::uint8:
      return "uint8";
    case FieldType::int16:
      return "int16";
    case FieldType::uint16:
      return "uint16";
    case FieldType::int32:
      return "int32";
    case FieldType::uint32:
      return "uint32";
    case FieldType::int64:
      return "int64";
    case FieldType::uint64:
      return "uint64";
    case FieldType::sort:
      return "sort";
    case FieldType::id:
      return "id";
    case FieldType::boolean:
      return "boolean";
  }
  return "unused";
}

std::string toString(FieldType type) { return "FieldType." + std::string(fieldTypeName(type)); }

FieldType fieldTypeFromGravikChar(char c) {
#define GRAVIK_X(name, letter, size) \
  if (c == (letter)) return FieldType::name;
  GRAVIK_FIELD_TYPES(GRAVIK_X)
#undef GRAVIK_X
  throw std::invalid_argument(std::string("Unknown field type: ") + c);
}

std::string toString(DbcFormatDialect) { return "DbcFormatDialect.gravik"; }

std::string Field::toString() const {
  return "Field(" + std::to_string(index) + ": " + name + ", " + std::string(1, formatChar(type)) + ")";
}

}  // namespace gravik
