// The first-run wizard over fake import and icon workflows: where it opens,
// what each step offers, and that ready tables lead to the extraction alone.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPointer>
#include <QMouseEvent>

#include <fstream>
#include <iterator>
#include <QRegularExpression>

#include "fake_workflow.hpp"
#include "page/scaffold/scaffold_page.hpp"
#include "page/setting/directory_path_config_dialog.hpp"
#include "page/setting/setup_wizard_dialog.hpp"
#include "setting_fixture.hpp"
#include "view_model/setting/setup_status_view_model.hpp"
#include "form_model/field_controller.hpp"

namespace zelk {
namespace {

using test::pumpUntil;
using test::visibleButton;
using test::visibleButtons;
using test::visibleTexts;

// Stream buffer iterators keep whitespace and line breaks, so two results can be compared exactly.
// A file that cannot be opened yields an empty string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A press on the dimmed barrier beside the dialog.
void pressOnBarrier(QWidget* window) {
  auto* barrier = window->findChild<QWidget*>(QStringLiteral("zelkModalBarrier"));
  ASSERT_NE(barrier, nullptr);
  // Barrier-local coordinates close to its top left corner, clear of the dialog. The event goes
  // straight to the barrier, so no real cursor or window focus is involved.
  const QPointF at(4, 4);
  QMouseEvent press(QEvent::MouseButtonPress, at, barrier->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(barrier, &press);
}

class Wizard : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(1100, 900);
    window_.show();
  }
  void TearDown() override {
    // Dialogs are closed and the list pumped empty while the window, the view model and the fakes
    // they use are still alive.
    for (ZelkDialog* d : ZelkDialogPresenter::openDialogs(&window_)) d->closeWith(false);
    pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); });
  }

  // Writes only the requested keys, so (true, false) gives a file with client_dir alone and
  // (false, false) an empty one. The icons flag is never written, which keeps set-up incomplete in
  // every test.
  void configure(bool client, bool dbc) {
    std::string yaml;
    if (client) yaml += "client_dir: " + clientDir_.toStdString() + "\n";
    if (dbc) yaml += "dbc_path: " + dbcDir_.toStdString() + "\n";
    env_.writeConfig(yaml);
  }

  SetupWizardDialog* open() {
    // Loading finishes through the event loop, so the wizard is returned only after pumping for
    // loaded(). A null result is passed on, and the caller has to assert on it.
    SetupWizardDialog::open(&window_, setup_, settingImportTaskView(import_), settingTaskView(icon_));
    auto* wizard = test::lastDialogOver<SetupWizardDialog>(&window_);
    if (wizard) pumpUntil([&] { return wizard->loaded(); });
    settle();
    return wizard;
  }
  // Lets queued redraws run.
  static void settle() {
    // Several rounds, because handling one event can queue another.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  // Sets the field through its controller, without key events. The form exists only on the
  // directory steps; a failed ASSERT here leaves this helper, not the calling test.
  void type(SetupWizardDialog* wizard, const QString& text) {
    ASSERT_NE(wizard->directoryForm(), nullptr);
    wizard->directoryForm()->pathController().init(text);
  }
  void click(SetupWizardDialog* wizard, const QString& label) {
    QPushButton* b = visibleButton(wizard, label);
    ASSERT_NE(b, nullptr) << label.toStdString() << " in " << visibleButtons(wizard).join('|').toStdString();
    // QPushButton::click() does nothing on a disabled button, so without this check the test would
    // fail later and far from the cause.
    ASSERT_TRUE(b->isEnabled());
    b->click();
    settle();
  }
  bool waitFor(SetupWizardDialog* wizard, const QString& text) {
    return pumpUntil([&] { return visibleTexts(wizard).contains(text); }, 30000);
  }

  test::SettingConfig env_;
  QString clientDir_ = env_.makeDir("client");
  QString dbcDir_ = env_.makeDir("dbc");
  SetupStatusViewModel setup_{env_.config};
  test::FakeWorkflow import_;
  test::FakeWorkflow icon_;
  // Declared last and so destroyed first, before the view model and the workflows that its dialogs
  // refer to.
  QWidget window_;
};

