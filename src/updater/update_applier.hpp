// What zelk_updater does: reads its command line, waits until the editor's
// process has ended, moves the content of the update directory into the
// application directory and starts the editor again. The move is one
// transaction: every file it replaces is first moved aside, and any failure
// puts every one of them back, so the installation is either the old one or
// the new one. A package entry that would replace a directory, write through
// a link or touch the user's own files (config.yaml, data/) refuses the whole
// update before anything moves. On every failure after the command line was
// accepted the old editor is started again and finds the reason in the
// result file of the application directory. The update directory must lie
// inside the application directory, the executable is a bare file name of
// that directory, and links in the update directory are never followed.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelk::updater {

// The file the editor reads (and deletes) at its next start: one line of UTF-8.
inline constexpr char kResultFileName[] = ".update_result";

struct UpdaterArguments {
  std::filesystem::path appDir;
  std::filesystem::path updateDir;
  long waitPid = 0;
  std::string appExe;
};

// A failure the user is told about, in Chinese, after "更新失败：".
class UpdateFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct UpdaterOptions {
  // How long the editor may take to end.
  std::chrono::milliseconds waitLimit{std::chrono::seconds(120)};
  // Puts one new file in place of its target; tests make it fail halfway.
  std::function<void(const std::filesystem::path& source, const std::filesystem::path& target)> moveFile;
};

// The four options, each once, in any order; none with a reason in `error` otherwise.
std::optional<UpdaterArguments> parseUpdaterArguments(const std::vector<std::string>& arguments, std::string& error);

// Checks the paths of valid arguments; false with a reason.
bool checkUpdaterPaths(UpdaterArguments& arguments, std::string& error);

// True once the process has ended (or never existed); false when it still runs after the limit.
bool waitForProcessEnd(long pid, std::chrono::milliseconds limit);

// Moves everything below updateDir into appDir as one transaction, then
// removes updateDir (and the staging directory around it). Throws
// UpdateFailure: nothing changed, or everything was put back.
void applyUpdate(const std::filesystem::path& updateDir, const std::filesystem::path& appDir,
                 const UpdaterOptions& options = {});

// Starts appDir/appExe detached in the current working directory; false with a reason.
bool startApplication(const std::filesystem::path& executable, std::string& error);

// The whole run; the process exit code.
int runUpdater(const std::vector<std::string>& arguments, const UpdaterOptions& options = {});

}  // namespace zelk::updater
