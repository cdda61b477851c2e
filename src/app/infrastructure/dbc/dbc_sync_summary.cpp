#include <algorithm>

#include "infrastructure/dbc/dbc_sync_progress.hpp"

namespace zelk {

std::string formatDbcSyncFailureSummary(const DbcSyncResult& result, const std::string& verb) {
  // An import that failed before any file (no DBC file found, no connection) failed as a
  // whole: "成功 0，跳过 0" would read as if files had been looked at. The export keeps
  // its counts whatever failed.
  const bool wholeRun = std::all_of(result.errors.begin(), result.errors.end(),
                                    [](const DbcSyncError& e) { return !e.fileName && !e.tableName; });
  const bool nothingDone =
      result.operation == DbcSyncOperation::import_ && result.written == 0 && result.skipped == 0 && wholeRun;
  std::string text = nothingDone ? verb + "失败：\n"
                                 : verb + "结束，部分文件失败（成功 " + std::to_string(result.written) + "，跳过 " +
                                       std::to_string(result.skipped) + "）：\n";
  const std::size_t shown = std::min<std::size_t>(5, result.errors.size());
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) text += "\n";
    text += result.errors[i].toString();
  }
  if (result.errors.size() > 5) text += "\n...等 " + std::to_string(result.errors.size()) + " 个错误";
  if (!result.skippedFiles.empty()) text += "\n" + formatDbcSkippedFiles(result.skippedFiles);
  return text;
}

std::string formatDbcSkippedFiles(const std::vector<std::string>& files) {
  if (files.empty()) return {};
  constexpr std::size_t kNamed = 10;
  std::string text = "跳过的空文件：";
  for (std::size_t i = 0; i < files.size() && i < kNamed; ++i) {
    if (i > 0) text += "、";
    text += files[i];
  }
  if (files.size() > kNamed) text += " 等 " + std::to_string(files.size()) + " 个";
  return text;
}

}  // namespace zelk
