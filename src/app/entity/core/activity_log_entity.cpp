#include "entity/core/activity_log_entity.hpp"

#include <QList>
#include <QString>

#include "entity/core/record_reading.hpp"

namespace zelk {

std::string activityActionTypeName(ActivityActionType type) {
  for (const auto& info : kActivityActionTypes) {
    if (info.value == type) return info.name;
  }
  return "update";
}

QString activityActionTypeLabel(ActivityActionType type) {
  for (const auto& info : kActivityActionTypes) {
    if (info.value == type) return QString::fromUtf8(info.label);
  }
  return {};
}

ActivityActionType activityActionTypeFromString(const std::string& name) {
  for (const auto& info : kActivityActionTypes) {
    if (name == info.name) return info.value;
  }
  return ActivityActionType::update;
}

namespace {

// The name is written on one line and cut to the column's 255 characters: a
// long text (a page text, a comment) must not make the entry fail to insert.
constexpr qsizetype kEntityNameLength = 255;

std::string storedEntityName(const std::string& name) {
  QString line = QString::fromStdString(name);
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  line.replace(QLatin1Char('\r'), QLatin1Char(' '));
  const QList<uint> characters = line.toUcs4();
  if (characters.size() <= kEntityNameLength) return line.toStdString();
  QList<uint> cut = characters.first(kEntityNameLength - 1);
  cut.append(uint(0x2026));  // …
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(cut.constData()), cut.size()).toStdString();
}

}  // namespace

quib::ValueMap ActivityLogEntity::toJson() const {
  return {{"module", module},
          {"action_type", activityActionTypeName(actionType)},
          {"entity_name", storedEntityName(entityName)}};
}

ActivityLogEntity ActivityLogEntity::fromJson(const quib::QuibResult& row) {
  record::requireInt(row, "id");
  ActivityLogEntity entity;
  entity.module = record::requireText(row, "module");
  entity.actionType = activityActionTypeFromString(record::requireText(row, "action_type"));
  entity.entityName = record::optionalText(row, "entity_name").value_or("");
  entity.createdAt = record::requireDateTime(row, "created_at");
  return entity;
}

}  // namespace zelk
