/*
 * Stores waiting log entries as one JSON array shared by the databases, told apart by each entry's
 * target. keep() and take() both load the whole list through read(), change it in memory and hand
 * the full result to write(). They hold the mutex across that sequence, as read() and write() take
 * no lock themselves. File errors are logged here and not thrown.
 */
#include "event/activity_log_spill.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include "infrastructure/logging/logger_util.hpp"

namespace zelk {
namespace {

QString pathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

std::filesystem::path ActivityLogSpill::defaultFile() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return std::filesystem::path(folder.toStdString()) / "activity-log-waiting.json";
}

void ActivityLogSpill::keep(const std::string& target, const std::vector<ActivityLogEntity>& entries) {
  if (entries.empty()) return;
  // Held from read() to write(): otherwise two callers could start from the same list and the
  // later write would drop the other's entries.
  std::lock_guard lock(mu_);
  std::vector<Kept> kept = read();
  for (const auto& entity : entries) kept.push_back({target, entity});
  write(kept);
}

std::vector<ActivityLogEntity> ActivityLogSpill::take(const std::string& target) {
  std::lock_guard lock(mu_);
  std::vector<Kept> kept = read();
  std::vector<ActivityLogEntity> taken;
  std::vector<Kept> left;
  // Splits the list without reordering it: from targets A, B, A, a take of A returns the first and
  // third entries and leaves B.
  for (auto& k : kept) {
    if (k.target == target) {
      taken.push_back(std::move(k.entity));
    } else {
      left.push_back(std::move(k));
    }
  }
  // With no match the file stays as it is, so nothing is rewritten.
  if (!taken.empty()) write(left);
  return taken;
}

std::vector<ActivityLogSpill::Kept> ActivityLogSpill::read() const {
  QFile file(pathText(file_));
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) {
    LoggerUtil::instance().e("读取未写入的活动日志失败: " + file.errorString().toStdString());
    return {};
  }
  // Written by this program alone; anything else in it is skipped, not trusted.
  const QJsonDocument document = QJsonDocument::fromJson(file.read(4 * 1024 * 1024));
  // An entry kept without its time (an earlier run wrote it as Qt went) takes the time it was kept.
  const QDateTime keptAt = QFileInfo(file).lastModified();
  std::vector<Kept> kept;
  // Content that is not a JSON array yields an empty one, so the loop then reads nothing.
  for (const QJsonValue& value : document.array()) {
    const QJsonObject o = value.toObject();
    Kept k;
    k.target = o.value("target").toString().toStdString();
    k.entity.module = o.value("module").toString().toStdString();
    k.entity.actionType = activityActionTypeFromString(o.value("action").toString().toStdString());
    k.entity.entityName = o.value("name").toString().toStdString();
    k.entity.entityKey = o.value("key").toString().toStdString();
    k.entity.token = o.value("token").toString().toStdString();
    k.entity.createdAt = QDateTime::fromString(o.value("created").toString(), Qt::ISODateWithMs);
    if (!k.entity.createdAt.isValid()) k.entity.createdAt = keptAt;
    // A token of 31 characters, say, drops the entry here, and the next rewrite removes it from
    // the file too.
    if (k.target.empty() || k.entity.module.empty() || k.entity.token.size() != 32) continue;
    kept.push_back(std::move(k));
  }
  return kept;
}

// Replaces the whole content, so callers must pass every entry that is to remain. An empty list
// deletes the file, which read() takes as nothing kept.
void ActivityLogSpill::write(const std::vector<Kept>& kept) const {
  if (kept.empty()) {
    QFile::remove(pathText(file_));
    return;
  }
  QJsonArray array;
  for (const auto& k : kept) {
    array.append(QJsonObject{{"target", QString::fromStdString(k.target)},
                             {"module", QString::fromStdString(k.entity.module)},
                             {"action", QString::fromStdString(activityActionTypeName(k.entity.actionType))},
                             {"name", QString::fromStdString(k.entity.entityName)},
                             {"key", QString::fromStdString(k.entity.entityKey)},
                             {"token", QString::fromStdString(k.entity.token)},
                             {"created", k.entity.createdAt.toString(Qt::ISODateWithMs)}});
  }
  // QSaveFile does not create missing folders.
  QDir().mkpath(pathText(file_.parent_path()));
  // The data goes to a temporary file until commit() puts it in place, so a failed write leaves
  // the previous entries on disk.
  QSaveFile file(pathText(file_));
  if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(array).toJson(QJsonDocument::Compact)) < 0 ||
      !file.commit()) {
    LoggerUtil::instance().e("保存未写入的活动日志失败: " + file.errorString().toStdString());
  }
}

}  // namespace zelk
