// One row of zelk.activity_log: which table an editor wrote, how, the
// record's display text and key, and the entry's own client-made token, which
// makes a write of it that is tried again land once. created_at is the time of
// the write it records, sent as an age, so an entry stored late keeps it.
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
  // The record's key values ("1/2589"), where the name alone may not tell it apart.
  std::string entityKey = {};
  // 32 hex digits, unique per entry; empty on rows stored before entries had one.
  std::string token = {};
  // Read from zelk.activity_log, or told stored by its writer; else still on its way.
  bool stored = false;
  // The database the write it records was made in ("host:port/schema"), noted
  // where the write committed; empty: the one connected when it is recorded.
  // Not a column: the log it is stored in is that database's.
  std::string target = {};

  // {module, action_type, entity_name, entity_key, entry_token}, in this order.
  quib::ValueMap toJson() const;
  // Reads id (must be an integer, not kept), module, action_type, entity_name
  // (null gives ""), entity_key and entry_token where the row has them, and
  // created_at (text, a date-time); stored. Throws on a wrong type.
  static ActivityLogEntity fromJson(const quib::QuibResult& row);
};

// Which editor or table an entry came from, as the feed names it ("偷窃掉落",
// "生物任务物品"); a module of no editor known here: the module itself.
std::string activityModuleTitle(const std::string& module);

// The feed's line of an entry: its action and name, and its key where the name
// does not already end with it ("复制 影自霆寒1（编号 4521）").
QString activityFeedText(const ActivityLogEntity& entity);

}  // namespace zelk
