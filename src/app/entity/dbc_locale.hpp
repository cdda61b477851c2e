// The sixteen locale slots of a localised client string, one localised field
// of a client-data table, and the content of one slot. Lists and pickers show
// the zhCN slot.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

namespace zelk {

enum class DbcLocale {
  enUS, koKR, frFR, deDE, zhCN, zhTW, esES, esMX, ruRU, jaJP, ptPT, ptBR, itIT, unk1, unk2, unk3,
};

inline constexpr int kDbcLocaleCount = 16;

// All sixteen, in slot order (the column order of the files and the tables).
const std::array<DbcLocale, 16>& dbcLocaleValues();
int dbcLocaleSlot(DbcLocale locale);
QString dbcLocaleCode(DbcLocale locale);
// The language's name, the placeholder of the slot's input.
QString dbcLocaleDisplayName(DbcLocale locale);
// "DbcLocale(4, zhCN)".
QString dbcLocaleText(DbcLocale locale);

struct DbcLocaleFieldValue {
  DbcLocale locale = DbcLocale::enUS;
  QString value;  // empty, never null
  bool operator==(const DbcLocaleFieldValue&) const = default;
  // "DbcLocaleFieldValue(zhCN: 火球术)".
  QString toString() const;
};

std::size_t qHash(const DbcLocaleFieldValue& value, std::size_t seed = 0);

// One localised string field of a client-data table: its 16 columns are the
// prefix, "_" and the slot code; the flags column (prefix + "_Flags") is never
// read or written through it.
struct DbcLocaleFieldDefinition {
  // Checks that the table is a known client-data table whose schema has the
  // 16 columns as strings; throws std::invalid_argument naming the first fault.
  DbcLocaleFieldDefinition(QString table, QString columnPrefix, QString label);

  QString table;         // without the schema, e.g. "dbc_spell"
  QString columnPrefix;  // e.g. "Name_lang"
  QString label;         // header of the editor's text column

  // The 16 column names in slot order.
  std::vector<QString> columnNames() const;
  // "DbcLocaleFieldDefinition(dbc_spell.Name_lang, 法术名称)".
  QString toString() const;
};

// The text of the first value of that slot code; empty when there is none.
QString dbcLocaleValueOf(const std::vector<DbcLocaleFieldValue>& values, const QString& code);
QString dbcLocaleZhCN(const std::vector<DbcLocaleFieldValue>& values);

// A copy in which every zhCN entry carries `text`.
std::vector<DbcLocaleFieldValue> withPrimaryDraft(const std::vector<DbcLocaleFieldValue>& values, const QString& text);

}  // namespace zelk
