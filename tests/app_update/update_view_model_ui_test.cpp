// The update view model over the local HTTPS server and the update dialog
// offscreen: its views, the daily silent check, cancel, and the hand-over to
// the updater with its command line.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>

#include <filesystem>

#include "infrastructure/logging/logger_util.hpp"
#include "infrastructure/preferences/shared_preferences_util.hpp"
#include "page/update/update_dialog.hpp"
#include "support/https/test_https_server.hpp"
#include "support/qt_wait.hpp"
#include "support/temp_dir.hpp"
#include "update_test_support.hpp"
#include "view_model/update/update_view_model.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::pumpUntil;
using test::TestHttpsServer;

// Drives the view model the way the application does and watches it from three sides: its
// observable values, the text of the dialog's widgets, and the requests the server counted. The
// fixture publishes one signed release, points the service at it, and replaces starting a program
// and quitting with callbacks that only record. Checks and downloads finish asynchronously, so the
// tests pump the event loop until a future ends or the dialog shows the expected view. A test
// changes what the next check finds by replacing the server's response.
QStringList labelsIn(QWidget* w) {
  QStringList out;
  for (QLabel* l : w->findChildren<QLabel*>()) {
    if (!l->text().isEmpty()) out << l->text();
  }
  return out;
}

// Finds a button by its exact caption. Null means that no button under the widget has it, which
// the tests use to tell which actions a view offers.
QPushButton* buttonNamed(QWidget* w, const QString& text) {
  for (QPushButton* b : w->findChildren<QPushButton*>()) {
    if (b->text() == text) return b;
  }
  return nullptr;
}

struct Launch {
  QString program;
  QStringList arguments;
};

// The running application is 1.0.0 build 1 and the release on offer is 2.0.0 build 7, so a check
// finds an update unless a test serves something else.
class UpdateViewModelTest : public ::testing::Test {
 protected:
  // Preferences live in an INI file inside the temporary directory, so each test starts without a
  // last check time and the user's own settings stay untouched.
  UpdateViewModelTest()
      : preferences_(std::make_unique<QSettings>(QString::fromStdString((dir_.path() / "prefs.ini").string()),
                                                 QSettings::IniFormat)) {
    fs::create_directories(appDir());
    fs::create_directories(dir_.path() / "tmp");
    test::writeZip(dir_.path() / "source.zip", {{"zelk", "new binary", 0100755}});
    // The archive is read back once, and the same bytes are served, measured, hashed and signed;
    // otherwise the size or digest in the manifest would not fit the download.
    package_ = test::readFile(dir_.path() / "source.zip");
    server_.setResponse("/zelk.zip", {200, package_, true, -1, {}});
    // Needs package_ filled first, as the size, digest and signature are computed from it.
    serveRelease("2.0.0", "\"7\"", "\"修复若干问题\"");

    UpdateServiceOptions& options = options_;
    options.manifestUrl = server_.url("/latest.yaml");
    options.appId = QStringLiteral("zelk");
    // The public half of the key that signs in serveRelease.
    options.publicKey = key_.publicKey();
    // The local server's certificate is issued by a test authority that the system does not know,
    // so it is passed in for TLS verification.
    options.extraCaCertificates = TestHttpsServer::caCertificates();
    options.running = AppInfo{QStringLiteral("1.0.0"), QStringLiteral("1")};
    options.downloadDir = QString::fromStdString((dir_.path() / "tmp").string());

    UpdateEnvironment& environment = environment_;
    environment.appDir = QString::fromStdString(appDir().string());
    environment.appExe = QStringLiteral("zelk");
    environment.updaterFileName = QStringLiteral("zelk_updater");
    environment.readAppInfo = [] { return AppInfo{QStringLiteral("1.0.0"), QStringLiteral("1")}; };
    environment.startDetached = [this](const QString& program, const QStringList& arguments, QString* error) {
      // Recorded before the outcome is decided, so a refused start counts as an attempt too.
      launches_.push_back({program, arguments});
      if (!startSucceeds_ && error) *error = QStringLiteral("permission denied");
      return startSucceeds_;
    };
    environment.exitApplication = [this] { ++exits_; };
    // Comes after all options and callbacks are set, because the view model is built from them.
    // Both structs stay members so that a test can build another view model from a changed copy.
    viewModel_ = std::make_unique<UpdateViewModel>(std::make_unique<UpdateService>(options), preferences_, environment);

    window_.resize(1000, 700);
    window_.show();
    DialogUtil::instance().setRootWindow(&window_);
  }
  // DialogUtil is a singleton that outlives the fixture. The destructor body runs before the
  // members are destroyed, so the pointer is cleared while window_ still exists.
  ~UpdateViewModelTest() override { DialogUtil::instance().setRootWindow(nullptr); }

