#include "repository/core/activity_log_repository.hpp"

#include <QDateTime>

#include <algorithm>

#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {

void ActivityLogRepository::storeActivityLog(const ActivityLogEntity& entity, const std::optional<quib::Quib>& through) {
  // Never the editor's connection of the moment: a connect since the caller looked may lead to another database.
  if (!through) throw DatabaseNotConnectedException();
  std::vector<quib::Value> values;
  for (auto& column : entity.toJson()) values.push_back(std::move(column.second));
  const qint64 age = entity.createdAt.isValid() ? std::max<qint64>(0, entity.createdAt.secsTo(QDateTime::currentDateTime())) : 0;
  values.push_back(quib::toValue(age));
  try {
    quib::Quib log = *through;
    log.statement(
        "insert into zelk.activity_log (module, action_type, entity_name, entity_key, entry_token, created_at) "
        "values (?, ?, ?, ?, ?, current_timestamp - interval ? second)",
        values);
  } catch (const std::exception& error) {
    if (entity.token.empty() || !MysqlErrorUtil::isDuplicateEntry(error)) throw;
  }
}

std::int64_t ActivityLogRepository::countActivityLogs() { return quib().table("zelk.activity_log").count(); }

std::vector<ActivityLogEntity> ActivityLogRepository::getActivityLogs() {
  const auto rows = quib()
                        .table("zelk.activity_log")
                        .select({"id", "module", "action_type", "entity_name", "entity_key", "entry_token", "created_at"})
                        .orderBy("id", "desc")
                        .limit(20)
                        .get();
  std::vector<ActivityLogEntity> entities;
  entities.reserve(rows.size());
  for (const auto& row : rows) entities.push_back(ActivityLogEntity::fromJson(row));
  return entities;
}

}  // namespace zelk
