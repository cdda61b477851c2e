/*
 * Gathers the parts of one query through chained calls and compiles them when a call such as get,
 * count or update runs. The clause methods append to member lists or set a value and return the
 * builder; the running methods are const, pass the parts to the shared grammar and send text and
 * bindings through the Quib. Reads skip the server when an empty IN list rules out a match. Writes
 * go out with a WriteTarget whose callback builds a read-back query, by which the write's effect
 * can be looked up afterwards.
 */
#include "quib/query_builder/query_builder.hpp"

#include <charconv>
#include <optional>
#include <utility>

#include "quib/argument_error.hpp"
#include "quib/exact_select.hpp"
#include "quib/quib_exception.hpp"

namespace quib {
namespace {

Condition basic(std::string column, Value value, std::string comparator, std::string boolean) {
  Condition c;
  c.type = ConditionType::Basic;
  c.column = std::move(column);
  c.value = std::move(value);
  c.comparator = std::move(comparator);
  c.boolean = std::move(boolean);
  return c;
}

Condition in(std::string column, std::vector<Value> values, bool negate) {
  Condition c;
  c.type = ConditionType::In;
  c.column = std::move(column);
  c.values = std::move(values);
  c.negate = negate;
  return c;
}

// An empty, not negated IN that every reading of the conditions needs: then the
// query can match nothing. Any "or" after the first condition could still
// match, so it answers no at once.
bool checkEmptyWhereIn(const std::vector<Condition>& conditions) {
  bool found = false;
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    const Condition& c = conditions[i];
    // The first entry's word is ignored because the grammar never writes it. "a in () and b = 1"
    // answers yes, "a in () or b = 1" answers no.
    if (i > 0 && c.boolean == "or") return false;
    if (c.type == ConditionType::In && !c.negate && c.values.empty()) found = true;
    // A group that can match nothing empties the whole "and" chain it stands in.
    if (c.type == ConditionType::Nested && checkEmptyWhereIn(c.conditions)) found = true;
  }
  return found;
}

// Takes the count as a signed or unsigned integer or as text. No row, no "aggregate" column or
// another type gives 0.
std::int64_t aggregateOf(const std::vector<QuibResult>& rows) {
  if (rows.empty()) return 0;
  const Value* v = rows.front().find("aggregate");
  if (!v) return 0;
  if (const auto* i = std::get_if<std::int64_t>(v)) return *i;
  if (const auto* u = std::get_if<std::uint64_t>(v)) return static_cast<std::int64_t>(*u);
  if (const auto* s = std::get_if<std::string>(v)) {
    std::int64_t out = 0;
    const char* begin = s->data();
    const char* end = begin + s->size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    // from_chars stops at the first character it cannot use, so reaching the end is checked too:
    // "12" gives 12, while "12x" and a number beyond 64 bits give 0.
    return ec == std::errc() && ptr == end ? out : 0;
  }
  return 0;
}

}  // namespace

QueryBuilder::QueryBuilder(Quib quib, std::string table)
    : quib_(std::move(quib)), grammar_(&MysqlGrammar::shared()), table_(std::move(table)) {}

QueryBuilder& QueryBuilder::select(std::vector<std::string> columns) {
  // Replaces an earlier selection instead of adding to it; an empty list means all columns.
  columns_ = columns.empty() ? std::vector<std::string>{"*"} : std::move(columns);
  return *this;
}

QueryBuilder& QueryBuilder::where(std::string column, Param value, std::string comparator) {
  wheres_.push_back(basic(std::move(column), std::move(value).value(), std::move(comparator), "and"));
  return *this;
}

QueryBuilder& QueryBuilder::orWhere(std::string column, Param value, std::string comparator) {
  wheres_.push_back(basic(std::move(column), std::move(value).value(), std::move(comparator), "or"));
  return *this;
}

QueryBuilder& QueryBuilder::whereIn(std::string column, std::vector<Value> values) {
  wheres_.push_back(in(std::move(column), std::move(values), false));
  return *this;
}

