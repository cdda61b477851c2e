#include <algorithm>

#include "infrastructure/dbc/dbc_sync_progress.hpp"

namespace zelk {

std::string formatDbcSyncFailureSummary(const DbcSyncResult& result, const std::string& verb) {
  std::string text = verb + "结束，部分文件失败（成功 " + std::to_string(result.written) + "，跳过 " +
                     std::to_string(result.skipped) + "）：\n";
  const std::size_t shown = std::min<std::size_t>(5, result.errors.size());
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) text += "\n";
    text += result.errors[i].toString();
  }
  if (result.errors.size() > 5) text += "\n...等 " + std::to_string(result.errors.size()) + " 个错误";
  return text;
}

}  // namespace zelk
