/*
 * Writes each statement clause by clause and collects its bound values in the same pass. MySQL
 * matches ? placeholders by position, so a value must be pushed in the order in which its ?
 * appears; the helpers that can write a ? therefore append to a bindings vector handed to them.
 * Condition lists go through compileJoined, which calls back for each entry. The WHERE and join
 * callbacks handle their own kinds and pass the others to compileCommon, and nested groups recurse
 * through compileWheres.
 */
#include "quib/grammar/mysql_grammar.hpp"

namespace quib {
namespace {

void append(std::vector<Value>& to, const std::vector<Value>& from) { to.insert(to.end(), from.begin(), from.end()); }

std::string join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += separator;
    out += parts[i];
  }
  return out;
}

// 3 gives "?, ?, ?" and 0 gives an empty string.
std::string placeholders(std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += i ? ", ?" : "?";
  return out;
}

// The kinds that WHERE lists and join-condition lists share. Returns false for
// a kind it does not know, writing nothing.
bool compileCommon(const Condition& c, std::string& out, std::vector<Value>& bindings) {
  switch (c.type) {
    case ConditionType::Column:
      out += c.first + " " + c.comparator + " " + c.second;
      return true;
    case ConditionType::Null:
      out += c.column + (c.negate ? " is not null" : " is null");
      return true;
    case ConditionType::In:
      // MySQL rejects "in ()", so an empty list becomes a constant: nothing is in an empty list,
      // and everything is outside it. Neither the column nor a binding is written then.
      if (c.values.empty()) {
        out += c.negate ? "1 = 1" : "1 = 0";
      } else {
        out += c.column + (c.negate ? " not in (" : " in (") + placeholders(c.values.size()) + ")";
        append(bindings, c.values);
      }
      return true;
    case ConditionType::Between:
      // Two placeholders are written, so c.values has to hold exactly two values, the lower bound
      // first.
      out += c.column + (c.negate ? " not between" : " between") + " ? and ?";
      append(bindings, c.values);
      return true;
    // Both bounds are column names copied into the text, so nothing is bound.
    case ConditionType::BetweenColumns:
      out += c.column + (c.negate ? " not between " : " between ") + c.betweenColumns.first + " and " +
             c.betweenColumns.second;
      return true;
    case ConditionType::Raw:
      // The parentheses keep an "or" inside the fragment from regrouping with its neighbours: "a =
      // 1 or b = 2" followed by "and c = 3" would otherwise read as a = 1 or (b = 2 and c = 3).
      out += "(" + c.sql + ")";
      append(bindings, c.bindings);
      return true;
    case ConditionType::Exists:
      out += std::string(c.negate ? "not exists" : "exists") + " (" + c.sql + ")";
      append(bindings, c.bindings);
      return true;
    default:
      return false;
  }
}

// Writes a list whose entries are joined by their own boolean word; an entry
// that writes nothing takes no joining word either.
template <class Entry, class WriteOne>
std::string compileJoined(const std::vector<Entry>& entries, std::vector<Value>& bindings, WriteOne writeOne) {
  std::string out;
  bool first = true;
  for (const Entry& e : entries) {
    // Each entry writes into buffers of its own, so one that is refused leaves neither text nor
    // bindings behind and the placeholders still match their values.
    std::string piece;
    std::vector<Value> pieceBindings;
    if (!writeOne(e, piece, pieceBindings)) continue;
    // The first entry written loses its joining word, so an "or" there has no effect: {or, a = ?}
    // and {and, b = ?} give "a = ? and b = ?".
    if (!first) out += " " + e.boolean + " ";
    out += piece;
    append(bindings, pieceBindings);
    first = false;
  }
  return out;
}

// The one value is bound once per column. Columns a and b with comparator "like" and separator "
// or " give "a like ? or b like ?" and two equal bindings.
std::string perColumn(const Condition& c, const std::string& separator, std::vector<Value>& bindings) {
  std::vector<std::string> parts;
  parts.reserve(c.columns.size());
  for (const auto& column : c.columns) {
    parts.push_back(column + " " + c.comparator + " ?");
    bindings.push_back(c.value);
  }
  return join(parts, separator);
}

}  // namespace

