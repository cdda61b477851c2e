// The settings page and its directory rows and dialog, offscreen: row states,
// the dialog's refusals and save, the buttons while tasks run, the update row
// and the project page.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "fake_workflow.hpp"
#include "page/setting/directory_path_config_dialog.hpp"
#include "page/setting/directory_setting_row.hpp"
#include "page/setting/setting_page.hpp"
#include "page/setting/setup_wizard_dialog.hpp"
#include "setting_fixture.hpp"
#include "view_model/setting/setup_status_view_model.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "form_model/field_controller.hpp"

namespace zelk {
namespace {

using test::awaitVoid;
using test::pumpUntil;
using test::visibleButton;
using test::visibleTexts;

// Runs the real settings page, its directory dialog and the setup wizard in an offscreen window,
// over a scratch config directory. The tasks behind the buttons are fakes: tools() connects them
// to the page, and its callbacks only count their calls. Tests click real buttons and pump the
// event loop until the expected state shows, then compare the page or dialog with the config file
// on disk. Dialogs open over window_, which is also how they are found again.
class SettingPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(1100, 900);
    window_.show();
    DialogUtil::instance().setRootWindow(&window_);
  }
  void TearDown() override {
    // The dialogs have to be gone before the root window is unset, and closing needs the event
    // loop, so the wait follows the request to close.
    for (ZelkDialog* d : ZelkDialogPresenter::openDialogs(&window_)) d->closeWith(false);
    pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); });
    DialogUtil::instance().setRootWindow(nullptr);
    // The opener is static and outlives the test. The one set by the project page test refers to a
    // local list that no longer exists by now, so it is replaced by one that opens nothing.
    SettingPage::setUrlOpener([](const QUrl&) { return false; });
  }

  SettingPageTools tools() {
    SettingPageTools t;
    t.importTask = settingImportTaskView(import_);
    t.openImport = [this](QWidget*) { ++importOpened_; };
    t.exportTask = settingTaskView(export_);
    t.openExport = [this](QWidget*) { ++exportOpened_; };
    t.iconTask = settingTaskView(icon_);
    t.openIcon = [this](QWidget*) { ++iconOpened_; };
    t.currentVersion = [this] { return version_.value(); };
    // Names the property behind currentVersion, so the page can refresh its text when the version
    // becomes known later.
    t.updateWatched = {QUntypedBindable(&version_)};
    t.prepareUpdate = [this] { ++updatePrepared_; };
    t.checkUpdate = [this](QWidget*) { ++updateChecked_; };
    return t;
  }
  SettingPage* showPage(SettingPageTools t) {
    // The window is the parent and owns the page, so tests don't delete it.
    auto* page = new SettingPage(setup_, std::move(t), &window_);
    page->resize(window_.size());
    page->show();
    QCoreApplication::processEvents();
    return page;
  }
  // Null when the page has no row for the target, so callers check the result before using it.
  DirectorySettingRow* row(SettingPage* page, DirectoryConfigTarget target) {
    for (auto* r : page->findChildren<DirectorySettingRow*>()) {
      if (r->target() == target) return r;
    }
    return nullptr;
  }
  QList<ZelkDialog*> dialogs() { return ZelkDialogPresenter::openDialogs(&window_); }

  test::SettingConfig env_;
  // Shares the ConfigUtil of env_, which must therefore be declared first. What a test writes with
  // writeConfig() is what the model reads on prepare().
  SetupStatusViewModel setup_{env_.config};
  test::FakeWorkflow import_;
  test::FakeWorkflow export_;
  test::FakeWorkflow icon_;
  QProperty<std::optional<QString>> version_;
  int importOpened_ = 0, exportOpened_ = 0, iconOpened_ = 0, updatePrepared_ = 0, updateChecked_ = 0;
  // Declared last and so destroyed first: the pages it owns refer to setup_ and the fake tasks
  // above, which must still exist at that moment.
  QWidget window_;
};

