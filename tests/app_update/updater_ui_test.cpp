// The zelk_updater program over a scratch application directory: it waits for
// the editor's process to end, moves the update in and starts the editor
// again; it refuses command lines that would touch anything else.
#include <gtest/gtest.h>

#include <QProcess>

#include <filesystem>

#include "support/qt_wait.hpp"
#include "support/temp_dir.hpp"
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

}  // namespace
}  // namespace zelk
