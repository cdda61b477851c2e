/*
 * Describes the 16 locale slots of a DBC text and works on lists of per-locale values. A locale's
 * enum value is its index in one table, from which the code, the display name and the column
 * suffix are all read. A field definition joins its prefix to those codes and checks the resulting
 * columns against the table's schema when it is constructed, so a wrong prefix fails there and not
 * at a later read.
 */
#include "entity/dbc_locale.hpp"

#include <QHashFunctions>

#include <stdexcept>
#include <string>

#include "constant/dbc_definition.hpp"
#include "gravik/dbc/field.hpp"

namespace zelk {

namespace {

struct Slot {
  const char* code;
  const char* name;
};

// The order is the contract: each entry must sit at the index equal to its DbcLocale value, so
// zhCN is slot 4. Moving an entry would change the code and column name of a locale.
constexpr std::array<Slot, 16> kSlots = {{
    {"enUS", "美式英语"}, {"koKR", "韩语"},       {"frFR", "法语"},         {"deDE", "德语"},
    {"zhCN", "简体中文"}, {"zhTW", "繁体中文"},   {"esES", "西班牙语"},     {"esMX", "墨西哥西班牙语"},
    {"ruRU", "俄语"},     {"jaJP", "日语"},       {"ptPT", "葡萄牙语"},     {"ptBR", "巴西葡萄牙语"},
    {"itIT", "意大利语"}, {"unk1", "未知语言 1"}, {"unk2", "未知语言 2"}, {"unk3", "未知语言 3"},
}};

}  // namespace

const std::array<DbcLocale, 16>& dbcLocaleValues() {
  // Filled once, on the first call, and shared by reference after that.
  static const std::array<DbcLocale, 16> values = [] {
    std::array<DbcLocale, 16> out{};
    for (int i = 0; i < kDbcLocaleCount; ++i) out[std::size_t(i)] = static_cast<DbcLocale>(i);
    return out;
  }();
  return values;
}

int dbcLocaleSlot(DbcLocale locale) { return static_cast<int>(locale); }
QString dbcLocaleCode(DbcLocale locale) { return QString::fromUtf8(kSlots[std::size_t(dbcLocaleSlot(locale))].code); }
QString dbcLocaleDisplayName(DbcLocale locale) {
  return QString::fromUtf8(kSlots[std::size_t(dbcLocaleSlot(locale))].name);
}
QString dbcLocaleText(DbcLocale locale) {
  return QStringLiteral("DbcLocale(%1, %2)").arg(dbcLocaleSlot(locale)).arg(dbcLocaleCode(locale));
}

QString DbcLocaleFieldValue::toString() const {
  return QStringLiteral("DbcLocaleFieldValue(") + dbcLocaleCode(locale) + QStringLiteral(": ") + value +
         QStringLiteral(")");
}

// Mixes the same two parts, slot and text, with the seed, so equal pairs hash alike.
std::size_t qHash(const DbcLocaleFieldValue& value, std::size_t seed) {
  return qHashMulti(seed, dbcLocaleSlot(value.locale), value.value);
}

// The body reads the members and not the parameters, which have been moved from by then. It throws
// std::invalid_argument for an unknown table, or at the first locale column that is absent or not
// a string.
DbcLocaleFieldDefinition::DbcLocaleFieldDefinition(QString table_, QString columnPrefix_, QString label_)
    : table(std::move(table_)), columnPrefix(std::move(columnPrefix_)), label(std::move(label_)) {
  const std::string tableName = table.toStdString();
  const DbcDefinition* definition = dbcDefinitionByTable().find(tableName);
  if (definition == nullptr) throw std::invalid_argument("unknown DBC table: " + tableName);
  const auto& schema = definition->schema;
  for (const QString& column : columnNames()) {
    const std::string name = column.toStdString();
    const gravik::Field* found = nullptr;
    for (const auto& field : schema.fields) {
      if (field.name == name) {
        found = &field;
        break;
      }
    }
    if (found == nullptr) {
      throw std::invalid_argument("Schema " + schema.name + " is missing locale column " + name + " (prefix " +
                                  columnPrefix.toStdString() + ")");
    }
    if (found->type != gravik::FieldType::string) {
      throw std::invalid_argument("Schema " + schema.name + " column " + name + " has type " +
                                  gravik::toString(found->type) + ", expected string");
    }
  }
}

std::vector<QString> DbcLocaleFieldDefinition::columnNames() const {
  std::vector<QString> out;
  out.reserve(kDbcLocaleCount);
  // With the prefix Name_lang, slot 0 gives "Name_lang_enUS" and slot 4 "Name_lang_zhCN".
  for (DbcLocale locale : dbcLocaleValues()) out.push_back(columnPrefix + QLatin1Char('_') + dbcLocaleCode(locale));
  return out;
}

QString DbcLocaleFieldDefinition::toString() const {
  return QStringLiteral("DbcLocaleFieldDefinition(") + table + QLatin1Char('.') + columnPrefix + QStringLiteral(", ") +
         label + QLatin1Char(')');
}

// The first match wins. An empty result can mean either no entry for the code or an entry with
// empty text.
QString dbcLocaleValueOf(const std::vector<DbcLocaleFieldValue>& values, const QString& code) {
  for (const auto& value : values) {
    if (dbcLocaleCode(value.locale) == code) return value.value;
  }
  return {};
}

QString dbcLocaleZhCN(const std::vector<DbcLocaleFieldValue>& values) {
  return dbcLocaleValueOf(values, QStringLiteral("zhCN"));
}

// Works on a copy and leaves the other locales as they are. Without a zhCN entry the text goes
// nowhere, as none is added.
std::vector<DbcLocaleFieldValue> withPrimaryDraft(const std::vector<DbcLocaleFieldValue>& values, const QString& text) {
  std::vector<DbcLocaleFieldValue> out = values;
  for (auto& value : out) {
    if (value.locale == DbcLocale::zhCN) value.value = text;
  }
  return out;
}

}  // namespace zelk