TEST_F(SettingPageTest, DirectoryRowsShowNotSetMissingAndConfigured) {
  const QString client = env_.makeDir("client");
  const QString gone = env_.missingDir("gone");
  // The client path is quoted with spaces around it, and the row must show it without them. The
  // DBC path names a directory that was never created.
  env_.writeConfig("client_dir: '  " + client.toStdString() + " '\ndbc_path: " + gone.toStdString() + "\n");
  // The page loads the settings when it is first shown; until then a row is not set.
  auto* page = new SettingPage(setup_, tools(), &window_);
  DirectorySettingRow* clientRow = row(page, DirectoryConfigTarget::clientDir);
  DirectorySettingRow* dbcRow = row(page, DirectoryConfigTarget::dbcPath);
  ASSERT_NE(clientRow, nullptr);
  ASSERT_NE(dbcRow, nullptr);
  EXPECT_EQ(clientRow->state(), DirectorySettingRow::State::notSet);
  EXPECT_EQ(clientRow->pathText(), "尚未配置");
  page->resize(window_.size());
  page->show();
  // Loading is asynchronous, so the test waits for one row and then checks the other, which is
  // filled by the same load.
  ASSERT_TRUE(pumpUntil([&] { return clientRow->state() == DirectorySettingRow::State::configured; }));
  EXPECT_EQ(clientRow->pathText(), client);
  EXPECT_FALSE(clientRow->showsMissingHint());
  EXPECT_EQ(dbcRow->state(), DirectorySettingRow::State::missing);
  EXPECT_EQ(dbcRow->pathText(), gone);
  EXPECT_TRUE(dbcRow->showsMissingHint());
  EXPECT_TRUE(visibleTexts(page).contains("目录不存在，请重新设置。"));
  // A path that is set but missing on disk doesn't count as set up.
  EXPECT_FALSE(setup_.isSetupComplete());
  // Showing the page prepares the update row once.
  EXPECT_EQ(updatePrepared_, 1);
}

TEST_F(SettingPageTest, TheDirectoryDialogRefusesBadPathsAndSavesTrimmed) {
  SettingPage* page = showPage(tools());
  DirectorySettingRow* dbcRow = row(page, DirectoryConfigTarget::dbcPath);
  ASSERT_NE(dbcRow, nullptr);
  // Plants an error left from an earlier attempt, which must not greet the user in the newly
  // opened dialog.
  setup_.dbcPathError = QStringLiteral("stale");
  dbcRow->editButton()->click();
  ASSERT_EQ(dialogs().size(), 1);
  auto* dialog = qobject_cast<DirectoryPathConfigDialog*>(dialogs().back());
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(visibleTexts(dialog).contains("设置服务端 DBC 目录"));
  // Opening clears the last error.
  EXPECT_FALSE(dialog->form()->showsError());

  // Saves with the field still empty: the dialog asks for a directory and stays open.
  dialog->saveButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return dialog->form()->showsError(); }));
  EXPECT_EQ(dialog->form()->errorText(), "请选择服务端 DBC 目录。");
  EXPECT_FALSE(dialog->isClosed());

  const QString gone = env_.missingDir("gone");
  dialog->form()->pathController().init(gone);
  dialog->saveButton()->click();
  // An error is already showing from the empty save, so waiting for showsError() would return at
  // once. Only the new text proves that this save was checked.
  ASSERT_TRUE(pumpUntil([&] { return dialog->form()->errorText() == "目录不存在：" + gone; }));
  EXPECT_FALSE(dialog->isClosed());
  // A refused path must not reach the file either.
  EXPECT_FALSE(env_.saved().contains("dbc_path"));

  const QString dbc = env_.makeDir("dbc");
  dialog->form()->pathController().init(" " + dbc + "  ");
  dialog->saveButton()->click();
  // The dialog closes only once the save has succeeded, so an empty list means that the file and
  // the row can be checked.
  ASSERT_TRUE(pumpUntil([&] { return dialogs().isEmpty(); }));
  EXPECT_EQ(env_.saved().text("dbc_path"), dbc);
  EXPECT_EQ(dbcRow->state(), DirectorySettingRow::State::configured);
  EXPECT_EQ(dbcRow->pathText(), dbc);
}

