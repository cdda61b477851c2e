// The move of an update into the application directory, as one transaction.
#include "update_applier.hpp"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace zelk::updater {

namespace fs = std::filesystem;

namespace {

// Top-level names of the application directory that belong to the user or to
// updating itself; a package never writes them.
bool isProtectedTopLevel(const fs::path& name) {
  const std::string text = name.string();
  // The last test is a prefix match, so a directory such as .update_backup_a1B2c3 counts too.
  return text == "config.yaml" || text == "config.yaml.bak" || text == "data" || text == ".update_tmp" ||
         text == kResultFileName || text.rfind(".update_backup", 0) == 0;
}

// A rename, or on another file system a copy beside the target renamed over it.
void renameFile(const fs::path& source, const fs::path& target) {
  std::error_code renamed;
  fs::rename(source, target, renamed);
  if (!renamed) return;
  if (renamed != std::errc::cross_device_link) throw fs::filesystem_error("cannot replace", source, target, renamed);
  // The copy goes to, say, lib/a.so.part in the target's own directory, so the last rename stays
  // on one file system and the target never shows a half-written file. The source is removed only
  // after that.
  fs::path part = target;
  part += ".part";
  fs::copy_file(source, part, fs::copy_options::overwrite_existing);
  fs::permissions(part, fs::status(source).permissions());
  fs::rename(part, target);
  fs::remove(source);
}

std::string reasonOf(const fs::filesystem_error& error) { return error.code().message(); }

struct Plan {
  // Relative paths, parents before their content.
  std::vector<fs::path> directories;
  std::vector<fs::path> files;
};

// Every entry of the update and what it would do; UpdateFailure for the first
// entry that may not move, before anything has.
Plan planUpdate(const fs::path& updateDir, const fs::path& appDir) {
  Plan plan;
  const auto refuse = [](const fs::path& relative, const std::string& why) {
    throw UpdateFailure("更新包中的 " + relative.generic_string() + " " + why + "，未做任何更改");
  };
  std::error_code ec;
  fs::recursive_directory_iterator it(updateDir, fs::directory_options::none, ec);
  if (ec) throw UpdateFailure("无法读取更新目录（" + ec.message() + "），未做任何更改");
  for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) throw UpdateFailure("无法读取更新目录（" + ec.message() + "），未做任何更改");
    const fs::path relative = it->path().lexically_relative(updateDir);
    // Only the first component counts: data/x is refused, lib/data is not.
    if (isProtectedTopLevel(*relative.begin())) refuse(relative, "属于用户数据或更新本身");
    // Links are not followed, so a link in the package is neither directory nor regular file and
    // ends at the last refusal.
    const fs::file_status source = it->symlink_status();
    const fs::file_status target = fs::symlink_status(appDir / relative, ec);
    // A linked directory would also fail the next check, as the link itself is no directory;
    // testing it first gives the user the true reason.
    if (fs::is_symlink(target) && fs::is_directory(source)) refuse(relative, "会写入链接指向的位置");
    if (fs::is_directory(source)) {
      if (fs::exists(target) && !fs::is_directory(target)) refuse(relative, "会以目录替换文件");
      // Only missing directories are listed, so a roll-back never tries to remove one that was
      // there before.
      if (!fs::exists(target)) plan.directories.push_back(relative);
    } else if (fs::is_regular_file(source)) {
      if (fs::is_directory(target)) refuse(relative, "会替换目录");
      plan.files.push_back(relative);
    } else {
      refuse(relative, "不是普通文件");
    }
  }
  return plan;
}

// A fresh directory beside the installation for the files being replaced.
fs::path makeBackupDirectory(const fs::path& appDir) {
  // mkdtemp fills in the X characters in place. The directory lies inside appDir because old files
  // are moved here by a plain fs::rename, which cannot cross file systems.
  std::string pattern = (appDir / ".update_backup_XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    throw UpdateFailure(std::string("无法创建备份目录（") + std::strerror(errno) + "），未做任何更改");
  }
  return pattern;
}

}  // namespace


// open_ passes to the new object, so commit() and rollBack() on the moved-from one do nothing.
InstalledUpdate::InstalledUpdate(InstalledUpdate&& other) noexcept
    : appDir_(std::move(other.appDir_)),
      backupDir_(std::move(other.backupDir_)),
      createdDirectories_(std::move(other.createdDirectories_)),
      steps_(std::move(other.steps_)),
      open_(std::exchange(other.open_, false)) {}

