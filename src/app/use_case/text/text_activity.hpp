// How the text use cases record their activity entry after their transaction committed (noting the
// database it committed in): through
// ActivityLogService.recordBestEffort (never failing the caller), or any sink a test hands in.
#pragma once

#include <QDateTime>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "entity/core/activity_log_entity.hpp"
#include "event/activity_log_service.hpp"

namespace zelk {

using ActivityRecord = std::function<void(const ActivityLogEntity&)>;

inline ActivityRecord recordThrough(std::shared_ptr<ActivityLogService> service) {
  return [service = std::move(service)](const ActivityLogEntity& entry) { service->recordBestEffort(entry); };
}

// The texts' tables as their pages title them: a row without a text of its own is logged
// as its title and key ("对话 13/42").
inline constexpr char kGossipMenuTitle[] = "对话";
inline constexpr char kGossipMenuOptionTitle[] = "选项";
inline constexpr char kNpcTextTitle[] = "NPC 文本";

inline ActivityLogEntity activityEntry(std::string module, ActivityActionType action, std::string name,
                                       std::string key = {}) {
  return {.module = std::move(module),
          .actionType = action,
          .entityName = std::move(name),
          .createdAt = QDateTime::currentDateTime(),
          .entityKey = std::move(key),
          .target = ActivityLogService::connectionTarget()};
}

// The key values of a gossip menu row, "13/42" (MenuID/TextID).
inline std::string gossipMenuKey(std::int64_t menuId, std::int64_t textId) {
  return std::to_string(menuId) + "/" + std::to_string(textId);
}

inline std::string gossipMenuName(std::int64_t menuId, std::int64_t textId) {
  return std::string(kGossipMenuTitle) + " " + gossipMenuKey(menuId, textId);
}

}  // namespace zelk
