// Prepared statements per connection, at most 50 each, least recently used
// evicted first. The map of connections is locked; one connection's entries
// are used only by the thread holding that connection.
#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "quib_mysql/client/connection/mysql_command_executor.hpp"

namespace quib {

class MysqlConnection;

class MysqlConnectionStatements {
 public:
  using Statement = std::shared_ptr<MysqlPreparedStatement>;
  // The statement for sql, now the most recently used (a hit), or nullptr.
  Statement touch(const std::string& sql);
  // Inserts as the most recently used.
  void put(const std::string& sql, Statement statement);
  // Removes and returns the least recently used.
  Statement popLeastRecent();
  void remove(const std::string& sql);
  std::size_t size() const { return order_.size(); }
  // Texts from least to most recently used.
  std::vector<std::string> texts() const;

 private:
  std::list<std::pair<std::string, Statement>> order_;
  std::unordered_map<std::string, std::list<std::pair<std::string, Statement>>::iterator> index_;
};

class MysqlStatementCache {
 public:
  static constexpr std::size_t kMaxPerConnection = 50;

  std::shared_ptr<MysqlConnectionStatements> forConnection(const MysqlConnection* conn);
  std::shared_ptr<MysqlConnectionStatements> find(const MysqlConnection* conn) const;
  void evict(const MysqlConnection* conn);
  void clear();
  std::size_t connectionCount() const;

 private:
  mutable std::mutex mu_;
  std::unordered_map<const MysqlConnection*, std::shared_ptr<MysqlConnectionStatements>> map_;
};

}  // namespace quib