// Enter in the folder field saves, as the dialog's 保存 does; the dialog opens with the field focused.
TEST_F(SettingPageTest, EnterInTheDirectoryFieldSaves) {
  const QString dbc = env_.makeDir("dbc");
  DirectoryPathConfigDialog::open(&window_, setup_, DirectoryConfigTarget::dbcPath);
  auto* dialog = qobject_cast<DirectoryPathConfigDialog*>(dialogs().back());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->defaultButton(), dialog->saveButton());
  // Asks the window for its focus widget, which works even when the offscreen window isn't the
  // active one.
  auto* field = qobject_cast<QLineEdit*>(window_.focusWidget());
  ASSERT_NE(field, nullptr) << "the field has the focus";
  ASSERT_TRUE(dialog->isAncestorOf(field));
  field->setText(dbc);
  // The key goes to the field and not to the button, so the save has to come from the dialog's
  // handling of Enter.
  QTest::keyClick(field, Qt::Key_Return);
  ASSERT_TRUE(pumpUntil([&] { return dialogs().isEmpty(); }));
  EXPECT_EQ(env_.saved().text("dbc_path"), dbc);
}

TEST_F(SettingPageTest, TheDirectoryDialogPrefillsBrowsesAndCancels) {
  const QString client = env_.makeDir("client");
  env_.writeConfig("client_dir: " + client.toStdString() + "\n");
  // Loads the file into the model first, because the dialog takes its initial text from there.
  ASSERT_TRUE(awaitVoid(setup_.prepare()));
  const QString picked = env_.makeDir("picked");
  // Replaces the system's folder chooser with one that answers at once, so the text can be checked
  // right after the click.
  DirectoryPathForm::setDirectoryPicker([picked](QWidget*) { return picked; });
  DirectoryPathConfigDialog::open(&window_, setup_, DirectoryConfigTarget::clientDir);
  auto* dialog = qobject_cast<DirectoryPathConfigDialog*>(dialogs().back());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->form()->pathController().collect(), client);
  QPushButton* browse = visibleButton(dialog, "浏览");
  ASSERT_NE(browse, nullptr);
  browse->click();
  EXPECT_EQ(dialog->form()->pathController().collect(), picked);
  DirectoryPathForm::setDirectoryPicker([](QWidget*) { return QString(); });
  browse->click();  // a cancelled picker keeps the text
  EXPECT_EQ(dialog->form()->pathController().collect(), picked);
  visibleButton(dialog, "取消")->click();
  ASSERT_TRUE(pumpUntil([&] { return dialogs().isEmpty(); }));
  // The picked path stood in the field when the dialog was cancelled, so both the model and the
  // file must still hold the old one.
  EXPECT_EQ(setup_.clientDir.value(), std::optional<QString>(client));  // nothing saved
  EXPECT_EQ(env_.saved().text("client_dir"), client);
}

TEST_F(SettingPageTest, AFailedWriteIsShownAndKeepsTheDialogOpen) {
  // Puts a plain file where the config directory would have to be. The chosen folder itself is
  // valid, so it is the write that fails.
  test::touch(env_.dir.path() / "blocker");
  SetupStatusViewModel blocked(
      std::make_shared<ConfigUtil>(std::make_shared<InMemoryCredentialStore>(), env_.missingDir("blocker")));
  DirectoryPathConfigDialog::open(&window_, blocked, DirectoryConfigTarget::clientDir);
  auto* dialog = qobject_cast<DirectoryPathConfigDialog*>(dialogs().back());
  ASSERT_NE(dialog, nullptr);
  dialog->form()->pathController().init(env_.makeDir("client"));
  dialog->saveButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return dialog->form()->showsError(); }));
  EXPECT_TRUE(dialog->form()->errorText().startsWith("保存目录失败：")) << dialog->form()->errorText().toStdString();
  EXPECT_FALSE(dialog->isClosed());
  // The button is usable again, so the user can retry without reopening the dialog.
  EXPECT_TRUE(dialog->saveButton()->isEnabled());
  EXPECT_EQ(blocked.clientDir.value(), std::nullopt);
  // The dialog works on the local model blocked, so it has to be closed before this function ends;
  // TearDown() would come too late.
  dialog->closeWith(false);
  pumpUntil([&] { return dialogs().isEmpty(); });
}

