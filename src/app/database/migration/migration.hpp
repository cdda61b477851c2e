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

// The seven migrations in the order they apply.
std::vector<std::unique_ptr<Migration>> allMigrations();

// An identifier between backticks, inner backticks doubled.
std::string quoteIdentifier(const std::string& name);
// A string literal between single quotes, quotes and backslashes escaped.
std::string quoteString(const std::string& text);

}  // namespace zelk
