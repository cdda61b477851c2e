// Small pieces shared by the DBC import and export workflow view models.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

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

// The banner of a finished import: "导入完成：写入 <n> 个文件", "，跳过 <m> 个"
// when files were skipped, "。", then the skipped files by name on a line of
// their own (nothing to write for them is no failure, but the user should
// know which of their files were empty). No result counts as nothing done.
inline QString dbcImportSuccessText(long long written, long long skipped,
                                    const std::vector<std::string>& skippedFiles = {}) {
  QString text = QStringLiteral("导入完成：写入 %1 个文件").arg(written);
  if (skipped >= 1) text += QStringLiteral("，跳过 %1 个").arg(skipped);
  text += QStringLiteral("。");
  if (!skippedFiles.empty()) text += QLatin1Char('\n') + QString::fromStdString(formatDbcSkippedFiles(skippedFiles));
  return text;
}

inline QString dbcImportSuccessText(const std::optional<DbcSyncResult>& result) {
  return result ? dbcImportSuccessText(result->written, result->skipped, result->skippedFiles)
                : dbcImportSuccessText(0, 0);
}

}  // namespace zelk
