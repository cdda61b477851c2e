// A DBC file's schema: its name, format string and one named field per letter;
// and the notation the schema lists are written in.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "gravik/dbc/field.hpp"

namespace gravik {

struct DbcSchema {
  std::string name;    // the file's base name in the client's case, e.g. "Achievement_Category"
  std::string format;  // one letter per field
  std::vector<Field> fields;

  // "DbcSchema(<name>, fields: <n>)".
  std::string toString() const;
};

// One entry of a schema list: a single field, a numbered range of fields
// (Reagent0 ... Reagent7) or a localized block of 17 fields.
struct SchemaPart {
  enum class Kind { single, range, localeBlock };
  Kind kind;
  std::string name;
  int first = 0;
  int last = 0;
};

inline SchemaPart one(std::string name) { return {SchemaPart::Kind::single, std::move(name)}; }
inline SchemaPart range(std::string prefix, int first, int last) {
  return {SchemaPart::Kind::range, std::move(prefix), first, last};
}
inline SchemaPart localeBlock(std::string name) { return {SchemaPart::Kind::localeBlock, std::move(name)}; }

// Builds the field list in order, indices from 0. A plain field takes the type
// of its format letter (unused past the end of the format: the schema tests
// catch such a mismatch); a localized block is 16 strings and an int32.
DbcSchema buildSchema(std::string name, std::string format, std::initializer_list<SchemaPart> parts);

// "RangeMin0" -> "RangeMin 0"; names without trailing digits stay as they are.
std::string fieldLabel(const std::string& name);

}  // namespace gravik