void InstalledUpdate::commit() {
  if (!open_) return;
  open_ = false;
  std::error_code ignored;
  fs::remove_all(backupDir_, ignored);
}

std::vector<fs::path> InstalledUpdate::rollBack() {
  if (!open_) return {};
  open_ = false;
  std::vector<fs::path> lost;
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
    std::error_code ec;
    const fs::path target = appDir_ / step->relative;
    // Renaming the old file back replaces a new one already at target. A step with neither flag
    // set failed before it touched the target and needs nothing.
    if (step->backedUp) {
      fs::rename(backupDir_ / step->relative, target, ec);
    } else if (step->installed) {
      // A target the move never got to create is no error here, so it does not count as lost.
      fs::remove(target, ec);
    }
    if (ec) lost.push_back(step->relative);
  }
  // Last created first, so children go before parents; remove fails on a directory that is not
  // empty, which then stays.
  for (auto dir = createdDirectories_.rbegin(); dir != createdDirectories_.rend(); ++dir) {
    std::error_code ignored;
    fs::remove(appDir_ / *dir, ignored);
  }
  // With a file lost, the backup may hold its only old copy and is kept.
  if (lost.empty()) {
    std::error_code ignored;
    fs::remove_all(backupDir_, ignored);
  }
  return lost;
}

std::string restoredText(const std::vector<fs::path>& lost, const fs::path& backupDir) {
  if (lost.empty()) return "，已恢复原有版本";
  std::string text = "，且以下文件未能恢复（旧版本保存在 " + backupDir.string() + "）：";
  for (std::size_t i = 0; i < lost.size(); ++i) text += (i ? "、" : "") + lost[i].generic_string();
  return text;
}

InstalledUpdate installUpdate(const fs::path& updateDir, const fs::path& appDir, const UpdaterOptions& options) {
  const Plan plan = planUpdate(updateDir, appDir);
  const auto move = options.moveFile ? options.moveFile : renameFile;
  InstalledUpdate update;
  update.appDir_ = appDir;
  update.backupDir_ = makeBackupDirectory(appDir);
  update.open_ = true;
  update.steps_.reserve(plan.files.size());
  try {
    for (const fs::path& dir : plan.directories) {
      fs::create_directory(appDir / dir);
      update.createdDirectories_.push_back(dir);
    }
    for (const fs::path& relative : plan.files) {
      const fs::path target = appDir / relative;
      InstalledUpdate::Step& step = update.steps_.emplace_back(InstalledUpdate::Step{relative});
      // symlink_status sees a link itself, so even a dangling one is moved aside and can be put
      // back.
      if (fs::exists(fs::symlink_status(target))) {
        fs::create_directories((update.backupDir_ / relative).parent_path());
        fs::rename(target, update.backupDir_ / relative);
        step.backedUp = true;
      }
      // Set before the move, because renameFile can throw after the target is in place, for
      // example when removing the source fails; rollBack must remove that file too.
      step.installed = true;
      move(updateDir / relative, target);
    }
  } catch (const fs::filesystem_error& failure) {
    // No step yet means a directory could not be created, so the error's own path is named.
    const fs::path failed = update.steps_.empty() ? fs::path() : update.steps_.back().relative;
    const fs::path backupDir = update.backupDir_;
    const std::vector<fs::path> lost = update.rollBack();
    throw UpdateFailure("无法替换 " + (failed.empty() ? failure.path1().string() : failed.generic_string()) + "（" +
                        reasonOf(failure) + "）" + restoredText(lost, backupDir));
  }
  // What is left of the package is not needed for a roll-back.
  std::error_code ignored;
  fs::remove_all(updateDir, ignored);
  const fs::path parent = updateDir.parent_path();
  // For app/.update_tmp/pkg this removes app/.update_tmp as well; the second test spares an
  // application directory of that name.
  if (parent.filename() == ".update_tmp" && parent != appDir) fs::remove_all(parent, ignored);
  return update;
}

void applyUpdate(const fs::path& updateDir, const fs::path& appDir, const UpdaterOptions& options) {
  installUpdate(updateDir, appDir, options).commit();
}

}  // namespace zelk::updater