const MysqlGrammar& MysqlGrammar::shared() {
  // A function-local static is initialised once, even when several threads make the first call
  // together.
  static const MysqlGrammar grammar;
  return grammar;
}

// The clauses follow the order MySQL's syntax demands, and that is also the order of the bindings:
// joins, wheres, havings, orders, limit, offset. Moving one clause means moving its bindings with
// it.
CompiledQuery MysqlGrammar::compileSelect(const SelectParts& p) const {
  CompiledQuery q;
  q.sql = "select " + compileColumns(p.columns) + " from " + p.table;
  if (!p.joins.empty()) q.sql += compileJoins(p.joins, q.bindings);
  if (!p.wheres.empty()) q.sql += " where " + compileWheres(p.wheres, q.bindings);
  if (!p.groups.empty()) q.sql += compileGroups(p.groups);
  if (!p.havings.empty()) q.sql += " having " + compileHavings(p.havings, q.bindings);
  if (!p.orders.empty()) q.sql += compileOrders(p.orders, q.bindings);
  if (p.limit) {
    q.sql += " limit ?";
    q.bindings.emplace_back(*p.limit);
  }
  if (p.offset) {
    q.sql += " offset ?";
    q.bindings.emplace_back(*p.offset);
  }
  for (LockType lock : p.locks) {
    switch (lock) {
      case LockType::ForUpdate:
        q.sql += " for update";
        break;
      case LockType::ForShare:
        q.sql += " lock in share mode";
        break;
    }
  }
  return q;
}

// Later rows are matched to the first row's columns by name, so their key order does not matter,
// but the first row has to name every column that a later row wants written. Rows {a: 1, b: 2} and
// {b: 3} give "(a, b) values (?, ?), (?, ?)", bound as 1, 2, an empty Value and 3.
CompiledQuery MysqlGrammar::compileInsert(const std::vector<ValueMap>& rows, const std::string& table) const {
  CompiledQuery q;
  std::vector<std::string> columns;
  if (!rows.empty()) {
    for (const auto& entry : rows.front()) columns.push_back(entry.first);
  }
  q.sql = "insert into " + table + " (" + join(columns, ", ") + ") values ";
  const std::string group = "(" + placeholders(columns.size()) + ")";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r) q.sql += ", ";
    q.sql += group;
    for (const auto& column : columns) {
      const Value* found = nullptr;
      for (const auto& entry : rows[r]) {
        if (entry.first == column) {
          found = &entry.second;
          break;
        }
      }
      // A binding is pushed even for a column the row lacks; skipping it would shift all later
      // values by one placeholder.
      q.bindings.push_back(found ? *found : Value{});
    }
  }
  return q;
}

CompiledQuery MysqlGrammar::compileUpdate(const ValueMap& data, const std::string& table,
                                          const std::vector<Condition>& wheres) const {
  CompiledQuery q;
  std::vector<std::string> sets;
  sets.reserve(data.size());
  // The SET values are bound before compileWheres adds its own, because "set" stands before
  // "where" in the text.
  for (const auto& [column, value] : data) {
    sets.push_back(column + " = ?");
    q.bindings.push_back(value);
  }
  q.sql = "update " + table + " set " + join(sets, ", ");
  if (!wheres.empty()) q.sql += " where " + compileWheres(wheres, q.bindings);
  return q;
}

CompiledQuery MysqlGrammar::compileDelete(const std::string& table, const std::vector<Condition>& wheres) const {
  CompiledQuery q;
  q.sql = "delete from " + table;
  // With no conditions the statement covers the whole table. The grammar lets that through;
  // QueryBuilder::delete_ and update do the refusing.
  if (!wheres.empty()) q.sql += " where " + compileWheres(wheres, q.bindings);
  return q;
}

std::string MysqlGrammar::compileColumns(const std::vector<std::string>& columns) {
  if (columns.empty() || (columns.size() == 1 && columns.front() == "*")) return "*";
  return join(columns, ", ");
}

