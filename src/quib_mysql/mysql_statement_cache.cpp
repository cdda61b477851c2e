/*
 * Keeps each connection's prepared statements in two structures: a list in order of use, its front
 * the longest unused, and an index from SQL text to list node. A method that adds or drops a node
 * must change both. MysqlStatementCache hands the entries out as shared_ptr, so a caller keeps
 * them even after evict or clear.
 */
#include "quib_mysql/mysql_statement_cache.hpp"

namespace quib {

MysqlConnectionStatements::Statement MysqlConnectionStatements::touch(const std::string& sql) {
  auto it = index_.find(sql);
  if (it == index_.end()) return nullptr;
  order_.splice(order_.end(), order_, it->second);  // no copy, iterators stay valid
  return it->second->second;
}

void MysqlConnectionStatements::put(const std::string& sql, Statement statement) {
  // Without this, a text put twice would leave its old node in the list with no index entry.
  remove(sql);
  order_.emplace_back(sql, std::move(statement));
  index_[sql] = std::prev(order_.end());
}

MysqlConnectionStatements::Statement MysqlConnectionStatements::popLeastRecent() {
  if (order_.empty()) return nullptr;
  Statement s = std::move(order_.front().second);
  // The index goes first, since its key is read from the node that pop_front destroys.
  index_.erase(order_.front().first);
  order_.pop_front();
  return s;
}

void MysqlConnectionStatements::remove(const std::string& sql) {
  auto it = index_.find(sql);
  if (it == index_.end()) return;
  order_.erase(it->second);
  index_.erase(it);
}

std::vector<std::string> MysqlConnectionStatements::texts() const {
  std::vector<std::string> out;
  for (const auto& e : order_) out.push_back(e.first);
  return out;
}

std::shared_ptr<MysqlConnectionStatements> MysqlStatementCache::forConnection(const MysqlConnection* conn) {
  std::lock_guard lock(mu_);
  auto& entry = map_[conn];
  if (!entry) entry = std::make_shared<MysqlConnectionStatements>();
  return entry;
}

std::shared_ptr<MysqlConnectionStatements> MysqlStatementCache::find(const MysqlConnection* conn) const {
  std::lock_guard lock(mu_);
  auto it = map_.find(conn);
  return it == map_.end() ? nullptr : it->second;
}

void MysqlStatementCache::evict(const MysqlConnection* conn) {
  std::lock_guard lock(mu_);
  map_.erase(conn);
}

void MysqlStatementCache::clear() {
  std::lock_guard lock(mu_);
  map_.clear();
}

std::size_t MysqlStatementCache::connectionCount() const {
  std::lock_guard lock(mu_);
  return map_.size();
}

}  // namespace quib