TEST_F(Wizard, NothingConfiguredOpensOnTheFirstStepAndAnEmptyFieldStays) {
  SetupWizardDialog* wizard = open();
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(wizard->step(), 0);
  EXPECT_EQ(wizard->chipStates(), (QStringList{"active", "other", "other"}));
  EXPECT_TRUE(visibleTexts(wizard).contains("第 1 步：设置客户端目录"));
  // The filter keeps labels containing "步", so this also proves that the first step offers no
  // "上一步".
  EXPECT_EQ(visibleButtons(wizard).filter("步"), (QStringList{"下一步"}));
  click(wizard, "下一步");
  ASSERT_TRUE(waitFor(wizard, "请选择客户端目录。"));
  EXPECT_EQ(wizard->step(), 0);

  type(wizard, "  " + clientDir_ + " ");
  click(wizard, "下一步");
  // The step changes only after the save has finished, so it is awaited, not read right after the
  // click.
  ASSERT_TRUE(pumpUntil([&] { return wizard->step() == 1; }));
  settle();
  EXPECT_EQ(setup_.clientDir.value(), std::optional<QString>(clientDir_));
  EXPECT_EQ(wizard->chipStates(), (QStringList{"done", "active", "other"}));
  EXPECT_TRUE(visibleTexts(wizard).contains("第 2 步：设置服务端 DBC 目录"));
  click(wizard, "上一步");
  EXPECT_EQ(wizard->step(), 0);
  ASSERT_NE(wizard->directoryForm(), nullptr);
  // Going back shows the saved, trimmed path and not the padded text that was typed.
  EXPECT_EQ(wizard->directoryForm()->pathController().collect(), clientDir_);
}

TEST_F(Wizard, ADeletedDbcDirectoryOpensTheSecondStep) {
  configure(true, true);
  // The configuration still names the directory after it is gone. The wizard therefore opens on
  // step index 1 and fills in the old path for correction.
  std::filesystem::remove_all(dbcDir_.toStdString());
  SetupWizardDialog* wizard = open();
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(wizard->step(), 1);
  ASSERT_NE(wizard->directoryForm(), nullptr);
  EXPECT_EQ(wizard->directoryForm()->pathController().collect(), dbcDir_);
}

TEST_F(Wizard, ReadyTablesWithOnlyTheIconsMissingExtractAtOnceWithoutImporting) {
  configure(true, true);
  // Set before open(), since the table check runs while the wizard loads.
  import_.ready = true;
  SetupWizardDialog* wizard = open();
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(wizard->step(), 2);
  EXPECT_EQ(icon_.starts, 1);
  EXPECT_EQ(icon_.path, clientDir_);
  EXPECT_EQ(import_.starts, 0);
  // No import ran, so the summary of the ready tables reports 0 written files.
  EXPECT_TRUE(visibleTexts(wizard).contains("导入完成：写入 0 个文件。"));
  ASSERT_NE(wizard->iconPanel(), nullptr);
  EXPECT_TRUE(visibleButtons(wizard).contains("取消提取"));
  // The way into the application appears only once the extraction has succeeded.
  EXPECT_FALSE(visibleButtons(wizard).contains("进入应用"));

  icon_.finish(WorkflowStatus::succeeded);
  ASSERT_TRUE(waitFor(wizard, "提取完成：图标已缓存到应用数据目录，直接显示在列表页。"));
  EXPECT_EQ(wizard->chipStates(), (QStringList{"done", "done", "done"}));
  click(wizard, "进入应用");
  EXPECT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); }));
  EXPECT_EQ(import_.starts, 0);
}