std::string MysqlGrammar::compileJoins(const std::vector<Join>& joins, std::vector<Value>& bindings) {
  std::string out;
  for (const Join& j : joins) {
    switch (j.type) {
      case JoinType::Left:
        out += " left join ";
        break;
      case JoinType::Right:
        out += " right join ";
        break;
      case JoinType::Cross:
        out += " cross join ";
        break;
      case JoinType::Inner:
        out += " join ";
        break;
    }
    out += j.table;
    // A join without conditions, such as a cross join, gets no "on". Values bound here come before
    // those of the WHERE, since compileSelect calls this first.
    if (!j.conditions.empty()) out += " on " + compileJoinConditions(j.conditions, bindings);
  }
  return out;
}

std::string MysqlGrammar::compileJoinConditions(const std::vector<Condition>& conditions,
                                                std::vector<Value>& bindings) {
  return compileJoined(conditions, bindings, [](const Condition& c, std::string& out, std::vector<Value>& b) {
    switch (c.type) {
      case ConditionType::On:
        // Both sides are column names, so unlike Where below this binds nothing.
        out += c.first + " " + c.comparator + " " + c.second;
        return true;
      case ConditionType::Where:
        out += c.column + " " + c.comparator + " ?";
        b.push_back(c.value);
        return true;
      default:
        // Kinds that belong to WHERE lists alone, such as Basic or Nested, come back false from
        // here, and compileJoined then leaves the entry out.
        return compileCommon(c, out, b);
    }
  });
}

std::string MysqlGrammar::compileWheres(const std::vector<Condition>& conditions, std::vector<Value>& bindings) {
  return compileJoined(conditions, bindings, [](const Condition& c, std::string& out, std::vector<Value>& b) {
    switch (c.type) {
      case ConditionType::Basic:
        out += c.column + " " + c.comparator + " ?";
        b.push_back(c.value);
        return true;
      case ConditionType::All:
        // The parentheses make the whole column list one operand. After "x = ?", an Any over a and
        // b reads "x = ? and (a like ? or b like ?)".
        out += "(" + perColumn(c, " and ", b) + ")";
        return true;
      case ConditionType::Any:
        out += "(" + perColumn(c, " or ", b) + ")";
        return true;
      case ConditionType::None:
        // Holds when no column matches, hence the "or" inside the negation.
        out += "not (" + perColumn(c, " or ", b) + ")";
        return true;
      case ConditionType::Nested:
        // The recursion starts a new list, so the first inner condition drops its joining word
        // while the group's own word ties it to what stands before: "x = ? and (y = ? or z = ?)".
        out += "(" + compileWheres(c.conditions, b) + ")";
        return true;
      case ConditionType::Date:
        // Type "year" on column created gives "year(created) = ?".
        out += dateExpression(c.dateType, c.column) + " = ?";
        b.push_back(c.value);
        return true;
      default:
        return compileCommon(c, out, b);
    }
  });
}

std::string MysqlGrammar::dateExpression(const std::string& dateType, const std::string& column) {
  // date, time, day, month and year are MySQL functions of the same name; any
  // other type is taken as the function name itself.
  return dateType + "(" + column + ")";
}

std::string MysqlGrammar::compileGroups(const std::vector<std::string>& groups) {
  return " group by " + join(groups, ", ");
}

std::string MysqlGrammar::compileHavings(const std::vector<Having>& havings, std::vector<Value>& bindings) {
  return compileJoined(havings, bindings, [](const Having& h, std::string& out, std::vector<Value>& b) {
    if (h.raw) {
      out += "(" + h.sql + ")";
      append(b, h.bindings);
    } else {
      out += h.column + " " + h.comparator + " ?";
      b.push_back(h.value);
    }
    // There is no kind to refuse here, so every entry is written.
    return true;
  });
}

std::string MysqlGrammar::compileOrders(const std::vector<Order>& orders, std::vector<Value>& bindings) {
  std::vector<std::string> parts;
  parts.reserve(orders.size());
  for (const Order& o : orders) {
    if (o.raw) {
      parts.push_back(o.sql);
      append(bindings, o.bindings);
    } else {
      // The direction goes into the text as it is; QueryBuilder::orderBy is what limits it to
      // "asc" and "desc".
      parts.push_back(o.column + " " + o.direction);
    }
  }
  return " order by " + join(parts, ", ");
}

}  // namespace quib