QueryBuilder& QueryBuilder::whereNotIn(std::string column, std::vector<Value> values) {
  wheres_.push_back(in(std::move(column), std::move(values), true));
  return *this;
}

QueryBuilder& QueryBuilder::whereNull(std::string column) {
  Condition c;
  c.type = ConditionType::Null;
  c.column = std::move(column);
  wheres_.push_back(std::move(c));
  return *this;
}

QueryBuilder& QueryBuilder::whereNotNull(std::string column) {
  Condition c;
  c.type = ConditionType::Null;
  c.column = std::move(column);
  c.negate = true;
  wheres_.push_back(std::move(c));
  return *this;
}

// One value is compared with each column, written as "(a like ? or b like ?)". It is bound as
// given, so any % wildcard has to be in it already.
QueryBuilder& QueryBuilder::whereAny(std::vector<std::string> columns, Param value) {
  Condition c;
  c.type = ConditionType::Any;
  c.columns = std::move(columns);
  c.comparator = "like";
  c.value = std::move(value).value();
  wheres_.push_back(std::move(c));
  return *this;
}

// The fragment needs as many ? as there are bindings, in the same order; a surplus or a gap would
// shift the values of every later clause.
QueryBuilder& QueryBuilder::whereRaw(std::string sql, std::vector<Value> bindings) {
  Condition c;
  c.type = ConditionType::Raw;
  c.sql = std::move(sql);
  c.bindings = std::move(bindings);
  wheres_.push_back(std::move(c));
  return *this;
}

QueryBuilder& QueryBuilder::whereNested(const std::function<void(QueryBuilder&)>& callback) {
  // The callback fills a fresh builder, of which only the conditions are taken. Joins, orders or
  // limits set on it have no effect on this query.
  QueryBuilder nested(quib_, table_);
  callback(nested);
  // An empty group would write "()", which no server accepts.
  if (nested.wheres_.empty()) return *this;
  Condition c;
  c.type = ConditionType::Nested;
  c.conditions = std::move(nested.wheres_);
  wheres_.push_back(std::move(c));
  return *this;
}

QueryBuilder& QueryBuilder::leftJoin(std::string table, const std::function<void(JoinClause&)>& callback) {
  JoinClause clause;
  callback(clause);
  Join j;
  j.type = JoinType::Left;
  j.table = std::move(table);
  // conditions() throws for an empty clause, and as this runs before push_back, joins_ is then
  // unchanged.
  j.conditions = clause.conditions();
  joins_.push_back(std::move(j));
  return *this;
}

QueryBuilder& QueryBuilder::orderBy(std::string column, std::string direction) {
  // The direction ends up in the SQL as plain text, not as a binding, so only these two spellings
  // pass; "ASC" is refused.
  if (direction != "asc" && direction != "desc") throw ArgumentError("direction", "must be 'asc' or 'desc'");
  Order o;
  o.column = std::move(column);
  o.direction = std::move(direction);
  orders_.push_back(std::move(o));
  return *this;
}

QueryBuilder& QueryBuilder::orderByRaw(std::string sql, std::vector<Value> bindings) {
  Order o;
  o.raw = true;
  o.sql = std::move(sql);
  o.bindings = std::move(bindings);
  orders_.push_back(std::move(o));
  return *this;
}

QueryBuilder& QueryBuilder::groupBy(std::string column) {
  groups_.push_back(std::move(column));
  return *this;
}

QueryBuilder& QueryBuilder::having(std::string column, Param value, std::string comparator) {
  Having h;
  h.column = std::move(column);
  h.value = std::move(value).value();
  h.comparator = std::move(comparator);
  havings_.push_back(std::move(h));
  return *this;
}

QueryBuilder& QueryBuilder::havingRaw(std::string sql, std::vector<Value> bindings) {
  Having h;
  h.raw = true;
  h.sql = std::move(sql);
  h.bindings = std::move(bindings);
  havings_.push_back(std::move(h));
  return *this;
}

