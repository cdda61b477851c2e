// The editor's run without its icon font: a copy of a stub that runs the
// application as main() does is started from folders of the test's own, out
// of reach of the build's assets folder, with the font missing, broken or
// whole. Its log names what is missing once, before the window is set up,
// with the command that fetches it; a whole font logs nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <utility>

#include "infrastructure/util/asset_dir.hpp"

namespace zelk {
namespace {

struct StubRun {
  int exitCode = -1;
  QStringList fontWarnings;
  bool warnedBeforeStart = true;
  QString log;
};

// The stub copied to `root`/a/b/c/ (three folders up from it are still the
// test's), with `assets` beside it when given; run to its end.
StubRun runStubFrom(const QString& root, const std::function<void(const QString& assets)>& assets = {}) {
  StubRun out;
  const QString bin = root + QStringLiteral("/a/b/c");
  QDir().mkpath(bin);
  const QString stub = bin + QStringLiteral("/stub");
  if (!QFile::copy(QStringLiteral(ZELK_ICON_FONT_STUB_PATH), stub)) return out;
  QFile::setPermissions(stub, QFile::permissions(stub) | QFileDevice::ExeOwner);
  if (assets) {
    QDir().mkpath(bin + QStringLiteral("/assets/font"));
    assets(bin + QStringLiteral("/assets/font/"));
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
    env.insert(folder, root + QStringLiteral("/home/") + QLatin1String(folder));
  }
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("ZELK_LOG", "1");
  env.remove("ZELK_QUIT_AFTER_MS");
  QDir().mkpath(root + QStringLiteral("/home"));
  QProcess run;
  run.setProcessEnvironment(env);
  run.setWorkingDirectory(root + QStringLiteral("/home"));
  run.start(stub, {});
  if (!run.waitForFinished(120000)) {
    run.kill();
    run.waitForFinished();
  }
  out.exitCode = run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
  out.log = QString::fromUtf8(run.readAllStandardError());
  bool started = false;
  for (const QString& line : out.log.split(QLatin1Char('\n'))) {
    if (line == QStringLiteral("stub: window set up")) started = true;
    if (line.contains(QStringLiteral(" [W] ")) && line.contains(QStringLiteral("图标"))) {
      out.fontWarnings << line.mid(line.indexOf(QStringLiteral(" [W] ")) + 5);
      if (started) out.warnedBeforeStart = false;
    }
  }
  return out;
}

TEST(IconFont, WithoutAnAssetsFolderTheLogSaysOnceHowToFetchIt) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const StubRun run = runStubFrom(root.path());
  ASSERT_EQ(run.exitCode, 0) << run.log.toStdString();
  ASSERT_EQ(run.fontWarnings.size(), 1) << run.log.toStdString();
  EXPECT_TRUE(run.fontWarnings[0].startsWith(QStringLiteral("未找到图标字体 assets/font/lucide.ttf"))) << run.log.toStdString();
  EXPECT_TRUE(run.fontWarnings[0].contains(QStringLiteral("scripts/setup"))) << run.log.toStdString();
  EXPECT_TRUE(run.warnedBeforeStart) << run.log.toStdString();
}

TEST(IconFont, ABrokenFontIsNamedAndAWholeOneLogsNothing) {
  const QString fetched = assetDir();
  if (fetched.isEmpty()) GTEST_SKIP() << "no icon font fetched for the tests (scripts/setup)";
  // What the assets folder holds: the fetched file, bytes that are no font, or nothing.
  enum class File { fetched, junk, none };
  const struct {
    const char* name;
    File font;
    File names;
    const char* warning;  // its beginning; null: none
  } cases[] = {
      {"a font file that is no font", File::junk, File::fetched, "无法载入图标字体 "},
      {"no names of the glyphs", File::fetched, File::none, "无法读取图标名称表 "},
      {"names that are no JSON", File::fetched, File::junk, "无法读取图标名称表 "},
      {"the whole font", File::fetched, File::fetched, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const StubRun run = runStubFrom(root.path(), [&](const QString& dir) {
      for (const auto& [file, how] : {std::pair{"lucide.ttf", c.font}, std::pair{"codepoints.json", c.names}}) {
        const QString to = dir + QLatin1String(file);
        if (how == File::fetched) QFile::copy(fetched + QStringLiteral("/font/") + QLatin1String(file), to);
        if (how == File::junk) {
          QFile junk(to);
          if (junk.open(QIODevice::WriteOnly)) junk.write("not this file");
        }
      }
    });
    ASSERT_EQ(run.exitCode, 0) << run.log.toStdString();
    if (!c.warning) {
      EXPECT_TRUE(run.fontWarnings.isEmpty()) << run.log.toStdString();
      continue;
    }
    ASSERT_EQ(run.fontWarnings.size(), 1) << run.log.toStdString();
    EXPECT_TRUE(run.fontWarnings[0].startsWith(QString::fromUtf8(c.warning))) << run.log.toStdString();
    EXPECT_TRUE(run.fontWarnings[0].contains(QStringLiteral("scripts/setup"))) << run.log.toStdString();
    EXPECT_TRUE(run.warnedBeforeStart) << run.log.toStdString();
  }
}

}  // namespace
}  // namespace zelk