  fs::path appDir() const { return dir_.path() / "app"; }

  // `build` and `notes` are YAML fragments with their own quotes, `version` is bare text. Each
  // call replaces the manifest, so the next check sees only this release.
  void serveRelease(const std::string& version, const std::string& build, const std::string& notes) {
    test::ReleaseYaml release;
    release.version = version;
    release.buildNumber = build;
    release.notes = notes;
    release.zipUrl = server_.url("/zelk.zip").toString().toStdString();
    release.sizeBytes = std::to_string(package_.size());
    release.sha256 = test::sha256Hex(package_).toStdString();
    release.extra = "    signature: \"" + key_.sign(test::sha256Hex(package_)).toStdString() + "\"\n";
    server_.setResponse("/latest.yaml", {200, QByteArray::fromStdString(test::manifestYaml({release})), true, -1, {}});
  }

  template <class T>
  T await(QFuture<T> future) {
    // Pumping instead of blocking keeps this thread's event loop running, which Qt's network
    // replies and queued calls depend on.
    EXPECT_TRUE(pumpUntil([&] { return future.isFinished(); }));
    if constexpr (std::is_void_v<T>) {
      // QFuture<void> has no result() to return, so the two cases need separate branches at
      // compile time.
      future.waitForFinished();
    } else {
      return future.result();
    }
  }

  // Takes the last entry of the presenter's list as the dialog just opened. Returns null when the
  // list is empty or its last dialog is of another type.
  UpdateDialog* openDialog() {
    UpdateDialog::open(&window_, *viewModel_);
    const auto open = ZelkDialogPresenter::openDialogs(&window_);
    return open.isEmpty() ? nullptr : dynamic_cast<UpdateDialog*>(open.back());
  }

  // Waits for the view rather than reading it once, since it changes only after asynchronous work;
  // false means it did not appear in time.
  bool showsView(UpdateDialog* dialog, UpdateDialog::View view) {
    return pumpUntil([&] { return dialog->view() == view; });
  }

  // Must stay the first member: preferences_ builds its path from it, and as members are destroyed
  // in reverse order the directory goes last, after all that uses its files.
  test::TempDir dir_{"update_view_model"};
  UpdateServiceOptions options_;
  UpdateEnvironment environment_;
  TestHttpsServer server_;
  test::TestSigningKey key_;
  QByteArray package_;
  SharedPreferencesUtil preferences_;
  std::unique_ptr<UpdateViewModel> viewModel_;
  // One entry for each attempt to start the updater, in order, including refused ones.
  std::vector<Launch> launches_;
  bool startSucceeds_ = true;
  int exits_ = 0;
  QWidget window_;
};

TEST_F(UpdateViewModelTest, ABuildWithoutAddressOrKeySaysSoAndAsksNobody) {
  const struct {
    const char* name;
    std::function<void(UpdateServiceOptions&)> unset;
  } cases[] = {
      {"no manifest address", [](UpdateServiceOptions& o) { o.manifestUrl = QUrl(); }},
      {"no release key", [](UpdateServiceOptions& o) { o.publicKey.clear(); }},
  };
  // Each round removes one setting from a fresh copy of the options, so either one missing is
  // enough to leave the service unconfigured.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UpdateServiceOptions options = options_;
    c.unset(options);
    viewModel_ = std::make_unique<UpdateViewModel>(std::make_unique<UpdateService>(options), preferences_, environment_);
    EXPECT_FALSE(viewModel_->isConfigured());
    EXPECT_FALSE(await(viewModel_->checkManually()));
    EXPECT_FALSE(await(viewModel_->checkSilently()));
    // A missing configuration is not reported as a failed check: there is no error, no progress
    // and no stored check time.
    EXPECT_FALSE(viewModel_->error.value());
    EXPECT_FALSE(viewModel_->checking.value());
    EXPECT_FALSE(preferences_.getLastUpdateCheckAt());
    // The count runs over both rounds, so zero here also covers the earlier one.
    EXPECT_EQ(server_.requests("/latest.yaml"), 0);

    UpdateDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->view(), UpdateDialog::View::notConfigured);
    EXPECT_TRUE(labelsIn(dialog).contains(
        QString::fromUtf8("此版本未配置更新服务（更新清单地址或发布公钥），无法检查和安装更新。")));
    QPushButton* close = buttonNamed(dialog, QString::fromUtf8("关闭"));
    ASSERT_NE(close, nullptr);
    close->click();
    // The dialog was opened on *viewModel_, which the next round replaces, so it has to be gone
    // first.
    ASSERT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); }));
  }
}

