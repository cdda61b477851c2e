/*
 * Presents stored rows as lightweight views and as name-to-value lists; views point into the
 * result set, which must outlive them.
 */
#include "quib_mysql/client/result/mysql_result_set.hpp"

namespace quib {

std::vector<std::pair<std::string, Value>> MysqlResultRow::toTypedMap() const {
  std::vector<std::pair<std::string, Value>> out;
  out.reserve(values_->size());
  for (std::size_t i = 0; i < values_->size() && i < columns_->size(); ++i) {
    const std::string& name = (*columns_)[i].name;
    bool replaced = false;
    // A linear search keeps column order: columns a, b, a with values 1, 2, 3 give a = 3, b = 2.
    for (auto& entry : out) {
      if (entry.first == name) {
        entry.second = (*values_)[i];
        replaced = true;
        break;
      }
    }
    if (!replaced) out.emplace_back(name, (*values_)[i]);
  }
  return out;
}

std::vector<MysqlResultRow> MysqlBufferedResultSet::rows() const {
  std::vector<MysqlResultRow> out;
  out.reserve(rows_.size());
  for (const auto& r : rows_) out.emplace_back(*columns_, r);
  return out;
}

}  // namespace quib
