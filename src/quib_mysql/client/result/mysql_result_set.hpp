// What a command completes with: a buffered result set (column definitions
// and typed rows) or a command result (the OK packet's affected rows).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quib/value.hpp"
#include "quib_mysql/client/protocol/response/result_decoder.hpp"

namespace quib {

class MysqlResultRow {
 public:
  MysqlResultRow(const std::vector<MysqlColumnDefinition>& columns, const std::vector<Value>& values)
      : columns_(&columns), values_(&values) {}

  const std::vector<MysqlColumnDefinition>& columns() const { return *columns_; }
  const std::vector<Value>& values() const { return *values_; }
  // Column name -> value in column order; a repeated name keeps its first
  // position and takes the later value.
  std::vector<std::pair<std::string, Value>> toTypedMap() const;

 private:
  const std::vector<MysqlColumnDefinition>* columns_;
  const std::vector<Value>* values_;
};

class MysqlResultSet {
 public:
  virtual ~MysqlResultSet() = default;
  virtual std::vector<MysqlResultRow> rows() const = 0;
  virtual std::uint64_t affectedRows() const = 0;
};

class MysqlBufferedResultSet : public MysqlResultSet {
 public:
  MysqlBufferedResultSet(MysqlColumns columns, std::vector<std::vector<Value>> rows)
      : columns_(std::move(columns)), rows_(std::move(rows)) {}

  std::vector<MysqlResultRow> rows() const override;
  std::uint64_t affectedRows() const override { return 0; }

  const MysqlColumns& columns() const { return columns_; }
  std::size_t rowCount() const { return rows_.size(); }
  const std::vector<Value>& rowValues(std::size_t i) const { return rows_[i]; }
  // Hands the rows over (the result set is empty afterwards).
  std::vector<std::vector<Value>> takeRows() { return std::move(rows_); }

 private:
  MysqlColumns columns_;
  std::vector<std::vector<Value>> rows_;
};

class MysqlCommandResult : public MysqlResultSet {
 public:
  explicit MysqlCommandResult(MysqlOkPacket ok) : ok_(ok) {}
  std::vector<MysqlResultRow> rows() const override { return {}; }
  std::uint64_t affectedRows() const override { return ok_.affectedRows; }
  const MysqlOkPacket& ok() const { return ok_; }

 private:
  MysqlOkPacket ok_;
};

}  // namespace quib
