// One numbered change of the zelk schema; applied once per server and recorded
// by name in zelk.migrations. Synchronous; runs on the bootstrap's worker thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quib/query_builder/quib.hpp"

namespace zelk {

class Migration {
 public:
  virtual ~Migration() = default;
  virtual std::string name() const = 0;
  virtual void migrate(const quib::Quib& quib) const = 0;
};

// The migrations in the order they apply.
std::vector<std::unique_ptr<Migration>> allMigrations();

// One column of a DBC mirror table that holds an unsigned DBC field.
struct UnsignedDbcColumn {
  std::string table;   // in the zelk schema, e.g. dbc_spell
  std::string column;
  bool wide = false;   // a 64-bit field
};

// Makes each existing column unsigned (int unsigned, bigint unsigned), keeping
// its values (negative ones read as the unsigned numbers they stand for),
// NOT NULL, default and comment. Missing tables and columns are skipped.
void makeDbcColumnsUnsigned(const quib::Quib& quib, const std::vector<UnsignedDbcColumn>& columns);

// An identifier between backticks, inner backticks doubled.
std::string quoteIdentifier(const std::string& name);
// A string literal between single quotes, quotes and backslashes escaped.
std::string quoteString(const std::string& text);

}  // namespace zelk