TEST_F(Wizard, ReadyTablesReachedThroughTheDirectoryStepsStillNeverReimport) {
  configure(false, false);
  import_.ready = true;
  SetupWizardDialog* wizard = open();
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(wizard->step(), 0);
  type(wizard, clientDir_);
  click(wizard, "下一步");
  ASSERT_TRUE(pumpUntil([&] { return wizard->step() == 1; }));
  settle();
  type(wizard, dbcDir_);
  click(wizard, "下一步");
  ASSERT_TRUE(pumpUntil([&] { return wizard->step() == 2; }));
  settle();
  EXPECT_EQ(icon_.starts, 1);
  EXPECT_EQ(import_.starts, 0);

  // A failed extraction is retried alone.
  icon_.finish(WorkflowStatus::failed, QStringLiteral("提取已取消"));
  ASSERT_TRUE(waitFor(wizard, "提取已取消"));
  // The pattern narrows the list to the two labels of interest, and comparing lists also fixes
  // their order.
  EXPECT_EQ(visibleButtons(wizard).filter(QRegularExpression("重试|退出应用")), (QStringList{"重试", "退出应用"}));
  click(wizard, "重试");
  EXPECT_EQ(icon_.retries, 1);
  // Neither counter can be negative, so a sum of zero means that the import was neither started
  // nor retried.
  EXPECT_EQ(import_.starts + import_.retries, 0);
  icon_.finish(WorkflowStatus::idle);
  settle();
  // An idle last step with ready tables offers the extraction, not an import.
  EXPECT_TRUE(visibleButtons(wizard).contains("开始提取"));
  EXPECT_FALSE(visibleButtons(wizard).contains("开始导入"));
  click(wizard, "开始提取");
  // Three starts in all: one on reaching the step, one that comes with the retry and one from this
  // click.
  EXPECT_EQ(icon_.starts, 3);
  EXPECT_EQ(import_.starts, 0);
}

TEST_F(Wizard, MissingTablesImportThenExtractWithoutAnotherClick) {
  configure(true, true);
  SetupWizardDialog* wizard = open();
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(wizard->step(), 2);
  // The fake's tables are not ready by default, so opening the last step checks them once and then
  // waits for the user.
  EXPECT_EQ(import_.checks, 1);
  EXPECT_EQ(icon_.starts, 0);
  EXPECT_TRUE(visibleTexts(wizard).contains("导入完成后自动开始提取图标。"));
  EXPECT_TRUE(visibleTexts(wizard).contains("服务端 DBC 目录：" + dbcDir_));
  EXPECT_TRUE(visibleButtons(wizard).contains("上一步"));
  click(wizard, "开始导入");
  EXPECT_EQ(import_.starts, 1);
  EXPECT_EQ(import_.path, dbcDir_);
  ASSERT_NE(wizard->importPanel(), nullptr);
  EXPECT_EQ(wizard->importPanel()->messageText(), "Spell.dbc");
  EXPECT_FALSE(visibleButtons(wizard).contains("上一步"));  // no actions while busy

  // The result holds 5 written files, 3 skipped ones and their names; the wizard turns it into the
  // summary line and a second line joining the names with "、".
  import_.finish(WorkflowStatus::succeeded, std::nullopt, test::FakeResult{5, 3, {"Light.dbc", "Lock.dbc", "Map.dbc"}});
  // No click comes between the import's success and this start, so the wizard must chain the
  // extraction itself.
  ASSERT_TRUE(pumpUntil([&] { return icon_.starts == 1; }));
  ASSERT_TRUE(waitFor(wizard, "导入完成：写入 5 个文件，跳过 3 个。\n跳过的空文件：Light.dbc、Lock.dbc、Map.dbc"));
  EXPECT_EQ(icon_.path, clientDir_);
}

