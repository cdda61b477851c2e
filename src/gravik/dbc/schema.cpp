/*
 * Expands a compact list of schema parts into a flat field list. A field's index is the size of
 * the list when it is added, and that index also picks a plain field's format letter, so the order
 * of the parts decides both.
 */
#include "gravik/dbc/schema.hpp"

#include <stdexcept>

#include "gravik/dbc/internal/locale_field.hpp"

namespace gravik {

std::string DbcSchema::toString() const {
  return "DbcSchema(" + name + ", fields: " + std::to_string(fields.size()) + ")";
}

std::string fieldLabel(const std::string& name) {
  std::size_t digits = name.size();
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
  // No trailing digits, or nothing but digits: "123" comes back unchanged, without a leading
  // space.
  if (digits == name.size() || digits == 0) return name;
  return name.substr(0, digits) + " " + name.substr(digits);
}

DbcSchema buildSchema(std::string name, std::string format, std::initializer_list<SchemaPart> parts) {
  DbcSchema schema{std::move(name), std::move(format), {}};
  auto typeAt = [&](std::size_t i) {
    if (i >= schema.format.size()) return FieldType::unused;
    try {
      return fieldTypeFromGravikChar(schema.format[i]);
    } catch (const std::invalid_argument&) {
      // A letter that is rejected as a type becomes unused instead of failing the build.
      return FieldType::unused;
    }
  };
  auto addPlain = [&](const std::string& fieldName) {
    const auto index = schema.fields.size();
    schema.fields.push_back(Field{static_cast<int>(index), fieldName, fieldLabel(fieldName), typeAt(index)});
  };
  for (const SchemaPart& part : parts) {
    switch (part.kind) {
      case SchemaPart::Kind::single:
        addPlain(part.name);
        break;
      case SchemaPart::Kind::range:
        // Both ends are included: 0 to 7 adds eight fields.
        for (int k = part.first; k <= part.last; ++k) addPlain(part.name + std::to_string(k));
        break;
      case SchemaPart::Kind::localeBlock: {
        // Takes its first index from the list size; the format letters are not consulted.
        auto block = createLocaleFieldsWithFlag(static_cast<int>(schema.fields.size()), part.name, part.name);
        schema.fields.insert(schema.fields.end(), block.begin(), block.end());
        break;
      }
    }
  }
  return schema;
}

}  // namespace gravik