TEST_F(UpdateViewModelTest, ManualCheckFindsARelease) {
  viewModel_->prepare().waitForFinished();
  EXPECT_EQ(viewModel_->currentVersion.value(), QStringLiteral("1.0.0+1"));
  // Preparing reads the version but does not count as a check; a time stored here would hold back
  // the daily one.
  EXPECT_FALSE(preferences_.getLastUpdateCheckAt());

  auto running = viewModel_->checkManually();
  // Set before checkManually returns, so the interface can show the check without waiting for the
  // event loop.
  EXPECT_TRUE(viewModel_->checking.value());
  // A second check while one runs changes nothing.
  EXPECT_FALSE(await(viewModel_->checkManually()));
  EXPECT_TRUE(viewModel_->checking.value());
  EXPECT_TRUE(await(running));
  // One request for two calls: the refused second check did not reach the server.
  EXPECT_EQ(server_.requests("/latest.yaml"), 1);
  EXPECT_FALSE(viewModel_->checking.value());
  ASSERT_TRUE(viewModel_->available.value());
  EXPECT_EQ(viewModel_->available.value()->version, "2.0.0");
  EXPECT_TRUE(preferences_.getLastUpdateCheckAt());

  UpdateDialog* dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(showsView(dialog, UpdateDialog::View::available));
  const QStringList labels = labelsIn(dialog);
  EXPECT_TRUE(labels.contains(QString::fromUtf8("发现新版本 2.0.0"))) << labels.join('|').toStdString();
  // The running build follows a plus sign, the new one stands in full-width brackets.
  EXPECT_TRUE(labels.contains(QString::fromUtf8("当前版本 1.0.0+1 → 新版本 2.0.0（7）"))) << labels.join('|').toStdString();
  auto* notes = dialog->findChild<QPlainTextEdit*>();
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->toPlainText(), QString::fromUtf8("修复若干问题"));
  EXPECT_TRUE(notes->isReadOnly());
  ASSERT_NE(buttonNamed(dialog, QString::fromUtf8("下载并更新")), nullptr);
  EXPECT_TRUE(buttonNamed(dialog, QString::fromUtf8("下载并更新"))->isEnabled());
  buttonNamed(dialog, QString::fromUtf8("稍后再说"))->click();
  EXPECT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); }));
}

TEST_F(UpdateViewModelTest, UpToDateAndFailedChecksInTheDialog) {
  // The same version and build as the running application, so the check succeeds without finding
  // an update.
  serveRelease("1.0.0", "\"1\"", "\"\"");
  UpdateDialog* dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  // Opened by the dashboard before the settings page: the dialog reads the version itself.
  EXPECT_EQ(dialog->versionText(), QStringLiteral("1.0.0+1"));
  EXPECT_EQ(dialog->view(), UpdateDialog::View::waiting);
  // False stands for "nothing newer" as well as for a failure; the view and the error value tell
  // them apart.
  EXPECT_FALSE(await(viewModel_->checkManually()));
  ASSERT_TRUE(showsView(dialog, UpdateDialog::View::upToDate));
  EXPECT_TRUE(labelsIn(dialog).contains(QString::fromUtf8("当前已是最新版本，无需更新。")));
  EXPECT_NE(buttonNamed(dialog, QString::fromUtf8("完成")), nullptr);
  // The escape key leaves it as "完成" does, also with the focus on the page beneath.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Sent to the page's window, not to the dialog, which has to close all the same.
  QCoreApplication::sendEvent(&window_, &escape);
  ASSERT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); }));
  dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(showsView(dialog, UpdateDialog::View::upToDate));

  // The transfer succeeds with status 200, so the failure comes from the content: another appId,
  // and a release that is a number instead of a map.
  server_.setResponse("/latest.yaml", {200, "appId: other\nreleases: [1]\n", true, -1, {}});
  EXPECT_FALSE(await(viewModel_->checkManually()));
  ASSERT_TRUE(showsView(dialog, UpdateDialog::View::checkFailed));
  EXPECT_EQ(viewModel_->error.value(), QString::fromUtf8("更新信息无效，请稍后重试"));
  EXPECT_TRUE(labelsIn(dialog).contains(QString::fromUtf8("检查更新失败")));

  // "重试" checks again.
  serveRelease("2.0.0", "\"7\"", "\"\"");
  buttonNamed(dialog, QString::fromUtf8("重试"))->click();
  ASSERT_TRUE(showsView(dialog, UpdateDialog::View::available));
  // Empty notes are replaced by a fixed sentence, so the box is not left blank.
  EXPECT_EQ(dialog->findChild<QPlainTextEdit*>()->toPlainText(), QString::fromUtf8("（本次更新没有说明）"));
  dialog->dismiss();
}

