// The zelk_updater program over a scratch application directory: it waits for
// the editor's process to end, moves the update in and starts the editor
// again; it refuses command lines that would touch anything else. Every way
// it ends leaves the reason of a failure in the result file, starts exactly
// one editor once the old one has ended, and never a second one beside it.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include <unistd.h>

#include <filesystem>

#include "infrastructure/update/update_result.hpp"
#include "support/qt_wait.hpp"
#include "support/temp_dir.hpp"
#include "update_applier.hpp"
#include "update_test_support.hpp"

namespace zelk {
namespace {

namespace fs = std::filesystem;

void writeText(const fs::path& path, const std::string& text) {
  test::writeBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }
QString u8(const char* text) { return QString::fromUtf8(text); }

// No process has this id.
constexpr long kEndedPid = 999999999;

// The editors a run started (or tried to), in order.
struct Starts {
  std::vector<fs::path> tried;
  int started = 0;
};

// Records every start; really starts the program unless `refuse` says it cannot be started.
updater::StartProgram recording(Starts& starts, std::function<bool(int attempt)> refuse = {}) {
  return [&starts, refuse](const fs::path& executable, std::string& error) {
    starts.tried.push_back(executable);
    if (refuse && refuse(static_cast<int>(starts.tried.size()))) {
      error = "refused by the test";
      return false;
    }
    if (!updater::startApplication(executable, error)) return false;
    ++starts.started;
    return true;
  };
}

class UpdaterTest : public ::testing::Test {
 protected:
  UpdaterTest() {
    fs::create_directories(cwd());
    fs::create_directories(payload());
    fs::copy_file(ZELK_UPDATE_STUB_PATH, app() / "zelk");
    writeText(app() / "old.txt", "keep");
    writeText(app() / "lib/core.so", "old library");
    writeText(payload() / "lib/core.so", "new library");
    writeText(payload() / "lib/extra/more.so", "added deep");
    writeText(payload() / "new.txt", "added");
    fs::copy_file(ZELK_UPDATE_STUB_PATH, payload() / "zelk");
  }

  fs::path app() const { return dir_.path() / "app"; }
  fs::path payload() const { return app() / ".update_tmp" / "zelk-2.0.0"; }
  fs::path cwd() const { return dir_.path() / "cwd"; }

  // Runs the updater program to its end; its exit code.
  int runProgram(const QString& program, const QStringList& arguments) {
    QProcess updater;
    updater.setWorkingDirectory(q(cwd()));
    updater.start(program, arguments);
    EXPECT_TRUE(updater.waitForFinished(20000));
    return updater.exitCode();
  }
  int runUpdater(const QStringList& arguments) { return runProgram(QStringLiteral(ZELK_UPDATER_PATH), arguments); }

  QStringList arguments(long pid) const {
    return {"--app-dir", q(app()), "--update-dir", q(payload()), "--wait-pid", QString::number(pid), "--app-exe", "zelk"};
  }

  // The updater run inside the test, in the scratch working directory, as if
  // it lay in the application directory and the editor had started it.
  int runInProcess(const QStringList& commandLine, updater::UpdaterOptions options) {
    if (options.ownDirectory.empty()) options.ownDirectory = app();
    if (options.parentPid == 0) options.parentPid = kEndedPid;
    const QString before = QDir::currentPath();
    QDir::setCurrent(q(cwd()));
    std::vector<std::string> args;
    for (const QString& a : commandLine) args.push_back(a.toStdString());
    const int code = updater::runUpdater(args, options);
    QDir::setCurrent(before);
    return code;
  }
  int runInProcess(long pid, const updater::UpdaterOptions& options) { return runInProcess(arguments(pid), options); }

  QString result() const { return QString::fromUtf8(test::readFile(app() / updater::kResultFileName)); }

  // The old installation, untouched.
  void expectOldInstallation(const std::string& context) {
    EXPECT_EQ(test::readFile(app() / "lib/core.so"), "old library") << context;
    EXPECT_EQ(test::readFile(app() / "old.txt"), "keep") << context;
    EXPECT_EQ(test::readFile(app() / "zelk"), test::readFile(ZELK_UPDATE_STUB_PATH)) << context;
    EXPECT_FALSE(fs::exists(app() / "new.txt")) << context;
    EXPECT_FALSE(fs::exists(app() / "lib/extra")) << context;
    for (const auto& entry : fs::directory_iterator(app())) {
      EXPECT_NE(entry.path().filename().string().rfind(".update_backup", 0), 0u) << context;
    }
  }

