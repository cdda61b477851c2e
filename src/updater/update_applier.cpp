#include "update_applier.hpp"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <thread>

extern char** environ;

namespace zelk::updater {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kPollStep{100};

bool isInside(const fs::path& child, const fs::path& parent) {
  auto c = child.begin();
  for (auto p = parent.begin(); p != parent.end(); ++p, ++c) {
    if (c == child.end() || *c != *p) return false;
  }
  return c != child.end();
}

// Top-level names of the application directory that belong to the user or to
// updating itself; a package never writes them.
bool isProtectedTopLevel(const fs::path& name) {
  const std::string text = name.string();
  return text == "config.yaml" || text == "config.yaml.bak" || text == "data" || text == ".update_tmp" ||
         text == kResultFileName || text.rfind(".update_backup", 0) == 0;
}

// A rename, or on another file system a copy beside the target renamed over it.
void renameFile(const fs::path& source, const fs::path& target) {
  std::error_code renamed;
  fs::rename(source, target, renamed);
  if (!renamed) return;
  if (renamed != std::errc::cross_device_link) throw fs::filesystem_error("cannot replace", source, target, renamed);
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
    if (isProtectedTopLevel(*relative.begin())) refuse(relative, "属于用户数据或更新本身");
    const fs::file_status source = it->symlink_status();
    const fs::file_status target = fs::symlink_status(appDir / relative, ec);
    if (fs::is_symlink(target) && fs::is_directory(source)) refuse(relative, "会写入链接指向的位置");
    if (fs::is_directory(source)) {
      if (fs::exists(target) && !fs::is_directory(target)) refuse(relative, "会以目录替换文件");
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
  std::string pattern = (appDir / ".update_backup_XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    throw UpdateFailure(std::string("无法创建备份目录（") + std::strerror(errno) + "），未做任何更改");
  }
  return pattern;
}

// One moved file: where its old version waits, when it had one.
struct Step {
  fs::path relative;
  bool backedUp = false;
  bool installed = false;
};

// Puts every old file back and removes what was added; the paths it could not restore.
std::vector<fs::path> rollBack(const std::vector<Step>& steps, const std::vector<fs::path>& createdDirectories,
                               const fs::path& appDir, const fs::path& backupDir) {
  std::vector<fs::path> lost;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    std::error_code ec;
    const fs::path target = appDir / step->relative;
    if (step->backedUp) {
      fs::rename(backupDir / step->relative, target, ec);
    } else if (step->installed) {
      fs::remove(target, ec);
    }
    if (ec) lost.push_back(step->relative);
  }
  for (auto dir = createdDirectories.rbegin(); dir != createdDirectories.rend(); ++dir) {
    std::error_code ignored;
    fs::remove(appDir / *dir, ignored);
  }
  return lost;
}

}  // namespace

std::optional<UpdaterArguments> parseUpdaterArguments(const std::vector<std::string>& arguments, std::string& error) {
  UpdaterArguments out;
  bool seen[4] = {false, false, false, false};
  const char* const names[4] = {"--app-dir", "--update-dir", "--wait-pid", "--app-exe"};
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    int which = -1;
    for (int n = 0; n < 4; ++n) {
      if (arguments[i] == names[n]) which = n;
    }
    if (which < 0) {
      error = "unknown argument: " + arguments[i];
      return std::nullopt;
    }
    if (seen[which] || i + 1 >= arguments.size()) {
      error = std::string("repeated or missing value: ") + names[which];
      return std::nullopt;
    }
    seen[which] = true;
    const std::string& value = arguments[i + 1];
    switch (which) {
      case 0: out.appDir = value; break;
      case 1: out.updateDir = value; break;
      case 2: {
        char* end = nullptr;
        errno = 0;
        const long pid = std::strtol(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0' || errno != 0 || pid <= 0) {
          error = "invalid process id: " + value;
          return std::nullopt;
        }
        out.waitPid = pid;
        break;
      }
      default: out.appExe = value; break;
    }
  }
  for (int n = 0; n < 4; ++n) {
    if (!seen[n]) {
      error = std::string("missing ") + names[n];
      return std::nullopt;
    }
  }
  return out;
}

bool checkUpdaterPaths(UpdaterArguments& arguments, std::string& error) {
  std::error_code ec;
  const fs::path app = fs::canonical(arguments.appDir, ec);
  if (ec || !fs::is_directory(app)) {
    error = "application directory not found: " + arguments.appDir.string();
    return false;
  }
  const fs::path update = fs::canonical(arguments.updateDir, ec);
  if (ec || !fs::is_directory(update)) {
    error = "update directory not found: " + arguments.updateDir.string();
    return false;
  }
  if (!isInside(update, app)) {
    error = "update directory is not inside the application directory: " + update.string();
    return false;
  }
  const fs::path exe(arguments.appExe);
  if (arguments.appExe.empty() || exe.has_parent_path() || arguments.appExe == "." || arguments.appExe == "..") {
    error = "application executable must be a file name: " + arguments.appExe;
    return false;
  }
  arguments.appDir = app;
  arguments.updateDir = update;
  return true;
}

