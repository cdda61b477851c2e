// What zelk_updater does: reads its command line, waits until the editor's
// process has ended, moves the content of the update directory into the
// application directory and starts the editor again. The move is one
// transaction: every file it replaces is first moved aside, and any failure
// puts every one of them back, so the installation is either the old one or
// the new one; the old files are dropped only once the new editor has
// started. A package entry that would replace a directory, write through a
// link or touch the user's own files (config.yaml, data/) refuses the whole
// update before anything moves. The update directory must lie inside the
// application directory, the executable is a bare file name of that
// directory, and links in the update directory are never followed.
//
// Whatever goes wrong, the user hears of it and ends up with one editor:
// every failure leaves its reason in the result file of the application
// directory and starts the old editor again once the old process has ended,
// and none starts an editor while the old one still runs. A command line
// that cannot be used names the directory and the process as best it can
// (the updater's own directory, its parent process) for that purpose only.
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

// The editor's file name when the command line does not give a usable one.
#ifdef _WIN32
inline constexpr char kDefaultAppExe[] = "zelk.exe";
#else
inline constexpr char kDefaultAppExe[] = "zelk";
#endif

// The exit codes.
enum ExitCode : int {
  kUpdated = 0,
  kBadCommandLine = 2,
  kEditorStillRuns = 3,
  kUpdateRefused = 4,
  kNewEditorFailed = 5,
};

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

using StartProgram = std::function<bool(const std::filesystem::path& executable, std::string& error)>;

struct UpdaterOptions {
  // How long the editor may take to end.
  std::chrono::milliseconds waitLimit{std::chrono::seconds(120)};
  // Puts one new file in place of its target; tests make it fail halfway.
  std::function<void(const std::filesystem::path& source, const std::filesystem::path& target)> moveFile;
  // Starts the editor (startApplication when unset); tests count the starts.
  StartProgram startProgram;
  // The updater's own directory (that of /proc/self/exe when empty): the
  // application directory of a command line that names none.
  std::filesystem::path ownDirectory;
  // The process that started the updater (getppid() when 0): the editor to
  // wait for when the command line names no usable process id.
  long parentPid = 0;
};

// The four options, each once, in any order; none with a reason in `error` otherwise.
std::optional<UpdaterArguments> parseUpdaterArguments(const std::vector<std::string>& arguments, std::string& error);

// Checks the paths of valid arguments; false with a reason.
bool checkUpdaterPaths(UpdaterArguments& arguments, std::string& error);

// True once the process has ended (or never existed); false when it still runs after the limit.
bool waitForProcessEnd(long pid, std::chrono::milliseconds limit);

// An update moved into place whose replaced files are still kept aside.
class InstalledUpdate {
 public:
  InstalledUpdate(const InstalledUpdate&) = delete;
  InstalledUpdate& operator=(const InstalledUpdate&) = delete;
  InstalledUpdate(InstalledUpdate&& other) noexcept;
  InstalledUpdate& operator=(InstalledUpdate&&) = delete;
  // One neither committed nor rolled back keeps its replaced files aside.
  ~InstalledUpdate() = default;

  // Drops the replaced files: the update stays.
  void commit();
  // Puts every replaced file back and removes what was added; the paths it
  // could not restore (then the old versions stay in backupDirectory()).
  std::vector<std::filesystem::path> rollBack();
  const std::filesystem::path& backupDirectory() const { return backupDir_; }

 private:
  friend InstalledUpdate installUpdate(const std::filesystem::path&, const std::filesystem::path&,
                                       const UpdaterOptions&);
  struct Step {
    std::filesystem::path relative;
    bool backedUp = false;
    bool installed = false;
  };
  InstalledUpdate() = default;

  std::filesystem::path appDir_;
  std::filesystem::path backupDir_;
  std::vector<std::filesystem::path> createdDirectories_;
  std::vector<Step> steps_;
  bool open_ = false;
};

// Moves everything below updateDir into appDir as one transaction and then
// removes updateDir (and the staging directory around it); the replaced files
// wait in the result until it is committed or rolled back. Throws
// UpdateFailure: nothing changed, or everything was put back.
InstalledUpdate installUpdate(const std::filesystem::path& updateDir, const std::filesystem::path& appDir,
                              const UpdaterOptions& options = {});

// How a roll-back ended, for the user: "，已恢复原有版本" or the files it lost.
std::string restoredText(const std::vector<std::filesystem::path>& lost, const std::filesystem::path& backupDir);

// installUpdate, committed at once.
void applyUpdate(const std::filesystem::path& updateDir, const std::filesystem::path& appDir,
                 const UpdaterOptions& options = {});

// Starts the executable detached in the current working directory; false
// with a reason when it cannot be run.
bool startApplication(const std::filesystem::path& executable, std::string& error);

// The whole run; the process exit code (ExitCode).
int runUpdater(const std::vector<std::string>& arguments, const UpdaterOptions& options = {});

}  // namespace zelk::updater
