/*
 * Chooses at run time between a driver's exact read and its plain select, and tells the Quib's
 * listener of the query first.
 */
#include "quib/exact_select.hpp"

#include "quib/query_builder/quib.hpp"

namespace quib {

std::vector<QuibResult> selectExactOn(DatabaseDriver& driver, const std::string& sql,
                                      const std::vector<Value>& bindings) {
  // The pointer form of dynamic_cast gives null for a driver without ExactSelect, which then falls
  // through to select.
  if (auto* exact = dynamic_cast<ExactSelect*>(&driver)) return exact->selectExact(sql, bindings);
  return driver.select(sql, bindings);
}

std::vector<QuibResult> selectExact(const Quib& quib, const std::string& sql, const std::vector<Value>& bindings) {
  // Reported before the read, so a query that fails has been seen by the listener too.
  if (const auto& listener = quib.listener()) listener(QuibQuery{QuibQuery::Kind::Select, sql, bindings});
  return selectExactOn(*quib.driver(), sql, bindings);
}

}  // namespace quib