  // The stub editor's lines: one per editor it started as.
  QByteArray restarts() const { return test::readFile(cwd() / "restarted.txt"); }
  QByteArray restartLine(const fs::path& editor) const {
    return "restarted " + QByteArray::fromStdString(editor.string()) + "\n";
  }
  // Exactly one editor, `editor`, has started and written its line.
  void expectOneRestart(const fs::path& editor, const std::string& context) {
    EXPECT_TRUE(test::pumpUntil([&] { return restarts().endsWith("\n"); })) << context;
    EXPECT_EQ(restarts(), restartLine(editor)) << context;
  }

  test::TempDir dir_{"updater"};
};

TEST_F(UpdaterTest, WaitsForTheEditorThenAppliesTheUpdateAndRestartsIt) {
  QProcess editor;
  editor.start(QStringLiteral(ZELK_UPDATE_STUB_PATH), {QStringLiteral("--block")});
  ASSERT_TRUE(editor.waitForStarted());

  QProcess updater;
  updater.setWorkingDirectory(q(cwd()));
  updater.start(QStringLiteral(ZELK_UPDATER_PATH), arguments(editor.processId()));
  ASSERT_TRUE(updater.waitForStarted());
  // Nothing moves while the editor runs.
  EXPECT_FALSE(fs::exists(app() / "new.txt"));

  editor.closeWriteChannel();
  ASSERT_TRUE(editor.waitForFinished());
  ASSERT_TRUE(updater.waitForFinished(20000));
  EXPECT_EQ(updater.exitCode(), 0) << updater.readAllStandardError().toStdString();

  EXPECT_EQ(test::readFile(app() / "lib/core.so"), "new library");
  EXPECT_EQ(test::readFile(app() / "lib/extra/more.so"), "added deep");
  EXPECT_EQ(test::readFile(app() / "new.txt"), "added");
  EXPECT_EQ(test::readFile(app() / "old.txt"), "keep");
  EXPECT_FALSE(fs::exists(app() / ".update_tmp"));
  EXPECT_FALSE(fs::exists(app() / updater::kResultFileName));
  for (const auto& entry : fs::directory_iterator(app())) {
    EXPECT_NE(entry.path().filename().string().rfind(".update_backup", 0), 0u) << entry.path();
  }
  // The editor starts again, once, from the application directory, in the working directory it had.
  expectOneRestart(app() / "zelk", "updated");
}

TEST_F(UpdaterTest, AnUnusableCommandLineChangesNothingTellsTheUserAndStartsTheEditorOnce) {
  fs::create_directories(dir_.path() / "elsewhere");
  writeText(dir_.path() / "elsewhere" / "evil.txt", "x");
  fs::copy_file(ZELK_UPDATE_STUB_PATH, dir_.path() / "elsewhere" / "zelk");
  const QString pid = QString::number(kEndedPid);
  const QString missing = q(dir_.path() / "missing");
  const struct {
    const char* name;
    QStringList arguments;
    const char* reason;  // in the result, after "更新程序的启动参数无效（"
  } cases[] = {
      {"update outside the application",
       {"--app-dir", q(app()), "--update-dir", q(dir_.path() / "elsewhere"), "--wait-pid", pid, "--app-exe", "zelk"},
       "更新目录不在应用目录之内"},
      {"update is the application",
       {"--app-dir", q(app()), "--update-dir", q(app()), "--wait-pid", pid, "--app-exe", "zelk"},
       "更新目录不在应用目录之内"},
      {"update directory missing",
       {"--app-dir", q(app()), "--update-dir", missing, "--wait-pid", pid, "--app-exe", "zelk"}, "更新目录不存在"},
      // The editor by its usual name, not by the path it was given.
      {"executable with a path",
       {"--app-dir", q(app()), "--update-dir", q(payload()), "--wait-pid", pid, "--app-exe", "../elsewhere/zelk"},
       "应用程序必须是应用目录中的文件名"},
      {"pid not a number",
       {"--app-dir", q(app()), "--update-dir", q(payload()), "--wait-pid", "12x", "--app-exe", "zelk"}, "进程号无效"},
      {"missing option", {"--app-dir", q(app()), "--update-dir", q(payload()), "--wait-pid", pid}, "缺少参数 --app-exe"},
      {"unknown option",
       {"--app-dir", q(app()), "--update-dir", q(payload()), "--wait-pid", pid, "--app-exe", "zelk", "--shell", "x"},
       "未知参数 --shell"},
      // Without a usable application directory: the updater's own one.
      {"application directory missing",
       {"--app-dir", missing, "--update-dir", q(payload()), "--wait-pid", pid, "--app-exe", "zelk"}, "应用目录不存在"},
      {"no arguments", {}, "缺少参数 --app-dir"},
  };
  for (const auto& c : cases) {
    fs::remove(app() / updater::kResultFileName);
    Starts starts;
    updater::UpdaterOptions options;
    options.startProgram = recording(starts);
    EXPECT_EQ(runInProcess(c.arguments, options), 2) << c.name;
    EXPECT_FALSE(fs::exists(app() / "new.txt")) << c.name;
    EXPECT_FALSE(fs::exists(app() / "evil.txt")) << c.name;
    EXPECT_TRUE(fs::exists(payload() / "new.txt")) << c.name;
    EXPECT_TRUE(result().startsWith(u8("更新失败：更新程序的启动参数无效（") + u8(c.reason))) << result().toStdString();
    EXPECT_TRUE(result().endsWith(u8("），未做任何更改\n"))) << result().toStdString();
    ASSERT_EQ(starts.tried.size(), 1u) << c.name;
    EXPECT_EQ(starts.tried[0], app() / "zelk") << c.name;
  }
  // Each started editor ran once, from the application directory.
  const auto expected = static_cast<qsizetype>(std::size(cases));
  ASSERT_TRUE(test::pumpUntil([&] { return restarts().count('\n') == expected; }));
  EXPECT_EQ(restarts(), restartLine(app() / "zelk").repeated(expected));
}

TEST_F(UpdaterTest, AnUnusableCommandLineWaitsForTheEditorItNamesOrForItsStarter) {
  const QString self = QString::number(getpid());
  const struct {
    const char* name;
    QStringList arguments;
    long parentPid;
    bool editorEnded;
  } cases[] = {
      {"its pid, still running", {"--app-dir", q(app()), "--wait-pid", self, "--app-exe", "zelk"}, kEndedPid, false},
      {"its pid, ended", {"--app-dir", q(app()), "--wait-pid", QString::number(kEndedPid)}, static_cast<long>(getpid()), true},
      {"no pid, the starter still running", {"--app-dir", q(app())}, static_cast<long>(getpid()), false},
      {"no pid, the starter ended", {"--app-dir", q(app()), "--wait-pid", "x"}, kEndedPid, true},
  };
  for (const auto& c : cases) {
    fs::remove(app() / updater::kResultFileName);
    Starts starts;
    updater::UpdaterOptions options;
    options.waitLimit = std::chrono::milliseconds(0);
    options.parentPid = c.parentPid;
    options.startProgram = recording(starts, [](int) { return true; });
    EXPECT_EQ(runInProcess(c.arguments, options), 2) << c.name;
    EXPECT_TRUE(result().startsWith(u8("更新失败：更新程序的启动参数无效（"))) << c.name;
    // A second editor never starts beside one that still runs.
    EXPECT_EQ(starts.tried.size(), c.editorEnded ? 1u : 0u) << c.name;
    expectOldInstallation(c.name);
  }
}

TEST_F(UpdaterTest, TheProgramWithoutAnApplicationDirectoryUsesItsOwnAndRestartsTheEditorThere) {
  // As installed: the updater beside the editor.
  fs::copy_file(ZELK_UPDATER_PATH, app() / "zelk_updater");
  EXPECT_EQ(runProgram(q(app() / "zelk_updater"),
                       {"--update-dir", q(payload()), "--wait-pid", QString::number(kEndedPid), "--app-exe", "zelk"}),
            2);
  expectOldInstallation("refused");
  EXPECT_EQ(result(), u8("更新失败：更新程序的启动参数无效（缺少参数 --app-dir），未做任何更改\n"));
  expectOneRestart(app() / "zelk", "refused");
}

TEST_F(UpdaterTest, AMoveThatFailsHalfwayPutsEveryOldFileBack) {
  writeText(app() / "new.txt.keep", "unrelated");
  int moves = 0;
  Starts starts;
  updater::UpdaterOptions options;
  options.startProgram = recording(starts);
  // The second file cannot be written, as into a read-only target.
  options.moveFile = [&](const fs::path& source, const fs::path& target) {
    if (++moves == 2) {
      throw fs::filesystem_error("cannot replace", source, target, std::make_error_code(std::errc::read_only_file_system));
    }
    fs::rename(source, target);
  };
  EXPECT_EQ(runInProcess(kEndedPid, options), 4);
  EXPECT_EQ(moves, 2);
  expectOldInstallation("rolled back");
  EXPECT_EQ(test::readFile(app() / "new.txt.keep"), "unrelated");
  EXPECT_TRUE(result().startsWith(u8("更新失败：无法替换 "))) << result().toStdString();
  EXPECT_TRUE(result().contains(u8("已恢复原有版本"))) << result().toStdString();
  EXPECT_EQ(starts.tried, std::vector<fs::path>{app() / "zelk"});
  expectOneRestart(app() / "zelk", "rolled back");
  // The editor finds the reason once.
  const QString written = result();
  EXPECT_EQ(takeUpdateResult(q(app())), written.trimmed());
  EXPECT_FALSE(fs::exists(app() / updater::kResultFileName));
  EXPECT_EQ(takeUpdateResult(q(app())), std::nullopt);
}

TEST_F(UpdaterTest, EntriesThatWouldReplaceADirectoryOrUserFilesAreRefusedBeforeAnythingMoves) {
  writeText(app() / "config.yaml", "host: db");
  writeText(app() / "data/notes.txt", "mine");
  writeText(app() / "plugins/a.so", "plugin");
  const struct {
    const char* name;
    const char* entry;
    const char* named;  // what the refusal names: the protected top-level entry
  } cases[] = {
      {"a file named like a directory", "plugins", "plugins"},
      {"the user's configuration", "config.yaml", "config.yaml"},
      {"the user's data", "data/notes.txt", "data"},
  };
  for (const auto& c : cases) {
    writeText(payload() / c.entry, "package");
    fs::remove(cwd() / "restarted.txt");
    fs::remove(app() / updater::kResultFileName);
    EXPECT_EQ(runUpdater(arguments(kEndedPid)), 4) << c.name;
    expectOldInstallation(c.name);
    EXPECT_EQ(test::readFile(app() / "config.yaml"), "host: db") << c.name;
    EXPECT_EQ(test::readFile(app() / "data/notes.txt"), "mine") << c.name;
    EXPECT_EQ(test::readFile(app() / "plugins/a.so"), "plugin") << c.name;
    EXPECT_TRUE(result().startsWith(u8("更新失败：更新包中的 ") + c.named)) << result().toStdString();
    expectOneRestart(app() / "zelk", c.name);
    fs::remove(payload() / c.entry);
  }
}

TEST_F(UpdaterTest, AnEditorThatDoesNotEndInTimeChangesNothingIsToldAndGetsNoSecondEditor) {
  Starts starts;
  updater::UpdaterOptions options;
  options.waitLimit = std::chrono::milliseconds(0);
  options.startProgram = recording(starts);
  // This test's own process never ends in time.
  EXPECT_EQ(runInProcess(static_cast<long>(getpid()), options), 3);
  expectOldInstallation("timed out");
  EXPECT_TRUE(fs::exists(payload() / "new.txt"));
  EXPECT_EQ(result(), u8("更新失败：Zelk 在 0 秒内没有退出，未做任何更改\n"));
  EXPECT_TRUE(starts.tried.empty());
}

TEST_F(UpdaterTest, ANewEditorThatCannotStartIsRolledBackAndTheOldOneStarts) {
  // The package's editor is no program at all.
  fs::remove(payload() / "zelk");
  writeText(payload() / "zelk", "not a program");
  fs::permissions(payload() / "zelk", fs::perms::owner_read | fs::perms::owner_write);
  fs::copy_file(ZELK_UPDATER_PATH, app() / "zelk_updater");
  EXPECT_EQ(runProgram(q(app() / "zelk_updater"), arguments(kEndedPid)), 5);
  expectOldInstallation("new editor failed");
  EXPECT_FALSE(fs::exists(app() / ".update_tmp"));
  EXPECT_TRUE(result().startsWith(u8("更新失败：新版本无法启动（"))) << result().toStdString();
  EXPECT_TRUE(result().endsWith(u8("，已恢复原有版本\n"))) << result().toStdString();
  expectOneRestart(app() / "zelk", "new editor failed");
}

TEST_F(UpdaterTest, WhenNeitherEditorStartsTheOldInstallationAndTheReasonStay) {
  Starts starts;
  updater::UpdaterOptions options;
  options.startProgram = recording(starts, [](int) { return true; });
  EXPECT_EQ(runInProcess(kEndedPid, options), 5);
  expectOldInstallation("nothing starts");
  EXPECT_EQ(result(), u8("更新失败：新版本无法启动（refused by the test），已恢复原有版本\n"));
  // The new one, then the old one: each tried once.
  EXPECT_EQ(starts.tried, (std::vector<fs::path>{app() / "zelk", app() / "zelk"}));
  EXPECT_EQ(starts.started, 0);
}

}  // namespace
}  // namespace zelk
