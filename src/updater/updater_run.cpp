// The updater's run: its command line, the wait for the editor to end, and
// the one editor it starts at the end of every path.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <thread>

#include "update_applier.hpp"

extern char** environ;

namespace zelk::updater {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kPollStep{100};
constexpr const char* kOptionNames[4] = {"--app-dir", "--update-dir", "--wait-pid", "--app-exe"};

bool isInside(const fs::path& child, const fs::path& parent) {
  auto c = child.begin();
  for (auto p = parent.begin(); p != parent.end(); ++p, ++c) {
    if (c == child.end() || *c != *p) return false;
  }
  return c != child.end();
}

std::optional<long> parsePid(const std::string& value) {
  char* end = nullptr;
  errno = 0;
  const long pid = std::strtol(value.c_str(), &end, 10);
  if (value.empty() || *end != '\0' || errno != 0 || pid <= 0) return std::nullopt;
  return pid;
}

bool isBareFileName(const std::string& name) {
  return !name.empty() && !fs::path(name).has_parent_path() && name != "." && name != "..";
}

// The value after the first `option` of a command line that may be malformed.
std::optional<std::string> valueOf(const std::vector<std::string>& arguments, const char* option) {
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == option) return arguments[i + 1];
  }
  return std::nullopt;
}

fs::path ownDirectoryOf(const UpdaterOptions& options) {
  if (!options.ownDirectory.empty()) return options.ownDirectory;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && self.has_parent_path()) return self.parent_path();
  return fs::current_path(ec);
}

bool start(const UpdaterOptions& options, const fs::path& executable, std::string& error) {
  return options.startProgram ? options.startProgram(executable, error) : startApplication(executable, error);
}

// The reason the user reads at the editor's next start; a failure to write it
// is only reported on the updater's own error output.
void leaveResult(const fs::path& appDir, const std::string& reason) {
  std::cerr << "zelk_updater: " << reason << "\n";
  std::ofstream out(appDir / kResultFileName, std::ios::binary | std::ios::trunc);
  out << "更新失败：" << reason << "\n";
  if (!out) std::cerr << "zelk_updater: cannot write " << (appDir / kResultFileName).string() << "\n";
}

// The old editor again, after a failure whose reason is in the result file.
void restartOldEditor(const fs::path& appDir, const std::string& appExe, const UpdaterOptions& options) {
  std::string error;
  if (!start(options, appDir / appExe, error)) {
    std::cerr << "zelk_updater: starting " << appExe << " failed: " << error << "\n";
  }
}

std::string secondsText(std::chrono::milliseconds limit) {
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count());
}

// A command line that cannot be used: nothing is updated, but the user is
// told and gets the editor back, in the directory and after the process the
// command line names where it can be read, else the updater's own directory
// and the process that started it.
int refuseCommandLine(const std::vector<std::string>& arguments, const std::string& error,
                      const UpdaterOptions& options) {
  const std::string reason = "更新程序的启动参数无效（" + error + "），未做任何更改";
  fs::path appDir = ownDirectoryOf(options);
  if (const auto given = valueOf(arguments, "--app-dir")) {
    std::error_code ec;
    const fs::path canonical = fs::canonical(*given, ec);
    if (!ec && fs::is_directory(canonical, ec)) appDir = canonical;
  }
  std::string appExe = valueOf(arguments, "--app-exe").value_or(kDefaultAppExe);
  if (!isBareFileName(appExe)) appExe = kDefaultAppExe;
  std::optional<long> pid;
  if (const auto given = valueOf(arguments, "--wait-pid")) pid = parsePid(*given);
  if (!pid) pid = options.parentPid > 0 ? options.parentPid : static_cast<long>(getppid());

  leaveResult(appDir, reason);
  // Adopted by init: whoever started the updater has ended already.
  if (*pid > 1 && !waitForProcessEnd(*pid, options.waitLimit)) {
    std::cerr << "zelk_updater: process " << *pid << " still runs after " << secondsText(options.waitLimit)
              << " s; no second editor is started\n";
    return kBadCommandLine;
  }
  restartOldEditor(appDir, appExe, options);
  return kBadCommandLine;
}

}  // namespace

std::optional<UpdaterArguments> parseUpdaterArguments(const std::vector<std::string>& arguments, std::string& error) {
  UpdaterArguments out;
  bool seen[4] = {false, false, false, false};
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    int which = -1;
    for (int n = 0; n < 4; ++n) {
      if (arguments[i] == kOptionNames[n]) which = n;
    }
    if (which < 0) {
      error = "未知参数 " + arguments[i];
      return std::nullopt;
    }
    if (seen[which] || i + 1 >= arguments.size()) {
      error = std::string("参数 ") + kOptionNames[which] + " 重复或缺少值";
      return std::nullopt;
    }
    seen[which] = true;
    const std::string& value = arguments[i + 1];
    switch (which) {
      case 0: out.appDir = value; break;
      case 1: out.updateDir = value; break;
      case 2: {
        const auto pid = parsePid(value);
        if (!pid) {
          error = "进程号无效：" + value;
          return std::nullopt;
        }
        out.waitPid = *pid;
        break;
      }
      default: out.appExe = value; break;
    }
  }
  for (int n = 0; n < 4; ++n) {
    if (!seen[n]) {
      error = std::string("缺少参数 ") + kOptionNames[n];
      return std::nullopt;
    }
  }
  return out;
}

bool checkUpdaterPaths(UpdaterArguments& arguments, std::string& error) {
  std::error_code ec;
  const fs::path app = fs::canonical(arguments.appDir, ec);
  if (ec || !fs::is_directory(app)) {
    error = "应用目录不存在：" + arguments.appDir.string();
    return false;
  }
  const fs::path update = fs::canonical(arguments.updateDir, ec);
  if (ec || !fs::is_directory(update)) {
    error = "更新目录不存在：" + arguments.updateDir.string();
    return false;
  }
  if (!isInside(update, app)) {
    error = "更新目录不在应用目录之内：" + update.string();
    return false;
  }
  if (!isBareFileName(arguments.appExe)) {
    error = "应用程序必须是应用目录中的文件名：" + arguments.appExe;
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

int runUpdater(const std::vector<std::string>& arguments, const UpdaterOptions& options) {
  std::string error;
  auto parsed = parseUpdaterArguments(arguments, error);
  if (!parsed || !checkUpdaterPaths(*parsed, error)) return refuseCommandLine(arguments, error, options);
  const fs::path& appDir = parsed->appDir;
  if (!waitForProcessEnd(parsed->waitPid, options.waitLimit)) {
    // The running editor is the one the user keeps; it reads the reason at its next start.
    leaveResult(appDir, "Zelk 在 " + secondsText(options.waitLimit) + " 秒内没有退出，未做任何更改");
    return kEditorStillRuns;
  }
  std::optional<InstalledUpdate> installed;
  try {
    installed.emplace(installUpdate(parsed->updateDir, appDir, options));
  } catch (const UpdateFailure& failure) {
    leaveResult(appDir, failure.what());
    restartOldEditor(appDir, parsed->appExe, options);
    return kUpdateRefused;
  }
  const fs::path editor = appDir / parsed->appExe;
  if (start(options, editor, error)) {
    installed->commit();
    return kUpdated;
  }
  // A new version that cannot even be started is worse than the old one.
  const fs::path backupDir = installed->backupDirectory();
  const std::vector<fs::path> lost = installed->rollBack();
  leaveResult(appDir, "新版本无法启动（" + error + "）" + restoredText(lost, backupDir));
  restartOldEditor(appDir, parsed->appExe, options);
  return kNewEditorFailed;
}

}  // namespace zelk::updater