TEST_F(UpdateViewModelTest, SilentCheckRunsAtMostOnceADay) {
  const QDateTime now = QDateTime::currentDateTime();
  // 23 hours are 82,800 seconds, below the 86,400 of a day, so no check is due.
  preferences_.setLastUpdateCheckAt(now.addSecs(-23 * 3600));
  EXPECT_FALSE(await(viewModel_->checkSilently()));
  preferences_.setLastUpdateCheckAt(now.addSecs(3600));  // in the future: recent
  EXPECT_FALSE(await(viewModel_->checkSilently()));
  EXPECT_EQ(server_.requests("/latest.yaml"), 0);

  // 86,401 seconds ago, one second more than a day: the check is due and really asks the server.
  preferences_.setLastUpdateCheckAt(now.addSecs(-24 * 3600 - 1));
  EXPECT_TRUE(await(viewModel_->checkSilently()));
  EXPECT_EQ(server_.requests("/latest.yaml"), 1);
  // The new time is taken after `now`; the second of tolerance leaves room for a stored time
  // without fractions.
  EXPECT_GE(*preferences_.getLastUpdateCheckAt(), now.addSecs(-1));

  // A failed automatic check keeps the last time and logs the failure.
  const QDateTime old = now.addDays(-3);
  preferences_.setLastUpdateCheckAt(old);
  server_.setResponse("/latest.yaml", {500, "", true, -1, {}});
  std::vector<std::string> warnings;
  // The sink writes into a local vector by reference, so it must be removed before this test
  // returns. Only a non-fatal expectation stands in between, as an ASSERT there could return with
  // the sink still set.
  LoggerUtil::instance().setSink([&](LogLevel, const std::string& message, const std::string&) { warnings.push_back(message); });
  EXPECT_FALSE(await(viewModel_->checkSilently()));
  LoggerUtil::instance().setSink({});
  // Compared in the stored text form, so precision that the format does not keep plays no part.
  EXPECT_EQ(SharedPreferencesUtil::formatCheckTime(*preferences_.getLastUpdateCheckAt()),
            SharedPreferencesUtil::formatCheckTime(old));
  EXPECT_EQ(viewModel_->error.value(), QString::fromUtf8("无法连接更新服务器，请检查网络后重试"));
  // Fatal, because back() on an empty vector is undefined.
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.back(), "自动检查更新失败: Update manifest fetch failed: HTTP 500");
}