QueryBuilder& QueryBuilder::unionRaw(std::string sql, std::vector<Value> bindings, bool all) {
  // The sql is a complete select of its own; compileWithUnions puts the "union" or "union all" in
  // front of it.
  unions_.push_back(Union{all, std::move(sql), std::move(bindings)});
  return *this;
}

QueryBuilder& QueryBuilder::lockForUpdate() {
  locks_.push_back(LockType::ForUpdate);
  return *this;
}

QueryBuilder& QueryBuilder::sharedLock() {
  locks_.push_back(LockType::ForShare);
  return *this;
}

QueryBuilder& QueryBuilder::limit(std::int64_t n) {
  // Holds a single value, so the last call wins.
  limit_ = n;
  return *this;
}

QueryBuilder& QueryBuilder::offset(std::int64_t n) {
  offset_ = n;
  return *this;
}

bool QueryBuilder::hasEmptyWhereIn() const { return checkEmptyWhereIn(wheres_); }

// The parts that get and count have in common. Groups, havings, orders, limits and locks are added
// by the caller that wants them.
SelectParts QueryBuilder::baseParts() const {
  SelectParts p;
  p.table = table_;
  p.columns = columns_;
  p.joins = joins_;
  p.wheres = wheres_;
  return p;
}

CompiledQuery QueryBuilder::compileGet(std::optional<std::int64_t> trailingLimit) const {
  SelectParts p = baseParts();
  p.groups = groups_;
  p.havings = havings_;
  p.locks = locks_;
  if (unions_.empty()) {
    p.orders = orders_;
    // The limit passed in wins over the stored one: after limit(50), first() still sends 1.
    p.limit = trailingLimit ? trailingLimit : limit_;
    p.offset = offset_;
    return grammar_->compileSelect(p);
  }
  // Orders, limit and offset are held back from the first select, because they belong to the
  // combined result and must follow the last union.
  return compileWithUnions(grammar_->compileSelect(p), trailingLimit);
}

CompiledQuery QueryBuilder::compileWithUnions(CompiledQuery q, std::optional<std::int64_t> trailingLimit) const {
  if (unions_.empty()) return q;
  for (const Union& u : unions_) {
    q.sql += u.all ? " union all " : " union ";
    q.sql += u.sql;
    // Bindings are added in step with the text: those of the first select, then each union's, then
    // orders, limit and offset.
    q.bindings.insert(q.bindings.end(), u.bindings.begin(), u.bindings.end());
  }
  if (!orders_.empty()) {
    q.sql += " order by ";
    for (std::size_t i = 0; i < orders_.size(); ++i) {
      const Order& o = orders_[i];
      if (i) q.sql += ", ";
      if (o.raw) {
        q.sql += o.sql;
        q.bindings.insert(q.bindings.end(), o.bindings.begin(), o.bindings.end());
      } else {
        q.sql += o.column + " " + o.direction;
      }
    }
  }
  if (std::optional<std::int64_t> n = trailingLimit ? trailingLimit : limit_) {
    q.sql += " limit ?";
    q.bindings.emplace_back(*n);
  }
  if (offset_) {
    q.sql += " offset ?";
    q.bindings.emplace_back(*offset_);
  }
  return q;
}

CompiledQuery QueryBuilder::toSelect() const { return compileGet(std::nullopt); }

// Rows the builder reads are read exactly, so what a caller writes back of them is what was stored.
std::vector<QuibResult> QueryBuilder::get() const {
  // No row can match, so neither the server nor the listener hears of the query.
  if (hasEmptyWhereIn()) return {};
  CompiledQuery q = compileGet(std::nullopt);
  return selectExact(quib_, q.sql, q.bindings);
}

QuibResult QueryBuilder::first() const {
  if (hasEmptyWhereIn()) throw QuibException("No record found");
  // One row is enough. A stored offset still applies, so offset(2) yields the third row.
  CompiledQuery q = compileGet(1);
  std::vector<QuibResult> rows = selectExact(quib_, q.sql, q.bindings);
  if (rows.empty()) throw QuibException("No record found");
  // An element of a vector is not moved on return by itself; std::move spares a copy of the row,
  // and rows is discarded anyway.
  return std::move(rows.front());
}

