// The status of every long-running workflow (connection, DBC import and
// export, icon extraction).
#pragma once

#include <QString>

namespace zelk {

enum class WorkflowStatus { idle, preparing, running, cancelling, succeeded, failed };

inline bool isActive(WorkflowStatus status) {
  return status == WorkflowStatus::preparing || status == WorkflowStatus::running ||
         status == WorkflowStatus::cancelling;
}

// "WorkflowStatus.running".
inline QString workflowStatusText(WorkflowStatus status) {
  static const char* const kNames[] = {"idle", "preparing", "running", "cancelling", "succeeded", "failed"};
  return QStringLiteral("WorkflowStatus.") + QLatin1String(kNames[static_cast<int>(status)]);
}

}  // namespace zelk
