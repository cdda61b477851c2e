// The DBC field types with their format letters and byte sizes, the format
// dialect, and one named field of a schema.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gravik {

// Declared once; the enum, the letters, the sizes and the names follow from it.
#define GRAVIK_FIELD_TYPES(X) \
  X(unused, 'x', 4)           \
  X(unusedByte, 'X', 1)       \
  X(string, 's', 4)           \
  X(float_, 'f', 4)           \
  X(int8, 'B', 1)             \
  X(uint8, 'b', 1)            \
  X(int16, 'h', 2)            \
  X(uint16, 'H', 2)           \
  X(int32, 'i', 4)            \
  X(uint32, 'u', 4)           \
  X(int64, 'q', 8)            \
  X(uint64, 'Q', 8)           \
  X(sort, 'd', 4)             \
  X(id, 'n', 4)               \
  X(boolean, 'l', 4)

enum class FieldType : std::uint8_t {
#define GRAVIK_X(name, letter, size) name,
  GRAVIK_FIELD_TYPES(GRAVIK_X)
#undef GRAVIK_X
};

inline constexpr int kFieldTypeCount = 15;

constexpr char formatChar(FieldType type) {
  switch (type) {
#define GRAVIK_X(name, letter, size) \
  case FieldType::name:              \
    return letter;
    GRAVIK_FIELD_TYPES(GRAVIK_X)
#undef GRAVIK_X
  }
  return '?';
}

constexpr int size(FieldType type) {
  switch (type) {
#define GRAVIK_X(name, letter, size) \
  case FieldType::name:              \
    return size;
    GRAVIK_FIELD_TYPES(GRAVIK_X)
#undef GRAVIK_X
  }
  return 4;
}

// The value's name ("int32", "float"): the import reads values by it.
std::string_view fieldTypeName(FieldType type);
// "FieldType.<name>".
std::string toString(FieldType type);

// The first type whose letter is c; std::invalid_argument "Unknown field type: <c>" otherwise.
FieldType fieldTypeFromGravikChar(char c);

enum class DbcFormatDialect : std::uint8_t { gravik };
// "DbcFormatDialect.<name>".
std::string toString(DbcFormatDialect dialect);

// One column of a schema.
struct Field {
  int index = 0;
  std::string name;
  std::string label;
  FieldType type = FieldType::unused;

  bool operator==(const Field&) const = default;
  // "Field(<index>: <name>, <letter>)".
  std::string toString() const;
};

}  // namespace gravik
