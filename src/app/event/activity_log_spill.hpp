// Where the activity log keeps the entries it could not write before the
// editor closed: a small JSON file, each entry with the database it records
// a write of (its target: host, port and schema) and the time of that write
// (one kept without it takes the time it was kept). The next run takes a
// target's entries back before its first new one, so they are written to
// that database, in order, under their own tokens: never twice, and never
// into another server's log. Thread-safe; the file is replaced as a whole.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "entity/core/activity_log_entity.hpp"

namespace zelk {

class ActivityLogSpill {
 public:
  explicit ActivityLogSpill(std::filesystem::path file) : file_(std::move(file)) {}

  // The file beside the editor's other data (the user's application data folder).
  static std::filesystem::path defaultFile();

  // Adds `entries` (oldest first) as waiting for `target`, after those kept before.
  void keep(const std::string& target, const std::vector<ActivityLogEntity>& entries);
  // The entries kept for `target`, oldest first, now no longer kept.
  std::vector<ActivityLogEntity> take(const std::string& target);

  const std::filesystem::path& file() const { return file_; }

 private:
  struct Kept {
    std::string target;
    ActivityLogEntity entity;
  };
  std::vector<Kept> read() const;
  void write(const std::vector<Kept>& kept) const;

  const std::filesystem::path file_;
  std::mutex mu_;
};

}  // namespace zelk
