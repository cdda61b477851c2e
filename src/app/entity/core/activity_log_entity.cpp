#include "entity/core/activity_log_entity.hpp"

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

quib::ValueMap ActivityLogEntity::toJson() const {
  return {{"module", module}, {"action_type", activityActionTypeName(actionType)}, {"entity_name", entityName}};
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
