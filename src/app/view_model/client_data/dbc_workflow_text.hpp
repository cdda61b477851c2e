// Small pieces shared by the DBC import and export workflow view models.
#pragma once

#include <QString>

#include <optional>

#include "infrastructure/dbc/dbc_sync_progress.hpp"

namespace zelk {

// The share of files done, or none without a file count.
inline std::optional<double> dbcFileFraction(int fileIndex, int fileCount) {
  return fileCount >= 1 ? std::optional<double>(double(fileIndex) / double(fileCount)) : std::nullopt;
}

// The failure text of a finished run ("导入" or "导出"), none after a success.
inline std::optional<QString> dbcSyncFailure(const DbcSyncResult& outcome, const char* verb) {
  if (outcome.cancelled) return QString::fromUtf8(verb) + QStringLiteral("已取消");
  if (outcome.success()) return std::nullopt;
  return QString::fromStdString(formatDbcSyncFailureSummary(outcome, verb));
}

}  // namespace zelk