TEST_F(SettingPageTest, ButtonsAreDisabledWhileTheirTasksRun) {
  SettingPage* page = showPage(tools());
  struct Case {
    const char* name;
    test::FakeWorkflow* running;
    bool dbcEnabled;
    bool iconEnabled;
  };
  // Import and export block each other as well as themselves, while icon extraction blocks only
  // itself.
  const Case cases[] = {{"nothing runs", nullptr, true, true},
                        {"an import runs", &import_, false, true},
                        {"an export runs", &export_, false, true},
                        {"an extraction runs", &icon_, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.running) c.running->status = WorkflowStatus::running;
    QCoreApplication::processEvents();
    EXPECT_EQ(page->importButton()->isEnabled(), c.dbcEnabled);
    EXPECT_EQ(page->exportButton()->isEnabled(), c.dbcEnabled);
    EXPECT_EQ(page->iconButton()->isEnabled(), c.iconEnabled);
    EXPECT_TRUE(page->updateButton()->isEnabled());
    EXPECT_TRUE(page->projectButton()->isEnabled());
    // All three are clicked in every case. A disabled button ignores click(), so the counters
    // below show which clicks got through.
    page->importButton()->click();
    page->exportButton()->click();
    page->iconButton()->click();
    // Ends the run, so that the next case starts with no other task active.
    if (c.running) c.running->status = WorkflowStatus::succeeded;
  }
  // Import and export are enabled in the first and last cases, which makes 2 clicks each. The icon
  // button is enabled in the first three, which makes 3.
  EXPECT_EQ(importOpened_, 2);
  EXPECT_EQ(exportOpened_, 2);
  EXPECT_EQ(iconOpened_, 3);
  QCoreApplication::processEvents();
  EXPECT_TRUE(page->importButton()->isEnabled());
}

TEST_F(SettingPageTest, TheUpdateRowShowsTheVersionWhenKnown) {
  SettingPage* page = showPage(tools());
  EXPECT_EQ(page->updateDescription(), "检查 Zelk 是否有新版本");
  // The page is already showing; the description must follow the property without being reopened.
  version_ = QStringLiteral("1.4.0+27");
  EXPECT_EQ(page->updateDescription(), "当前版本 1.4.0+27，检查 Zelk 是否有新版本");
  page->updateButton()->click();
  EXPECT_EQ(updateChecked_, 1);
}

TEST_F(SettingPageTest, AMissingToolLeavesItsButtonDisabled) {
  // Empty tools carry no callbacks, so the task buttons have nothing to start. The project button
  // needs none and stays enabled.
  SettingPage* page = showPage(SettingPageTools{});
  EXPECT_FALSE(page->importButton()->isEnabled());
  EXPECT_FALSE(page->exportButton()->isEnabled());
  EXPECT_FALSE(page->iconButton()->isEnabled());
  EXPECT_TRUE(page->projectButton()->isEnabled());
}

TEST_F(SettingPageTest, TheProjectLinkIsHiddenUntilAnAddressIsSet) {
  // A file without the setting and one holding only blanks must both count as no address.
  for (const std::string yaml : {"", "project_page_url: \"  \"\n"}) {
    env_.writeConfig(yaml);
    ASSERT_TRUE(awaitVoid(setup_.prepare()));
    auto page = std::make_unique<SettingPage>(setup_, SettingPageTools{});
    // The page is never shown here, so isVisible() would be false for every child. isVisibleTo()
    // tells whether the button itself is hidden.
    EXPECT_FALSE(page->projectButton()->isVisibleTo(page.get())) << yaml;
    // Set later, the link appears.
    env_.writeConfig("project_page_url: https://example.org/zelk\n");
    // Reading the settings again is enough: the page built earlier picks up the new address.
    ASSERT_TRUE(awaitVoid(setup_.prepare()));
    EXPECT_TRUE(page->projectButton()->isVisibleTo(page.get())) << yaml;
  }
}

