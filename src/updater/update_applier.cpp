#include "update_applier.hpp"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <thread>

extern char** environ;

namespace zelk::updater {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::seconds kWaitLimit{120};
constexpr std::chrono::milliseconds kPollStep{100};

bool isInside(const fs::path& child, const fs::path& parent) {
  auto c = child.begin();
  for (auto p = parent.begin(); p != parent.end(); ++p, ++c) {
    if (c == child.end() || *c != *p) return false;
  }
  return c != child.end();
}

// Replaces target by source: a file by a rename (atomic on one file system), a
// directory by merging into an existing one.
void moveEntry(const fs::path& source, const fs::path& target) {
  const fs::file_status status = fs::symlink_status(source);
  if (fs::is_symlink(status)) return;
  const fs::file_status existing = fs::symlink_status(target);
  if (fs::is_directory(status)) {
    if (fs::is_directory(existing)) {
      for (const fs::directory_entry& entry : fs::directory_iterator(source)) moveEntry(entry.path(), target / entry.path().filename());
      return;
    }
    if (fs::exists(existing) || fs::is_symlink(existing)) fs::remove(target);
    fs::rename(source, target);
    return;
  }
  if (!fs::is_regular_file(status)) return;
  if (fs::is_directory(existing)) fs::remove_all(target);
  std::error_code renamed;
  fs::rename(source, target, renamed);
  if (!renamed) return;
  if (renamed != std::errc::cross_device_link) throw fs::filesystem_error("cannot replace", source, target, renamed);
  // Another file system: copy beside the target, then rename over it.
  fs::path part = target;
  part += ".part";
  fs::copy_file(source, part, fs::copy_options::overwrite_existing);
  fs::permissions(part, fs::status(source).permissions());
  fs::rename(part, target);
  fs::remove(source);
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

void applyUpdate(const fs::path& updateDir, const fs::path& appDir) {
  for (const fs::directory_entry& entry : fs::directory_iterator(updateDir)) {
    moveEntry(entry.path(), appDir / entry.path().filename());
  }
  std::error_code ignored;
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

int runUpdater(const std::vector<std::string>& arguments) {
  std::string error;
  auto parsed = parseUpdaterArguments(arguments, error);
  if (!parsed || !checkUpdaterPaths(*parsed, error)) {
    std::cerr << "zelk_updater: " << error << "\n";
    return 2;
  }
  if (!waitForProcessEnd(parsed->waitPid, kWaitLimit)) {
    std::cerr << "zelk_updater: process " << parsed->waitPid << " did not end; nothing was changed\n";
    return 3;
  }
  try {
    applyUpdate(parsed->updateDir, parsed->appDir);
  } catch (const fs::filesystem_error& failure) {
    std::cerr << "zelk_updater: applying the update failed: " << failure.what() << "\n";
    return 4;
  }
  if (!startApplication(parsed->appDir / parsed->appExe, error)) {
    std::cerr << "zelk_updater: starting " << parsed->appExe << " failed: " << error << "\n";
    return 5;
  }
  return 0;
}

}  // namespace zelk::updater