bool waitForProcessEnd(long pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
#ifdef SYS_pidfd_open
  const long fd = syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0);
  if (fd >= 0) {
    pollfd entry{static_cast<int>(fd), POLLIN, 0};
    int ready = 0;
    do {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      ready = poll(&entry, 1, static_cast<int>(std::max<long long>(0, left.count())));
    } while (ready < 0 && errno == EINTR);
    close(static_cast<int>(fd));
    return ready > 0;
  }
  if (errno == ESRCH) return true;
#endif
  // Without process descriptors: look again every step until it is gone.
  while (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollStep);
  }
  return true;
}

void applyUpdate(const fs::path& updateDir, const fs::path& appDir, const UpdaterOptions& options) {
  const Plan plan = planUpdate(updateDir, appDir);
  const auto move = options.moveFile ? options.moveFile : renameFile;
  const fs::path backupDir = makeBackupDirectory(appDir);
  std::vector<fs::path> created;
  std::vector<Step> steps;
  steps.reserve(plan.files.size());
  try {
    for (const fs::path& dir : plan.directories) {
      fs::create_directory(appDir / dir);
      created.push_back(dir);
    }
    for (const fs::path& relative : plan.files) {
      const fs::path target = appDir / relative;
      Step& step = steps.emplace_back(Step{relative});
      if (fs::exists(fs::symlink_status(target))) {
        fs::create_directories((backupDir / relative).parent_path());
        fs::rename(target, backupDir / relative);
        step.backedUp = true;
      }
      step.installed = true;
      move(updateDir / relative, target);
    }
  } catch (const fs::filesystem_error& failure) {
    const fs::path failed = steps.empty() ? fs::path() : steps.back().relative;
    const std::vector<fs::path> lost = rollBack(steps, created, appDir, backupDir);
    std::string message = "无法替换 " + (failed.empty() ? failure.path1().string() : failed.generic_string()) + "（" +
                          reasonOf(failure) + "）";
    if (lost.empty()) {
      std::error_code ignored;
      fs::remove_all(backupDir, ignored);
      throw UpdateFailure(message + "，已恢复原有版本");
    }
    message += "，且以下文件未能恢复（旧版本保存在 " + backupDir.string() + "）：";
    for (std::size_t i = 0; i < lost.size(); ++i) message += (i ? "、" : "") + lost[i].generic_string();
    throw UpdateFailure(message);
  }
  std::error_code ignored;
  fs::remove_all(backupDir, ignored);
  fs::remove_all(updateDir, ignored);
  const fs::path parent = updateDir.parent_path();
  if (parent.filename() == ".update_tmp" && parent != appDir) fs::remove_all(parent, ignored);
}

bool startApplication(const fs::path& executable, std::string& error) {
  const std::string program = executable.string();
  char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t child = 0;
  const int failed = posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (failed != 0) {
    error = std::strerror(failed);
    return false;
  }
  return true;
}

namespace {

// The reason the user reads at the editor's next start; a failure to write it
// is only reported on the updater's own error output.
void leaveResult(const fs::path& appDir, const std::string& reason) {
  std::cerr << "zelk_updater: " << reason << "\n";
  std::ofstream out(appDir / kResultFileName, std::ios::binary | std::ios::trunc);
  out << "更新失败：" << reason << "\n";
  if (!out) std::cerr << "zelk_updater: cannot write " << (appDir / kResultFileName).string() << "\n";
}

int restartAfterFailure(const UpdaterArguments& arguments, const std::string& reason, int code) {
  leaveResult(arguments.appDir, reason);
  std::string error;
  if (!startApplication(arguments.appDir / arguments.appExe, error)) {
    std::cerr << "zelk_updater: starting " << arguments.appExe << " failed: " << error << "\n";
  }
  return code;
}

}  // namespace

int runUpdater(const std::vector<std::string>& arguments, const UpdaterOptions& options) {
  std::string error;
  auto parsed = parseUpdaterArguments(arguments, error);
  if (!parsed || !checkUpdaterPaths(*parsed, error)) {
    std::cerr << "zelk_updater: " << error << "\n";
    return 2;
  }
  if (!waitForProcessEnd(parsed->waitPid, options.waitLimit)) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(options.waitLimit).count();
    return restartAfterFailure(*parsed, "Zelk 在 " + std::to_string(seconds) + " 秒内没有退出，未做任何更改", 3);
  }
  try {
    applyUpdate(parsed->updateDir, parsed->appDir, options);
  } catch (const UpdateFailure& failure) {
    return restartAfterFailure(*parsed, failure.what(), 4);
  }
  if (!startApplication(parsed->appDir / parsed->appExe, error)) {
    std::cerr << "zelk_updater: starting " << parsed->appExe << " failed: " << error << "\n";
    return 5;
  }
  return 0;
}

}  // namespace zelk::updater