std::vector<Value> QueryBuilder::pluck(const std::string& column) const {
  if (hasEmptyWhereIn()) return {};
  // The column list is swapped on a copy, which leaves this builder as it was. With unions it
  // stays, since every select of a union must have the same number of columns.
  QueryBuilder single = *this;
  if (unions_.empty()) single.columns_ = {column};
  CompiledQuery q = single.compileGet(std::nullopt);
  std::vector<Value> out;
  for (const QuibResult& row : selectExact(quib_, q.sql, q.bindings)) {
    // The server labels "ct.entry" as "entry": with the single selected column
    // the value is the row's only one, whatever its label.
    if (unions_.empty() && row.size() == 1) {
      out.push_back(row.values().front());
    } else {
      // Here the value is looked up by name, so column has to be the label the server gives it.
      out.push_back(row[column]);
    }
  }
  return out;
}

std::int64_t QueryBuilder::count() const {
  if (hasEmptyWhereIn()) return 0;
  CompiledQuery q;
  if (!unions_.empty()) {
    q = compileWithUnions(grammar_->compileSelect(baseParts()), std::nullopt);
    // MySQL demands an alias for a derived table, hence quib_sub.
    q.sql = "SELECT COUNT(*) as aggregate FROM (" + q.sql + ") as quib_sub";
  } else if (!groups_.empty()) {
    SelectParts p = baseParts();
    // With group by, COUNT(*) would give one number per group, so the groups become rows of a
    // subquery that are counted: 7 rows in 3 groups give 3. Selecting just 1 avoids duplicate
    // column names, which MySQL refuses in a derived table.
    p.columns = {"1"};
    p.groups = groups_;
    p.havings = havings_;
    q = grammar_->compileSelect(p);
    q.sql = "SELECT COUNT(*) as aggregate FROM (" + q.sql + ") as quib_sub";
  } else {
    // Orders, limit and offset are left out, so with 95 matching rows and limit(10) the answer is
    // 95.
    SelectParts p = baseParts();
    p.columns = {"COUNT(*) as aggregate"};
    p.havings = havings_;
    q = grammar_->compileSelect(p);
  }
  // The plain select will do, as a count has no FLOAT digits to lose.
  return aggregateOf(quib_.select(q.sql, q.bindings));
}

void QueryBuilder::insert(const std::vector<ValueMap>& rows) const {
  if (rows.empty()) throw QuibException("Cannot insert an empty list of data");
  CompiledQuery q = grammar_->compileInsert(rows, table_);
  // The lambda holds rows and this builder by reference, so it may only be called while insert is
  // still running. The same holds for the lambdas in update and delete_.
  quib_.statement(q.sql, q.bindings, WriteTarget{table_, [&] { return insertReadBack(rows); }});
}

// Every row inserted shows as a row equal in each column it was given.
ReadBack QueryBuilder::insertReadBack(const std::vector<ValueMap>& rows) const {
  // Rows {a: 1, b: 2} and {a: 3, b: 4} give "(a <=> ? and b <=> ?) or (a <=> ? and b <=> ?)",
  // bound as 1, 2, 3, 4, with a count of at least 2 expected.
  ReadBack target;
  std::string any;
  for (const ValueMap& row : rows) {
    std::string all;
    for (const auto& [column, value] : row) {
      // <=> is MySQL's equality that also holds between two nulls; with = a row holding a null
      // would never be found.
      all += (all.empty() ? "" : " and ") + column + " <=> ?";
      target.bindings.push_back(value);
    }
    any += (any.empty() ? "(" : " or (") + all + ")";
  }
  // Equal rows count once each, so the count must reach the rows given.
  target.sql = "select count(*) >= " + std::to_string(rows.size()) + " as n from " + table_ + " where " + any;
  return target;
}

