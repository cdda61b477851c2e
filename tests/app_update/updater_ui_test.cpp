// The zelk_updater program over a scratch application directory: it waits for
// the editor's process to end, moves the update in and starts the editor
// again; it refuses command lines that would touch anything else, and a
// failed update leaves the old installation, the old editor running and the
// reason in the result file.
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

  // Runs the updater to its end; its exit code.
  int runUpdater(const QStringList& arguments) {
    QProcess updater;
    updater.setWorkingDirectory(q(cwd()));
    updater.start(QStringLiteral(ZELK_UPDATER_PATH), arguments);
    EXPECT_TRUE(updater.waitForFinished(20000));
    return updater.exitCode();
  }

  QStringList arguments(long pid) const {
    return {"--app-dir", q(app()), "--update-dir", q(payload()), "--wait-pid", QString::number(pid), "--app-exe", "zelk"};
  }

  // The updater run inside the test, in the scratch working directory.
  int runInProcess(long pid, const updater::UpdaterOptions& options) {
    const QString before = QDir::currentPath();
    QDir::setCurrent(q(cwd()));
    std::vector<std::string> args;
    for (const QString& a : arguments(pid)) args.push_back(a.toStdString());
    const int code = updater::runUpdater(args, options);
    QDir::setCurrent(before);
    return code;
  }

  QString result() const { return QString::fromUtf8(test::readFile(app() / updater::kResultFileName)); }

  // The old installation, untouched.
  void expectOldInstallation(const std::string& context) {
    EXPECT_EQ(test::readFile(app() / "lib/core.so"), "old library") << context;
    EXPECT_EQ(test::readFile(app() / "old.txt"), "keep") << context;
    EXPECT_FALSE(fs::exists(app() / "new.txt")) << context;
    EXPECT_FALSE(fs::exists(app() / "lib/extra")) << context;
    for (const auto& entry : fs::directory_iterator(app())) {
      EXPECT_NE(entry.path().filename().string().rfind(".update_backup", 0), 0u) << context;
    }
  }

  bool editorRestarted() {
    return test::pumpUntil([&] { return test::readFile(cwd() / "restarted.txt").endsWith("\n"); });
  }

  test::TempDir dir_{"updater"};
};

TEST_F(UpdaterTest, WaitsForTheEditorThenAppliesTheUpdateAndRestartsIt) {
  QProcess editor;
  editor.start(QStringLiteral(ZELK_UPDATE_STUB_PATH), {QStringLiteral("--block")});
  ASSERT_TRUE(editor.waitForStarted());

  QProcess updater;
  updater.setWorkingDirectory(q(cwd()));
  updater.start(QStringLiteral(ZELK_UPDATER_PATH),
                {"--app-dir", q(app()), "--update-dir", q(payload()), "--wait-pid", QString::number(editor.processId()),
                 "--app-exe", "zelk"});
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
  // The editor starts again from the application directory, in the working directory it had.
  ASSERT_TRUE(test::pumpUntil([&] { return test::readFile(cwd() / "restarted.txt").endsWith("\n"); }));
  EXPECT_EQ(test::readFile(cwd() / "restarted.txt"), "restarted " + QByteArray::fromStdString((app() / "zelk").string()) + "\n");
}

TEST_F(UpdaterTest, RefusesCommandLinesThatReachOutsideTheApplication) {
  fs::create_directories(dir_.path() / "elsewhere");
  writeText(dir_.path() / "elsewhere" / "evil.txt", "x");
  const QString pid = QStringLiteral("999999999");
  const struct {
    const char* name;
    QStringList arguments;
  } cases[] = {
      {"update outside the application",
       {"--app-dir", q(app()), "--update-dir", q(dir_.path() / "elsewhere"), "--wait-pid", pid, "--app-exe", "zelk"}},
      {"update is the application",
       {"--app-dir", q(app()), "--update-dir", q(app()), "--wait-pid", pid, "--app-exe", "zelk"}},
      {"executable with a path",
       {"--app-dir", q(app()), "--update-dir", q(payload()), "--wait-pid", pid, "--app-exe", "../zelk"}},
      {"pid not a number",
       {"--app-dir", q(app()), "--update-dir", q(payload()), "--wait-pid", "12x", "--app-exe", "zelk"}},
      {"missing option", {"--app-dir", q(app()), "--update-dir", q(payload()), "--wait-pid", pid}},
      {"unknown option",
       {"--app-dir", q(app()), "--update-dir", q(payload()), "--wait-pid", pid, "--app-exe", "zelk", "--shell", "x"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runUpdater(c.arguments), 2) << c.name;
    EXPECT_FALSE(fs::exists(app() / "new.txt")) << c.name;
    EXPECT_FALSE(fs::exists(app() / "evil.txt")) << c.name;
    EXPECT_FALSE(fs::exists(cwd() / "restarted.txt")) << c.name;
  }
}

TEST_F(UpdaterTest, AMoveThatFailsHalfwayPutsEveryOldFileBack) {
  writeText(app() / "new.txt.keep", "unrelated");
  int moves = 0;
  updater::UpdaterOptions options;
  // The second file cannot be written, as into a read-only target.
  options.moveFile = [&](const fs::path& source, const fs::path& target) {
    if (++moves == 2) {
      throw fs::filesystem_error("cannot replace", source, target, std::make_error_code(std::errc::read_only_file_system));
    }
    fs::rename(source, target);
  };
  EXPECT_EQ(runInProcess(999999999, options), 4);
  EXPECT_EQ(moves, 2);
  expectOldInstallation("rolled back");
  EXPECT_EQ(test::readFile(app() / "zelk"), test::readFile(ZELK_UPDATE_STUB_PATH));
  EXPECT_EQ(test::readFile(app() / "new.txt.keep"), "unrelated");
  EXPECT_TRUE(result().startsWith(QString::fromUtf8("更新失败：无法替换 "))) << result().toStdString();
  EXPECT_TRUE(result().contains(QString::fromUtf8("已恢复原有版本"))) << result().toStdString();
  EXPECT_TRUE(editorRestarted());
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
    EXPECT_EQ(runUpdater(arguments(999999999)), 4) << c.name;
    expectOldInstallation(c.name);
    EXPECT_EQ(test::readFile(app() / "config.yaml"), "host: db") << c.name;
    EXPECT_EQ(test::readFile(app() / "data/notes.txt"), "mine") << c.name;
    EXPECT_EQ(test::readFile(app() / "plugins/a.so"), "plugin") << c.name;
    EXPECT_TRUE(result().startsWith(QString::fromUtf8("更新失败：更新包中的 ") + c.named)) << result().toStdString();
    EXPECT_TRUE(editorRestarted()) << c.name;
    fs::remove(payload() / c.entry);
  }
}

TEST_F(UpdaterTest, AnEditorThatDoesNotEndInTimeChangesNothingAndIsTold) {
  updater::UpdaterOptions options;
  options.waitLimit = std::chrono::milliseconds(0);
  // This test's own process never ends in time.
  EXPECT_EQ(runInProcess(static_cast<long>(getpid()), options), 3);
  expectOldInstallation("timed out");
  EXPECT_EQ(result(), QString::fromUtf8("更新失败：Zelk 在 0 秒内没有退出，未做任何更改\n"));
  EXPECT_TRUE(editorRestarted());
}

}  // namespace
}  // namespace zelk