TEST_F(SettingPageTest, ABuildWithoutUpdateSettingsSaysSoOnTheUpdateRow) {
  SettingPageTools unset = tools();
  unset.updatesConfigured = false;
  SettingPage* page = showPage(std::move(unset));
  EXPECT_EQ(page->updateDescription(), "此版本未配置更新服务，无法检查更新");
  // The button stays enabled although checking is impossible; only the description tells the user.
  EXPECT_TRUE(page->updateButton()->isEnabled());
}

TEST_F(SettingPageTest, TheProjectPageOpensOnlyAWebAddressAndReportsFailure) {
  struct Case {
    const char* name;
    std::string yaml;
    bool opens;
    QString url;
  };
  const Case cases[] = {
      {"configured address", "project_page_url: https://example.org/zelk\n", true, "https://example.org/zelk"},
      {"opener fails", "project_page_url: https://example.org/zelk\n", false, "https://example.org/zelk"},
      {"not a web address", "project_page_url: file:///etc/passwd\n", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    env_.writeConfig(c.yaml);
    ASSERT_TRUE(awaitVoid(setup_.prepare()));
    QList<QUrl> opened;
    // The opener fails in one case only. For the file address it would succeed, so the failure
    // seen there must come from the page refusing the address.
    const bool succeed = std::string(c.name) != "opener fails";
    SettingPage::setUrlOpener([&opened, succeed](const QUrl& url) {
      opened << url;
      return succeed;
    });
    auto page = std::make_unique<SettingPage>(setup_, SettingPageTools{});
    page->projectButton()->click();
    QCoreApplication::processEvents();
    // An empty expected URL means that the opener must not have been called at all.
    if (c.url.isEmpty()) {
      EXPECT_TRUE(opened.isEmpty());
    } else {
      ASSERT_EQ(opened.size(), 1);
      EXPECT_EQ(opened.front().toString(), c.url);
    }
    const auto open = dialogs();
    if (c.opens) {
      EXPECT_TRUE(open.isEmpty());
    } else {
      ASSERT_EQ(open.size(), 1);
      EXPECT_TRUE(visibleTexts(open.back()).contains("无法打开项目主页"));
      // Closed within the round, because the next case counts the open dialogs from zero.
      open.back()->closeWith(false);
      pumpUntil([&] { return dialogs().isEmpty(); });
    }
  }
}

// A user who left the first-run wizard for later finds it again here.
TEST_F(SettingPageTest, TheFirstRunWizardOpensFromTheDirectorySection) {
  SettingPageTools t = tools();
  // Without a way to open the wizard, its button is disabled like those of the missing tasks.
  EXPECT_FALSE(showPage(SettingPageTools{})->wizardButton()->isEnabled());
  t.openSetupWizard = [this](QWidget* context) {
    // The wizard gets the same setup model and the same import and icon tasks as the page, so both
    // show one state.
    SetupWizardDialog::open(context, setup_, settingImportTaskView(import_), settingTaskView(icon_));
  };
  SettingPage* page = showPage(std::move(t));
  ASSERT_TRUE(page->wizardButton()->isEnabled());
  EXPECT_TRUE(visibleTexts(page).contains("首次设置引导"));
  page->wizardButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return dialogs().size() == 1; }));
  auto* wizard = qobject_cast<SetupWizardDialog*>(dialogs().front());
  ASSERT_NE(wizard, nullptr);
  // The wizard loads asynchronously, so its step is read only once that is done. With nothing
  // configured it begins at step 0.
  ASSERT_TRUE(pumpUntil([&] { return wizard->loaded(); }));
  EXPECT_EQ(wizard->step(), 0);
}

}  // namespace
}  // namespace zelk
