// One row of zelk.activity_log: which table an editor wrote, how, and the
// record's display text. created_at is filled by the server on insert.
#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <string>

#include "quib/quib_result.hpp"
#include "quib/value.hpp"

namespace zelk {

enum class ActivityActionType { create, update, delete_, copy };

struct ActivityActionTypeInfo {
  ActivityActionType value;
  const char* name;
  const char* label;
};

inline constexpr std::array<ActivityActionTypeInfo, 4> kActivityActionTypes{{
    {ActivityActionType::create, "create", "新建"},
    {ActivityActionType::update, "update", "更新"},
    {ActivityActionType::delete_, "delete", "删除"},
    {ActivityActionType::copy, "copy", "复制"},
}};

std::string activityActionTypeName(ActivityActionType type);
QString activityActionTypeLabel(ActivityActionType type);
// The value of that name; update for any other text.
ActivityActionType activityActionTypeFromString(const std::string& name);

struct ActivityLogEntity {
  std::string module;
  ActivityActionType actionType = ActivityActionType::update;
  std::string entityName;
  QDateTime createdAt;

  // {module, action_type, entity_name}, in this order.
  quib::ValueMap toJson() const;
  // Reads id (must be an integer, not kept), module, action_type, entity_name
  // (null gives "") and created_at (text, a date-time). Throws on a wrong type.
  static ActivityLogEntity fromJson(const quib::QuibResult& row);
};

}  // namespace zelk
