#include "infrastructure/dbc/dbc_locale_field_codec.hpp"

#include <stdexcept>
#include <string>

#include "entity/zelk_record.hpp"

namespace zelk {

std::vector<DbcLocaleFieldValue> DbcLocaleFieldCodec::decode(const DbcLocaleFieldDefinition& definition,
                                                             const quib::QuibResult& row) {
  std::vector<DbcLocaleFieldValue> out;
  out.reserve(kDbcLocaleCount);
  const auto columns = definition.columnNames();
  for (DbcLocale locale : dbcLocaleValues()) {
    const quib::Value* value = row.find(columns[std::size_t(dbcLocaleSlot(locale))].toStdString());
    QString text;
    if (value != nullptr && !quib::isNull(*value)) text = QString::fromStdString(coerceText(*value));
    out.push_back({locale, text});
  }
  return out;
}

quib::ValueMap DbcLocaleFieldCodec::encode(const DbcLocaleFieldDefinition& definition,
                                           const std::vector<DbcLocaleFieldValue>& values) {
  if (values.size() != std::size_t(kDbcLocaleCount)) {
    throw std::invalid_argument("expected " + std::to_string(kDbcLocaleCount) + " locale values, got " +
                                std::to_string(values.size()));
  }
  const auto& locales = dbcLocaleValues();
  for (int i = 0; i < kDbcLocaleCount; ++i) {
    const DbcLocale expected = locales[std::size_t(i)];
    const DbcLocale found = values[std::size_t(i)].locale;
    if (found != expected) {
      throw std::invalid_argument("invalid locale order: index " + std::to_string(i) + " expected " +
                                  dbcLocaleCode(expected).toStdString() + ", got " +
                                  dbcLocaleCode(found).toStdString());
    }
  }
  return encodeSlots(definition, values);
}

quib::ValueMap DbcLocaleFieldCodec::encodeSlots(const DbcLocaleFieldDefinition& definition,
                                                const std::vector<DbcLocaleFieldValue>& values) {
  quib::ValueMap out;
  out.reserve(values.size());
  const auto columns = definition.columnNames();
  int previous = -1;
  for (const DbcLocaleFieldValue& value : values) {
    const int slot = dbcLocaleSlot(value.locale);
    if (slot <= previous) {
      throw std::invalid_argument("invalid locale order: " + dbcLocaleCode(value.locale).toStdString() +
                                  " after slot " + std::to_string(previous));
    }
    previous = slot;
    out.emplace_back(columns[std::size_t(slot)].toStdString(), quib::Value{value.value.toStdString()});
  }
  return out;
}

}  // namespace zelk