std::int64_t QueryBuilder::update(const ValueMap& data, bool allowWithoutWhere) const {
  if (data.empty()) throw QuibException("Cannot update with an empty data map");
  // A missing WHERE has to be allowed explicitly, and the check runs before anything is compiled
  // or sent.
  if (wheres_.empty() && !allowWithoutWhere) {
    throw QuibException(
        "Calling update() without WHERE clause will update all records. Use update(data, allowWithoutWhere: "
        "true) if this is intentional.");
  }
  CompiledQuery q = grammar_->compileUpdate(data, table_, wheres_);
  return quib_.affectingStatement(q.sql, q.bindings, WriteTarget{table_, [&] { return updateReadBack(data); }});
}

std::int64_t QueryBuilder::delete_(bool allowWithoutWhere) const {
  if (wheres_.empty() && !allowWithoutWhere) {
    throw QuibException(
        "Calling delete() without WHERE clause will delete all records. Use delete(allowWithoutWhere: true) if "
        "this is intentional.");
  }
  CompiledQuery q = grammar_->compileDelete(table_, wheres_);
  return quib_.affectingStatement(q.sql, q.bindings, WriteTarget{table_, [&] { return deleteReadBack(); }});
}

namespace {

// A column as a statement names it, without its quotes.
std::string bareColumn(const std::string& column) {
  const TableName name = tableNameOf(column);
  return name.name;
}

// The equalities a write's WHERE is made of, as column -> value; none when it
// holds anything else, whose effect a read cannot reproduce.
std::optional<std::vector<std::pair<std::string, Value>>> equalities(const std::vector<Condition>& wheres) {
  // An empty list means there were no conditions, nullopt that one could not be expressed; both
  // callers treat the two alike.
  std::vector<std::pair<std::string, Value>> out;
  for (const Condition& c : wheres) {
    // This applies to the first condition as well, although the grammar would not write its word.
    if (c.boolean != "and") return std::nullopt;
    if (c.type == ConditionType::Basic && c.comparator == "=") {
      out.emplace_back(c.column, c.value);
    } else if (c.type == ConditionType::Null && !c.negate) {
      // "is null" becomes an empty Value, which the <=> of the read-back can compare.
      out.emplace_back(c.column, Value{});
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace

// The row the update wrote: its WHERE with the columns it set at their new
// values, and every set column at its new value.
ReadBack QueryBuilder::updateReadBack(const ValueMap& data) const {
  ReadBack target;
  const auto where = equalities(wheres_);
  // Without usable equalities the ReadBack goes back with no query in it.
  if (!where || where->empty()) return target;
  std::string all;
  const auto add = [&](const std::string& column, const Value& value) {
    all += (all.empty() ? "" : " and ") + column + " <=> ?";
    target.bindings.push_back(value);
  };
  for (const auto& [column, value] : *where) {
    const Value* set = nullptr;
    for (const auto& entry : data) {
      // Names are compared bare, so a quoted column in the WHERE is still recognised as one that
      // data sets.
      if (bareColumn(entry.first) == bareColumn(column)) set = &entry.second;
    }
    // A column the update sets no longer has its old value, so its WHERE equality is dropped.
    // Setting state to 2 where id = 5 and state = 1 reads back "id <=> ? and state <=> ?" with 5
    // and 2.
    if (!set) add(column, value);
  }
  for (const auto& [column, value] : data) add(column, value);
  target.sql = "select count(*) as n from " + table_ + " where " + all;
  return target;
}

// Nothing the delete's WHERE matches is left.
ReadBack QueryBuilder::deleteReadBack() const {
  ReadBack target;
  // The sense is reversed for a delete: a count of 0 means it landed. The flag is set before the
  // early return, so a ReadBack without a query carries it too.
  target.landedWhenNone = true;
  const auto where = equalities(wheres_);
  if (!where || where->empty()) return target;
  std::string all;
  for (const auto& [column, value] : *where) {
    all += (all.empty() ? "" : " and ") + column + " <=> ?";
    target.bindings.push_back(value);
  }
  // Deleting where id = 5 counts the rows with "id <=> ?" bound to 5.
  target.sql = "select count(*) as n from " + table_ + " where " + all;
  return target;
}

}  // namespace quib
