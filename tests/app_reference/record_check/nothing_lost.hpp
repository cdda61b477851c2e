// "Nothing is lost": every fixture row of a table read through its record and
// written back unchanged leaves CHECKSUM TABLE as it was (catches TINYINT,
// FLOAT, NULL, unsigned BIGINT and text coercions).
//   expectUnchangedUpdateKeepsTable<CreatureTemplateEntity>(scratch, "creature_template",
//       [&](const CreatureTemplateEntity& e) { repo.updateCreatureTemplate(e.entry, e); });
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "database/database.hpp"
#include "repository/sql_identifier.hpp"
#include "support/test_database.hpp"

namespace zelk::test {

inline std::string tableChecksum(ScratchDatabase& scratch, const std::string& table) {
  const auto rows = scratch.admin().query("CHECKSUM TABLE `" + scratch.name() + "`.`" + table + "`");
  return rows.empty() || rows[0].size() < 2 ? std::string() : rows[0][1].value_or("NULL");
}

// The scratch database must be the connected one; update writes one record back.
template <class Entity>
void expectUnchangedUpdateKeepsTable(ScratchDatabase& scratch, const std::string& table,
                                     const std::function<void(const Entity&)>& update) {
  const std::string before = tableChecksum(scratch, table);
  const auto rows = Database::instance().quib().table(quoteIdentifier(table)).get();
  ASSERT_FALSE(rows.empty()) << table << " has no fixture rows";
  for (const auto& row : rows) update(Entity::fromJson(row));
  EXPECT_EQ(tableChecksum(scratch, table), before) << table << " changed by an unchanged update";
}

}  // namespace zelk::test
