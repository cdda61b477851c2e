// The updater's word on an update that failed: zelk_updater leaves the file
// ".update_result" (one line, "更新失败：…") in the application directory and
// starts the old editor again, which reads it once at start, deletes it and
// shows it. Any thread.
#pragma once

#include <QString>

#include <optional>

namespace zelk {

inline constexpr char kUpdateResultFileName[] = ".update_result";

// The text of the result file, which is then deleted; none when there is no
// such regular file. A link is neither followed nor deleted.
std::optional<QString> takeUpdateResult(const QString& appDir);

}  // namespace zelk
