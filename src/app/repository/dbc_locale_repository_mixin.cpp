/*
 * Reads and writes the translated columns of one record, found by ID in the table that the derived
 * repository names. Both loading and storing first check that the field belongs to that table. A
 * load selects the field's columns and lets the codec decode the row. The two stores confirm that
 * the row exists and let the codec build a column map, each in its own order, then end in one
 * shared UPDATE. No state is kept between calls.
 */
#include "repository/dbc_locale_repository_mixin.hpp"

#include <stdexcept>

#include "database/database.hpp"
#include "infrastructure/dbc/dbc_locale_field_codec.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/sql_identifier.hpp"

namespace zelk {

namespace {

constexpr std::string_view kSchemaPrefix = "zelk.";

std::string recordText(const std::string& table, std::int64_t id) { return table + " ID=" + std::to_string(id); }

}  // namespace

// Drops a leading schema, so "zelk.dbc_item_set" gives "dbc_item_set"; a name without that prefix
// comes back unchanged.
std::string DbcLocaleRepositoryMixin::unqualifiedDbcTableName() const {
  const std::string table = dbcLocaleTableName();
  if (table.starts_with(kSchemaPrefix)) return table.substr(kSchemaPrefix.size());
  return table;
}

void DbcLocaleRepositoryMixin::ensureFieldBelongsToTable(const DbcLocaleFieldDefinition& definition) const {
  const std::string table = definition.table.toStdString();
  // A definition may name its table with or without the schema: for the quest info repository both
  // dbc_quest_info and zelk.dbc_quest_info pass.
  if (table == unqualifiedDbcTableName() || table == dbcLocaleTableName()) return;
  throw std::invalid_argument("field " + definition.columnPrefix.toStdString() + " belongs to table " + table +
                              ", which does not match the current repository table " + dbcLocaleTableName());
}

void DbcLocaleRepositoryMixin::ensureRecordExists(std::int64_t id) const {
  const std::string table = dbcLocaleTableName();
  const auto count = Database::instance().quib().table(quoteIdentifier(table)).where(quoteIdentifier("ID"), id).count();
  if (count == 0) throw RecordNotFoundException("DBC record not found, cannot save locale: " + recordText(table, id));
}

std::vector<DbcLocaleFieldValue> DbcLocaleRepositoryMixin::loadDbcLocaleField(
    std::int64_t id, const DbcLocaleFieldDefinition& definition) const {
  ensureFieldBelongsToTable(definition);
  const std::string table = dbcLocaleTableName();
  std::vector<std::string> columns;
  for (const QString& column : definition.columnNames()) columns.push_back(quoteIdentifier(column.toStdString()));
  auto query = Database::instance().quib().table(quoteIdentifier(table));
  query.select(std::move(columns)).where(quoteIdentifier("ID"), id).limit(1);
  const auto rows = query.get();
  if (rows.empty()) throw RecordNotFoundException("DBC record not found: " + recordText(table, id));
  return DbcLocaleFieldCodec::decode(definition, rows.front());
}

void DbcLocaleRepositoryMixin::storeDbcLocaleField(std::int64_t id, const DbcLocaleFieldDefinition& definition,
                                                   const std::vector<DbcLocaleFieldValue>& values,
                                                   WriteContext& write) const {
  ensureFieldBelongsToTable(definition);
  // The row is checked before the values are encoded, so a missing record is reported ahead of
  // malformed values.
  ensureRecordExists(id);
  writeDbcLocaleColumns(id, DbcLocaleFieldCodec::encode(definition, values), write);
}

void DbcLocaleRepositoryMixin::storeDbcLocaleSlots(std::int64_t id, const DbcLocaleFieldDefinition& definition,
                                                   const std::vector<DbcLocaleFieldValue>& values,
                                                   WriteContext& write) const {
  ensureFieldBelongsToTable(definition);
  // Encoding comes before the existence check here, so values the codec rejects fail without a
  // query.
  const quib::ValueMap columns = DbcLocaleFieldCodec::encodeSlots(definition, values);
  ensureRecordExists(id);
  if (!columns.empty()) writeDbcLocaleColumns(id, columns, write);
}

void DbcLocaleRepositoryMixin::writeDbcLocaleColumns(std::int64_t id, const quib::ValueMap& columns,
                                                     WriteContext& write) const {
  quib::ValueMap data;
  // The keys are column names still to be quoted, so the map is rebuilt rather than passed on.
  for (const auto& [column, value] : columns) data.emplace_back(quoteIdentifier(column), value);
  const std::string table = dbcLocaleTableName();
  // The result must count rows found, not rows whose text changed; otherwise saving identical
  // texts would give 0 and be reported as a missing record.
  const auto matched =
      Database::instance().quib().noting(&write).table(quoteIdentifier(table)).where(quoteIdentifier("ID"), id).update(data);
  // Deleted by another client since the check: report it rather than succeed.
  if (matched == 0) throw RecordNotFoundException("DBC record not found, cannot save locale: " + recordText(table, id));
}

}  // namespace zelk
