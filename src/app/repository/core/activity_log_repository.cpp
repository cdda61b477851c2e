#include "repository/core/activity_log_repository.hpp"

#include <QDateTime>

#include <algorithm>

#include "entity/zelk_record.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/zelk_exception.hpp"

namespace zelk {

void ActivityLogRepository::storeActivityLog(const ActivityLogEntity& entity, const std::optional<quib::Quib>& through) {
  // Never the editor's connection of the moment: a connect since the caller looked may lead to another database.
  if (!through) throw DatabaseNotConnectedException();
  std::vector<quib::Value> values;
  for (auto& column : entity.toJson()) values.push_back(std::move(column.second));
  quib::Quib log = *through;
  const qint64 madeAt = entity.createdAt.isValid() ? entity.createdAt.toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
  // The moment itself, on the server's clock: an age would be counted from
  // whenever the server gets to the statement, late by as long as it held it.
  const qint64 serverMs = madeAt + serverClockAhead(log);
  values.push_back(quib::toValue(serverMs / 1000));
  try {
    log.statement(
        "insert into zelk.activity_log (module, action_type, entity_name, entity_key, entry_token, created_at) "
        "values (?, ?, ?, ?, ?, from_unixtime(?))",
        values);
  } catch (const std::exception& error) {
    if (entity.token.empty() || !MysqlErrorUtil::isDuplicateEntry(error)) throw;
  }
}

std::int64_t ActivityLogRepository::serverClockAhead(const quib::Quib& log) {
  const void* driver = log.driver().get();
  {
    std::lock_guard lock(clockMu_);
    if (clock_ && clock_->driver.lock().get() == driver) return clock_->aheadMs;
  }
  // The server's time in UTC, which no time zone setting shifts, against the
  // middle of the round trip here.
  const qint64 asked = QDateTime::currentMSecsSinceEpoch();
  const auto rows = log.select("select timestampdiff(microsecond, '1970-01-01 00:00:00', utc_timestamp(6)) div 1000 as now_ms");
  const qint64 answered = QDateTime::currentMSecsSinceEpoch();
  if (rows.empty()) throw DatabaseNotConnectedException();
  const qint64 ahead = coerceInt(rows.front()["now_ms"], "now_ms") - (asked + answered) / 2;
  // Kept for the connection only when the answer came at once: a slow one says little of the clock.
  if (answered - asked <= kClockProbeSlowMs) {
    std::lock_guard lock(clockMu_);
    clock_ = Clock{log.driver(), ahead};
  }
  return ahead;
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
