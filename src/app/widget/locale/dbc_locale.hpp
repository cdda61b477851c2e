// The sixteen locale slots of a localised client string and the content of
// one slot. Lists and pickers show the zhCN slot.
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace zelk {

enum class DbcLocale {
  enUS, koKR, frFR, deDE, zhCN, zhTW, esES, esMX, ruRU, jaJP, ptPT, ptBR, itIT, unk1, unk2, unk3,
};

// All sixteen, in slot order.
const std::array<DbcLocale, 16>& dbcLocaleValues();
int dbcLocaleSlot(DbcLocale locale);
QString dbcLocaleCode(DbcLocale locale);
QString dbcLocaleDisplayName(DbcLocale locale);

struct DbcLocaleFieldValue {
  DbcLocale locale = DbcLocale::enUS;
  QString value;
  bool operator==(const DbcLocaleFieldValue&) const = default;
};

// One localised string column of a client-data table: the slot columns are
// the prefix, "_" and the slot code.
struct DbcLocaleFieldDefinition {
  QString table;         // e.g. "dbc_spell"
  QString columnPrefix;  // e.g. "Name_lang"
  QString label;         // header of the editor's text column
};

// A copy in which every zhCN entry carries `text`.
std::vector<DbcLocaleFieldValue> withPrimaryDraft(const std::vector<DbcLocaleFieldValue>& values, const QString& text);

}  // namespace zelk
