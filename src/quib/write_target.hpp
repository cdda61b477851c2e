// What a write statement changes, named by whoever builds it, so a driver never
// reads SQL text to learn it: the table, and a read that tells afterwards
// whether the table shows the statement's effect (for a table that cannot roll
// back, whose write no transaction receipt can vouch for).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "quib/value.hpp"

namespace quib {

// A COUNT(*) over the table: above zero when the table shows the write (zero,
// with landedWhenNone). An empty sql: the effect cannot be read back (a
// condition other than equalities).
struct ReadBack {
  std::string sql;
  std::vector<Value> bindings;
  bool landedWhenNone = false;
};

// The schema and bare name of a table as a statement names it (quoted or bare,
// optionally with its schema); an empty schema is the connection's database.
struct TableName {
  std::string schema;
  std::string name;
  bool operator==(const TableName&) const = default;
};
TableName tableNameOf(const std::string& table);

// Whoever a write is made for, as the driver that sends it knows them: the
// driver tells them what the write left (an application's driver gives its
// own notes a meaning).
class WriteNotes {
 public:
  WriteNotes(const WriteNotes&) = delete;
  WriteNotes& operator=(const WriteNotes&) = delete;

 protected:
  WriteNotes() = default;
  virtual ~WriteNotes() = default;
};

struct WriteTarget {
  // As the statement names it: `table`, `schema`.`table`, or bare.
  std::string table;
  // Made only while the write runs, and only when a driver needs it: it may
  // refer to the statement's own values.
  std::function<ReadBack()> readBack;
  // Told of the write; none: nobody asked.
  WriteNotes* notes = nullptr;
};

}  // namespace quib
