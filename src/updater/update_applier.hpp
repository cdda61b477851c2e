// What zelk_updater does: reads its command line, waits until the editor's
// process has ended, moves the content of the update directory into the
// application directory (replacing files of the same name) and starts the
// editor again. The update directory must lie inside the application
// directory, the executable is a bare file name of that directory, and links
// in the update directory are never followed or moved.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zelk::updater {

struct UpdaterArguments {
  std::filesystem::path appDir;
  std::filesystem::path updateDir;
  long waitPid = 0;
  std::string appExe;
};

// The four options, each once, in any order; none with a reason in `error` otherwise.
std::optional<UpdaterArguments> parseUpdaterArguments(const std::vector<std::string>& arguments, std::string& error);

// Checks the paths of valid arguments; false with a reason.
bool checkUpdaterPaths(UpdaterArguments& arguments, std::string& error);

// True once the process has ended (or never existed); false when it still runs after the limit.
bool waitForProcessEnd(long pid, std::chrono::milliseconds limit);

// Moves everything below updateDir into appDir, then removes updateDir (and
// the staging directory around it). Throws std::filesystem::filesystem_error.
void applyUpdate(const std::filesystem::path& updateDir, const std::filesystem::path& appDir);

// Starts appDir/appExe detached in the current working directory; false with a reason.
bool startApplication(const std::filesystem::path& executable, std::string& error);

// The whole run; the process exit code.
int runUpdater(const std::vector<std::string>& arguments);

}  // namespace zelk::updater
