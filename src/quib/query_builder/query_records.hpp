// The plain records a QueryBuilder collects and the grammar reads: conditions,
// joins, orders, havings, unions and locks. Identifiers and raw fragments are
// kept exactly as the caller wrote them; values only ever become bindings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "quib/value.hpp"

namespace quib {

// A bound value taken from any C++ value that toValue() knows, so builder calls
// read naturally: where("entry", 7), where("name", text), where("flags", 3u).
class Param {
 public:
  template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Param>)
  Param(const T& value) : value_(toValue(value)) {}  // NOLINT(google-explicit-constructor)

  const Value& value() const& { return value_; }
  Value value() && { return std::move(value_); }

 private:
  Value value_;
};

// One kind list for both WHERE conditions and join conditions; each compiler
// writes the kinds it knows and nothing for the others.
enum class ConditionType {
  Basic,           // column comparator ?            (where)
  On,              // first comparator second        (join)
  Where,           // column comparator ?            (join)
  Column,          // first comparator second
  In,              // column [not] in (?, ...)
  Null,            // column is [not] null
  Between,         // column [not] between ? and ?
  BetweenColumns,  // column [not] between a and b
  All,             // (c1 cmp ? and c2 cmp ? ...)    (where)
  Any,             // (c1 cmp ? or c2 cmp ? ...)     (where)
  None,            // not (c1 cmp ? or ...)          (where)
  Nested,          // (conditions)                   (where)
  Raw,             // (sql)
  Exists,          // [not] exists (sql)
  Date,            // dateType(column) = ?           (where)
};

struct Condition {
  ConditionType type = ConditionType::Basic;
  std::string boolean = "and";  // joins this condition to the one before it
  std::string column;
  std::string comparator = "=";
  Value value;
  std::vector<Value> values;        // In, Between
  bool negate = false;              // the "not" of In, Null, Between, BetweenColumns, Exists
  std::vector<std::string> columns; // All, Any, None
  std::string first;                // On (left), Column
  std::string second;               // On (right), Column
  std::pair<std::string, std::string> betweenColumns;
  std::string sql;                  // Raw, Exists
  std::vector<Value> bindings;      // Raw, Exists
  std::vector<Condition> conditions;  // Nested
  std::string dateType;             // Date: "date", "time", "day", "month", "year" or a function name
};

enum class JoinType { Inner, Left, Right, Cross };

struct Join {
  JoinType type = JoinType::Inner;
  std::string table;
  std::vector<Condition> conditions;
};

struct Order {
  std::string column;
  std::string direction = "asc";
  bool raw = false;  // raw orders write sql and bind bindings instead
  std::string sql;
  std::vector<Value> bindings;
};

struct Having {
  std::string column;
  std::string comparator = "=";
  Value value;
  std::string boolean = "and";
  bool raw = false;
  std::string sql;
  std::vector<Value> bindings;
};

struct Union {
  bool all = false;
  std::string sql;
  std::vector<Value> bindings;
};

enum class LockType { ForUpdate, ForShare };

// SQL text with ? placeholders and the values bound to them, in placeholder order.
struct CompiledQuery {
  std::string sql;
  std::vector<Value> bindings;
};

}  // namespace quib
