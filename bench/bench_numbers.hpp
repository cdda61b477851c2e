// A table of the numbers 1..count (column `seq`) for the benches' fills: a cross join of digits, which MariaDB
// and MySQL both take (MariaDB's seq_1_to_N tables exist on MariaDB alone).
#pragma once

#include <string>

#include "support/test_database.hpp"

namespace zelk::bench {

// Makes `table` (a qualified, quoted name) anew with 1..count, count at most 1,000,000.
inline void makeNumbers(zelk::test::AdminConnection& admin, const std::string& table, int count) {
  admin.exec("DROP TABLE IF EXISTS " + table);
  admin.exec("CREATE TABLE " + table + " (seq INT PRIMARY KEY)");
  const std::string digits = "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL "
                             "SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 "
                             "UNION ALL SELECT 9)";
  std::string from;
  for (const char* alias : {"a", "b", "c", "d", "e", "f"}) from += (from.empty() ? "" : ", ") + digits + " " + alias;
  admin.exec("INSERT INTO " + table +
             " SELECT 1 + a.d + 10 * b.d + 100 * c.d + 1000 * d.d + 10000 * e.d + 100000 * f.d AS seq FROM " + from +
             " WHERE a.d + 10 * b.d + 100 * c.d + 1000 * d.d + 10000 * e.d + 100000 * f.d < " + std::to_string(count));
}

}  // namespace zelk::bench