TEST_F(UpdateViewModelTest, DownloadReadyAndRestartHandsOverToTheUpdater) {
  ASSERT_TRUE(await(viewModel_->checkManually()));
  UpdateDialog* dialog = openDialog();
  ASSERT_TRUE(showsView(dialog, UpdateDialog::View::available));
  buttonNamed(dialog, QString::fromUtf8("下载并更新"))->click();
  // Read straight after the click without pumping: the progress value exists from the start of the
  // download and is cleared once the package is ready.
  EXPECT_TRUE(viewModel_->downloadProgress.value().has_value());
  // A second download while one runs returns false at once.
  EXPECT_FALSE(await(viewModel_->downloadAndPrepare()));
  ASSERT_TRUE(showsView(dialog, UpdateDialog::View::ready));
  EXPECT_FALSE(viewModel_->downloadProgress.value());
  // The archive has `zelk` at its top level and no enclosing directory, so the staging directory
  // itself is the payload.
  const QString payload = QString::fromStdString((appDir() / ".update_tmp").string());
  EXPECT_EQ(viewModel_->payloadDir(), payload);
  EXPECT_TRUE(labelsIn(dialog).contains(QString::fromUtf8(
      "新版本 2.0.0 已下载并校验完毕。点击「立即重启」将关闭 Zelk 并自动完成更新，重启后即为新版本。")));

  // The updater is missing beside the application.
  buttonNamed(dialog, QString::fromUtf8("立即重启"))->click();
  ZelkDialog* confirm = nullptr;
  // The confirmation opens above the update dialog, so the wait ends when the last open dialog is
  // a different one.
  ASSERT_TRUE(pumpUntil([&] {
    const auto open = ZelkDialogPresenter::openDialogs(&window_);
    confirm = open.isEmpty() ? nullptr : open.back();
    return confirm && confirm != dialog;
  }));
  confirm->findChild<QPushButton*>(QStringLiteral("confirmAccept"))->click();
  ASSERT_TRUE(showsView(dialog, UpdateDialog::View::restartFailed));
  EXPECT_TRUE(labelsIn(dialog).contains(QString::fromUtf8("更新程序文件缺失，请重新下载完整版本")));
  // The missing file is noticed before any start is attempted.
  EXPECT_TRUE(launches_.empty());

  // With the updater in the application's directory (not the working directory).
  test::touch(appDir() / "zelk_updater");
  startSucceeds_ = false;
  await(viewModel_->restartToApply());
  EXPECT_EQ(viewModel_->error.value(), QString::fromUtf8("启动更新程序失败，请重试"));
  // The application must not quit when the updater did not start, since nothing would then apply
  // the update or open the editor again.
  EXPECT_EQ(exits_, 0);
  startSucceeds_ = true;
  await(viewModel_->restartToApply());
  // One refused and one successful start; the attempt without an updater file added none.
  ASSERT_EQ(launches_.size(), 2u);
  EXPECT_EQ(launches_.back().program, QString::fromStdString((appDir() / "zelk_updater").string()));
  // The process id is that of this very process, which the updater has to see end before it moves
  // files. The executable is passed as a bare name, relative to --app-dir.
  EXPECT_EQ(launches_.back().arguments,
            (QStringList{"--app-dir", QString::fromStdString(appDir().string()), "--update-dir", payload, "--wait-pid",
                         QString::number(QCoreApplication::applicationPid()), "--app-exe", "zelk"}));
  EXPECT_EQ(exits_, 1);
  dialog->dismiss();
}

TEST_F(UpdateViewModelTest, CancelReturnsToTheReleaseWithTheBanner) {
  // With 10 in place of the usual -1 the server holds the download back until release() is called,
  // so the cancel can meet an unfinished transfer.
  server_.setResponse("/zelk.zip", {200, package_, true, 10, {}});
  ASSERT_TRUE(await(viewModel_->checkManually()));
  UpdateDialog* dialog = openDialog();
  ASSERT_TRUE(showsView(dialog, UpdateDialog::View::available));
  buttonNamed(dialog, QString::fromUtf8("下载并更新"))->click();
  ASSERT_TRUE(showsView(dialog, UpdateDialog::View::downloading));
  // Cancelling before the server holds would leave open how far the download had come.
  ASSERT_TRUE(pumpUntil([&] { return server_.holding(); }));
  EXPECT_TRUE(labelsIn(dialog).contains(QString::fromUtf8("正在下载 Zelk 2.0.0")));
  buttonNamed(dialog, QString::fromUtf8("取消下载"))->click();
  // Released only after the click, so the package cannot arrive in full before the cancel.
  server_.release();
  ASSERT_TRUE(showsView(dialog, UpdateDialog::View::available));
  // A cancel uses the same error value as a failure, but the release stays available and the view
  // returns to it with the message.
  EXPECT_EQ(viewModel_->error.value(), QString::fromUtf8("更新已取消"));
  EXPECT_TRUE(labelsIn(dialog).contains(QString::fromUtf8("更新已取消")));
  EXPECT_FALSE(buttonNamed(dialog, QString::fromUtf8("下载并更新"))->isEnabled());
  EXPECT_FALSE(viewModel_->ready.value());

  // A new check clears the failure.
  EXPECT_TRUE(await(viewModel_->checkManually()));
  EXPECT_FALSE(viewModel_->error.value());
  // The button is looked up again on each pass and tested for null first, since the view may be
  // without it while it changes.
  ASSERT_TRUE(pumpUntil([&] { return buttonNamed(dialog, QString::fromUtf8("下载并更新")) &&
                                     buttonNamed(dialog, QString::fromUtf8("下载并更新"))->isEnabled(); }));
  dialog->dismiss();
}

}  // namespace
}  // namespace zelk