TEST_F(Wizard, ABlockingTableCheckOffersRetryOverTheSavedDirectoryOrExit) {
  configure(true, true);
  // Both fields are set before open(), which already pumps through the check.
  import_.checkStatus = WorkflowStatus::failed;
  import_.checkError = QStringLiteral("存在不兼容的表：dbc_spell");
  SetupWizardDialog* wizard = open();
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(wizard->step(), 2);
  EXPECT_TRUE(visibleTexts(wizard).contains("存在不兼容的表：dbc_spell"));
  EXPECT_TRUE(visibleTexts(wizard).contains("导入以 DBC 为准，将覆盖 zelk 库中对应表的数据。可重试。"));
  click(wizard, "重试");
  EXPECT_EQ(import_.retries, 1);
  // No import was started before, so the retry can get this path only from the saved setting.
  EXPECT_EQ(import_.path, dbcDir_);

  // Without an error text the panel falls back to the plain "导入失败".
  import_.finish(WorkflowStatus::failed, std::nullopt);
  ASSERT_TRUE(waitFor(wizard, "导入失败"));
  bool exited = false;
  // The button would otherwise end the test process. The handler refers to a local variable, so it
  // is replaced again before the test returns.
  ScaffoldPage::setExitHandler([&exited] { exited = true; });
  click(wizard, "退出应用");
  EXPECT_TRUE(exited);
  ScaffoldPage::setExitHandler([] { std::_Exit(0); });
}

TEST_F(Wizard, CancellingAnImportDisablesItsButtonAndOffersToSetUpLater) {
  configure(true, true);
  SetupWizardDialog* wizard = open();
  ASSERT_NE(wizard, nullptr);
  click(wizard, "开始导入");
  click(wizard, "取消导入");
  EXPECT_EQ(import_.cancels, 1);
  // Cancelling is only a request: until the workflow reports its end, the button stays visible but
  // disabled so that it cannot be sent twice.
  QPushButton* cancelling = visibleButton(wizard, "正在取消…");
  ASSERT_NE(cancelling, nullptr);
  EXPECT_FALSE(cancelling->isEnabled());
  EXPECT_EQ(visibleButtons(wizard), (QStringList{"正在取消…", "稍后设置"}));

  import_.finish(WorkflowStatus::failed, QStringLiteral("导入已取消"));
  ASSERT_TRUE(waitFor(wizard, "导入已取消"));
  EXPECT_EQ(visibleButtons(wizard).filter(QRegularExpression("重试|退出应用|稍后设置")),
            (QStringList{"稍后设置", "重试", "退出应用"}));
  // A cancelled import must not lead on to the extraction as a successful one does.
  EXPECT_EQ(icon_.starts, 0);
}

// A server host without a game client: every step lets the user go on to the
// world-table editors, by "稍后设置" or by the escape key; a click outside does not.
TEST_F(Wizard, EveryStepCanBeLeftForLaterWithoutWritingAnything) {
  struct Case {
    const char* name;
    bool client;
    bool dbc;
    int step;
    bool byEscape;
  };
  // Each row stops at the first thing missing, which gives steps 0, 1 and 2. The middle row leaves
  // by the escape key and the others by the button.
  const Case cases[] = {{"nothing set", false, false, 0, false},
                        {"no DBC directory", true, false, 1, true},
                        {"nothing imported", true, true, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    configure(c.client, c.dbc);
    const std::string before = readFile(env_.dir.path() / "config.yaml");
    SetupWizardDialog* wizard = open();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->step(), c.step);
    // QPointer turns null if the wizard is deleted, so the check after the press never touches a
    // dead object.
    QPointer<SetupWizardDialog> alive(wizard);
    pressOnBarrier(&window_);
    settle();
    ASSERT_TRUE(alive);
    EXPECT_FALSE(wizard->isClosed());
    if (c.byEscape) {
      // Pressed wherever the focus is: the page beneath the wizard included.
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      // Sent to the window and not to the wizard, so the key has to work without focus inside the
      // dialog.
      QCoreApplication::sendEvent(&window_, &escape);
      settle();
    } else {
      click(wizard, "稍后设置");
    }
    // The window is shared by the rows, so the dialog must be gone before the next row opens its
    // own.
    EXPECT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); }));
    EXPECT_EQ(readFile(env_.dir.path() / "config.yaml"), before);
    // The fakes keep counting across rows, so zero here covers the earlier rows as well.
    EXPECT_EQ(import_.starts + icon_.starts, 0);
  }
}

}  // namespace
}  // namespace zelk
