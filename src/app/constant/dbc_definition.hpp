// The one list of DBC files the application handles: 61 definitions, each
// tying a table of the `zelk` schema (named without the prefix) to the schema
// of one client file. The list and both lookups are built once, on first use,
// and never change; the lookups iterate in list order.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gravik/dbc/schema.hpp"

namespace zelk {

struct DbcDefinition {
  std::string tableName;  // "dbc_" + the schema name in snake case, e.g. dbc_emotes_text_data
  const gravik::DbcSchema& schema;

  // The schema name and ".dbc", in the schema's case (Achievement_Category.dbc).
  std::string fileName() const { return schema.name + ".dbc"; }
};

// A read-only map in the list's order.
class DbcDefinitionMap {
 public:
  using Entry = std::pair<std::string, const DbcDefinition*>;

  // The definition under exactly that key, or nullptr.
  const DbcDefinition* find(std::string_view key) const;
  std::size_t size() const { return entries_.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  explicit DbcDefinitionMap(std::vector<Entry> entries);

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string_view, const DbcDefinition*> index_;
};

const std::vector<DbcDefinition>& dbcDefinitions();
// Keys are lower-cased file names ("achievement_category.dbc"): callers lower-case first.
const DbcDefinitionMap& dbcDefinitionByFileName();
// Keys are the table names as listed ("dbc_spell").
const DbcDefinitionMap& dbcDefinitionByTable();

}  // namespace zelk
