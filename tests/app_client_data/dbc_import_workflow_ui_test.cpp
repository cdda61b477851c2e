// The DBC import workflow view model and its dialog over the real engine, with
// a scripted worker in place of the database import: progress texts, the
// outcomes, cancel, the blocking table checks, and the dialog's four views.
#include <gtest/gtest.h>

#include <QTest>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <atomic>
#include <filesystem>
#include <thread>

#include "page/client_data/dbc_import_dialog.hpp"
#include "support/qt_wait.hpp"
#include "support/temp_dir.hpp"
#include "support/workflow_ui.hpp"
#include "use_case/dbc/dbc_sync_util.hpp"
#include "use_case/dbc/import_dbc_use_case.hpp"
#include "view_model/client_data/dbc_import_workflow_view_model.hpp"

namespace zelk {
namespace {

using test::pumpUntil;
using test::visibleButton;
using test::visibleTexts;
namespace fs = std::filesystem;

// What the scripted worker says, and when it ends.
struct Script {
  // Both waits of the worker end on this flag: the one after the last count, and the one a
  // cancelled run holds before its result. A cancel by itself therefore never finishes a run.
  std::atomic<bool> release{false};
  std::atomic<bool> lateCount{false};  // one more count after the cancel arrives
  // Goes unchanged into the result as the count of written files, so the texts that show 12 trace
  // back to this default.
  std::atomic<int> written{12};
  // Sets two things that have to agree: how many skipped files the worker names and the skipped
  // count in its result.
  std::atomic<int> skipped{0};
  // Adds one error for Map.dbc to the result. The written and skipped counts stay as they are,
  // which makes the outcome a partial failure.
  std::atomic<bool> failOne{false};
};

// Wires config, sync util, use case and view model as one chain, with the scripted body installed
// in the sync util. Tests steer a run through script_ and read its state from vm_.
class ImportWorkflow : public ::testing::Test {
 protected:
  // Each object is built from the one before it, and the worker body is in place before the use
  // case gets the sync util.
  void SetUp() override {
    fs::create_directories(dbcDir());
    config_ = test::configIn(dir_.path());
    sync_ = std::make_shared<DbcSyncUtil>();
    auto script = script_;
    // The lambda holds its own shared pointer to the script and does not capture the fixture. The
    // flags are atomics because the test sets them while this body is spinning on them.
    sync_->setWorkerBody([script](const DbcImportWorkerArguments&, DbcImportWorkerPort& port, DbcImportControl& control) {
      port.sendControl();
      port.sendStatus("scanning", "正在扫描 DBC 目录...", std::nullopt);
      port.sendCount("扫描完成", 0, 10, 0, std::nullopt);
      // The last event before the wait, so a test that has seen Spell.dbc knows the run stays put.
      // Its numbers feed the later checks: 3 of 10 files is 0.3, with 2500 of 4000 rows.
      port.sendCount("Spell.dbc", 3, 10, 2500, 4000);
      while (!control.cancelRequested() && !script->release.load()) std::this_thread::yield();
      // Checked before the normal ending, so a cancel wins even when release is set as well.
      if (control.cancelRequested()) {
        if (script->lateCount.load()) port.sendCount("Map.dbc", 4, 10, 10, std::nullopt);
        // Held until the test has seen the cancelling state.
        while (!script->release.load()) std::this_thread::yield();
        // The final true marks the result as cancelled; the normal ending below passes false.
        port.sendResult(3, 0, {}, true);
        return;
      }
      std::vector<DbcWorkerError> errors;
      if (script->failOne.load()) errors.push_back({"dbc_map", "Map.dbc", "writing", "broken"});
      // Names count from 1: skipped = 2 sends Empty1.dbc and Empty2.dbc, one event each, ahead of
      // the result.
      for (int i = 0; i < script->skipped.load(); ++i) port.sendSkipped("Empty" + std::to_string(i + 1) + ".dbc");
      port.sendResult(script->written.load(), script->skipped.load(), errors, false);
    });
    useCase_ = std::make_shared<ImportDbcUseCase>(config_, sync_);
    vm_ = std::make_unique<DbcImportWorkflowViewModel>(useCase_, config_);
  }

  // A test may stop at a failed ASSERT while the worker still spins. Setting release lets either
  // wait end, and pumping until the sync util is idle keeps the members alive until the run is
  // over.
  void TearDown() override {
    script_->release = true;
    pumpUntil([&] { return !sync_->isBusy(); });
  }

  fs::path dbcDir() const { return dir_.path() / "dbc"; }
  QString dbcText() const { return QString::fromStdString(dbcDir().string()); }
  void configureDbcPath(const QString& value) { test::setConfigText(*config_, "dbc_path", value); }

  // Gives the failure text of a finished future, or an empty string when it ended without one. The
  // tests use this to tell a failure passed on from one that is merely recorded in the view model.
  std::string settle(QFuture<void> future) { return test::settledFailure(std::move(future)); }

  // Declared first and so destroyed last, after the objects that work on paths inside it.
  test::TempDir dir_{"dbc-import-ui"};
  std::shared_ptr<Script> script_ = std::make_shared<Script>();
  std::shared_ptr<ConfigUtil> config_;
  std::shared_ptr<DbcSyncUtil> sync_;
  std::shared_ptr<ImportDbcUseCase> useCase_;
  std::unique_ptr<DbcImportWorkflowViewModel> vm_;
};

TEST_F(ImportWorkflow, PrepareReadsTheTrimmedDirectoryAndStartNeedsOne) {
  EXPECT_EQ(settle(vm_->prepare()), "");
  EXPECT_EQ(vm_->path.value(), std::nullopt);
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::idle);
  // Without a directory the failure shows up twice, in the future and in the error and status
  // values, and the sync util is never made busy.
  EXPECT_NE(settle(vm_->start()), "");
  EXPECT_EQ(vm_->error.value(), QStringLiteral("请先选择 DBC 文件所在的目录"));
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::failed);
  EXPECT_FALSE(sync_->isBusy());

  // Spaces and a tab around the path must be gone after prepare(), which also clears the error
  // left by the refused start.
  configureDbcPath("  " + dbcText() + " \t");
  EXPECT_EQ(settle(vm_->prepare()), "");
  EXPECT_EQ(vm_->path.value(), dbcText());
  EXPECT_EQ(vm_->error.value(), std::nullopt);
  // A path of blanks alone counts as no path, not as an empty string.
  vm_->setPath("   ");
  EXPECT_EQ(vm_->path.value(), std::nullopt);
}

TEST_F(ImportWorkflow, ProgressTextsAndTheSuccessfulOutcome) {
  vm_->setPath(dbcText());
  QFuture<void> run = vm_->start();
  // Read right after start() with no pumping in between, so these are the values start() itself
  // sets before a worker event is handled.
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::preparing);
  EXPECT_EQ(vm_->message.value(), QStringLiteral("准备导入..."));
  EXPECT_EQ(vm_->progress.value(), 0.0);
  EXPECT_TRUE(vm_->isRunning());
  ASSERT_TRUE(pumpUntil([&] { return vm_->message.value() == QStringLiteral("Spell.dbc"); }));
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::running);
  // Progress follows files, not rows: 3 / 10 = 0.3. The fallback of -1 makes a missing value fail
  // the comparison.
  EXPECT_DOUBLE_EQ(vm_->progress.value().value_or(-1), 0.3);
  EXPECT_EQ(vm_->detail.value(), QStringLiteral("已处理 3 / 10 个文件，2500 / 4000 行"));
  // A second start while this one runs does nothing.
  EXPECT_EQ(settle(vm_->start()), "");
  script_->release = true;
  EXPECT_EQ(settle(run), "");
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::succeeded);
  ASSERT_TRUE(vm_->result.value().has_value());
  EXPECT_EQ(vm_->result.value()->written, 12);
  EXPECT_EQ(vm_->progress.value(), std::nullopt);
  EXPECT_TRUE(vm_->message.value().isEmpty());
  EXPECT_TRUE(vm_->detail.value().isEmpty());
  // The import saved the directory it ran on.
  EXPECT_EQ(config_->loadNow().text("dbc_path"), dbcText());
}

TEST_F(ImportWorkflow, FailuresEndFailedWithTheirTexts) {
  // A partial failure: the summary.
  script_->failOne = true;
  // Set before the start, so the worker passes its wait at once and the run needs no pumping by
  // hand.
  script_->release = true;
  vm_->setPath(dbcText());
  // The future ends without a failure although the status is failed: a run that finished with
  // broken files reports them through the view model alone.
  EXPECT_EQ(settle(vm_->start()), "");
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::failed);
  EXPECT_EQ(vm_->error.value(), QStringLiteral("导入结束，部分文件失败（成功 12，跳过 0）：\nMap.dbc: broken"));

  // A directory that is gone: the use case's failure, passed on.
  vm_->setPath(QString::fromStdString((dir_.path() / "missing").string()));
  EXPECT_NE(settle(vm_->start()), "");
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::failed);
  ASSERT_TRUE(vm_->error.value().has_value());
  EXPECT_TRUE(vm_->error.value()->startsWith(QStringLiteral("导入出错："))) << vm_->error.value()->toStdString();
  // Longer than the prefix, so a cause must follow it; the wording of that cause is left open.
  EXPECT_GT(vm_->error.value()->size(), QStringLiteral("导入出错：").size());

  // Table checks without a database connection: recorded, not passed on.
  EXPECT_EQ(settle(vm_->checkTables()), "");
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::failed);
  EXPECT_TRUE(vm_->error.value().value_or("").startsWith(QStringLiteral("检查 DBC 导入状态失败: ")));
  EXPECT_FALSE(vm_->tablesReady());
}

TEST_F(ImportWorkflow, CancelStaysCancellingUntilTheResultUnlessAnEventArrives) {
  script_->lateCount = true;
  vm_->setPath(dbcText());
  QFuture<void> run = vm_->start();
  ASSERT_TRUE(pumpUntil([&] { return vm_->message.value() == QStringLiteral("Spell.dbc"); }));
  // The status is read before any pumping, so it is the one cancel() sets and not yet the effect
  // of the late count.
  vm_->cancel();
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::cancelling);
  // The late count brings the running state back.
  ASSERT_TRUE(pumpUntil([&] { return vm_->message.value() == QStringLiteral("Map.dbc"); }));
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::running);
  // The late count carries no row total, so the text gives just the 10 rows, without the "/ total"
  // part seen for Spell.dbc.
  EXPECT_EQ(vm_->detail.value(), QStringLiteral("已处理 4 / 10 个文件，10 行"));
  script_->release = true;
  EXPECT_EQ(settle(run), "");
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::failed);
  // A cancelled run ends as failed with its own text, while its future reports no failure.
  EXPECT_EQ(vm_->error.value(), QStringLiteral("导入已取消"));
  EXPECT_FALSE(vm_->isRunning());
}

TEST(DbcCheckBlockingMessage, TitleFiveLinesAndTheCount) {
  std::vector<DbcTableCheckResult> checks;
  for (int i = 0; i < 7; ++i) {
    checks.push_back({"dbc_t" + std::to_string(i), DbcTableState::incompatible, "missing columns: A"});
  }
  const QString seven = formatDbcCheckBlockingMessage(checks);
  const QStringList lines = seven.split('\n');
  // Seven checks give seven lines by coincidence: one title, five tables (dbc_t0 to dbc_t4) and a
  // closing line. That line gives the total of 7, not the 2 tables left out.
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[0], QStringLiteral("DBC 表结构不兼容"));
  EXPECT_EQ(lines[1], QStringLiteral("dbc_t0: missing columns: A"));
  EXPECT_EQ(lines[5], QStringLiteral("dbc_t4: missing columns: A"));
  EXPECT_EQ(lines[6], QStringLiteral("...等 7 张表"));

  // The title depends on the state: error gets a different one from incompatible. With no detail
  // text, the state name stands in brackets after the table.
  const QString one = formatDbcCheckBlockingMessage({{"dbc_spell", DbcTableState::error, std::nullopt}});
  EXPECT_EQ(one, QStringLiteral("DBC 表检查失败\ndbc_spell (error)"));
  // An empty detail is treated like a missing one, so no dangling colon appears.
  EXPECT_EQ(formatDbcCheckBlockingMessage({{"dbc_map", DbcTableState::error, ""}}),
            QStringLiteral("DBC 表检查失败\ndbc_map (error)"));
}

// Adds a shown window for the dialogs to open over; the script and the view model come from the
// base fixture.
class ImportDialogTest : public ImportWorkflow {
 protected:
  void SetUp() override {
    ImportWorkflow::SetUp();
    window_.resize(1000, 800);
    window_.show();
  }
  void TearDown() override {
    // A running import blocks dismissal, so the block is lifted before each dialog is closed. This
    // comes before the base TearDown, which lets the worker finish.
    for (auto* dialog : ZelkDialogPresenter::openDialogs(&window_)) {
      dialog->setDismissBlocked(false);
      dialog->dismiss();
    }
    ImportWorkflow::TearDown();
  }
  // Looks the dialog up over the window after opening it. Calling it again gives a new dialog on
  // the same view model.
  DbcImportDialog* openDialog() {
    DbcImportDialog::open(&window_, *vm_);
    return test::lastDialogOver<DbcImportDialog>(&window_);
  }
  // As a member of the derived fixture it is destroyed before vm_, which the dialogs over it refer
  // to.
  QWidget window_;
};

TEST_F(ImportDialogTest, WithoutADirectoryStartIsDisabledAndCloseCloses) {
  DbcImportDialog* dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  // The first view before any event is handled; idle follows once the event loop has run.
  EXPECT_EQ(dialog->view(), DbcImportDialog::View::notReady);
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == DbcImportDialog::View::idle; }));
  const QStringList labels = visibleTexts(dialog);
  EXPECT_TRUE(labels.contains("导入 DBC"));
  EXPECT_TRUE(labels.contains("服务端 DBC 目录"));
  EXPECT_TRUE(labels.contains("尚未配置服务端 DBC 目录，请先前往设置页「目录设置」中配置。"));
  ASSERT_NE(dialog->startButton(), nullptr);
  EXPECT_FALSE(dialog->startButton()->isEnabled());
  visibleButton(dialog, "关闭")->click();
  ASSERT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); }));
}

TEST_F(ImportDialogTest, RunsWithProgressSurvivesReopeningAndEndsWithTheBanner) {
  configureDbcPath(dbcText());
  script_->skipped = 2;
  DbcImportDialog* dialog = openDialog();
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == DbcImportDialog::View::idle; }));
  EXPECT_TRUE(visibleTexts(dialog).contains(dbcText()));
  ASSERT_TRUE(dialog->startButton()->isEnabled());
  dialog->startButton()->click();
  // Waits for the percentage as well as the view, because the running view can appear before the
  // count of 3 of 10 files has arrived. The panel is checked for null first.
  ASSERT_TRUE(pumpUntil([&] {
    return dialog->view() == DbcImportDialog::View::running && dialog->progressPanel() &&
           dialog->progressPanel()->percentText() == "30%";
  }));
  EXPECT_TRUE(visibleTexts(dialog).contains("正在导入 DBC"));
  EXPECT_EQ(dialog->progressPanel()->messageText(), "Spell.dbc");
  EXPECT_EQ(dialog->progressPanel()->detailText(), "已处理 3 / 10 个文件，2500 / 4000 行");
  EXPECT_EQ(dialog->cancelButton()->text(), "取消导入");
  // A null result means no visible button has this text: while the import runs, cancelling is the
  // button on offer.
  EXPECT_EQ(visibleButton(dialog, "关闭"), nullptr);
  // No escape while it runs.
  dialog->dismiss();
  EXPECT_FALSE(dialog->isClosed());

  // Another dialog over the same view model shows the running import.
  dialog->setDismissBlocked(false);
  dialog->dismiss();
  ASSERT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); }));
  DbcImportDialog* again = openDialog();
  ASSERT_TRUE(pumpUntil([&] { return again->view() == DbcImportDialog::View::running && again->progressPanel(); }));
  EXPECT_EQ(again->progressPanel()->messageText(), "Spell.dbc");

  script_->release = true;
  ASSERT_TRUE(pumpUntil([&] { return again->view() == DbcImportDialog::View::succeeded; }));
  const QStringList labels = visibleTexts(again);
  EXPECT_TRUE(labels.contains("导入完成"));
  EXPECT_TRUE(labels.contains("导入完成：写入 12 个文件，跳过 2 个。\n跳过的空文件：Empty1.dbc、Empty2.dbc"))
      << labels.join("|").toStdString();
  // The result opens on its button: Enter (or Space) closes it.
  EXPECT_EQ(window_.focusWidget(), visibleButton(again, "完成"));
  ASSERT_NE(window_.focusWidget(), nullptr);
  QTest::keyClick(window_.focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); }));
}

// Enter never starts an import unasked (it overwrites the tables): the idle dialog's default is 关闭.
TEST_F(ImportDialogTest, EnterDoesNotStartAnImport) {
  configureDbcPath(dbcText());
  DbcImportDialog* dialog = openDialog();
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == DbcImportDialog::View::idle; }));
  ASSERT_TRUE(dialog->startButton()->isEnabled());
  EXPECT_EQ(dialog->defaultButton(), visibleButton(dialog, "关闭"));
  // The start button is enabled here, so it must be kept off both the default role and the focus,
  // since a key press could reach it through either.
  EXPECT_NE(window_.focusWidget(), dialog->startButton());
}

TEST_F(ImportDialogTest, CancelShowsCancellingThenTheErrorBanner) {
  configureDbcPath(dbcText());
  DbcImportDialog* dialog = openDialog();
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == DbcImportDialog::View::idle; }));
  dialog->startButton()->click();
  ASSERT_TRUE(pumpUntil([&] {
    return dialog->view() == DbcImportDialog::View::running && dialog->progressPanel() &&
           dialog->progressPanel()->percentText() == "30%";
  }));
  dialog->cancelButton()->click();
  // lateCount stays false in this test, so no event brings the running state back, and the worker
  // holds its result until release. The disabled button can thus be checked without a race.
  ASSERT_TRUE(pumpUntil([&] { return dialog->cancelButton() && !dialog->cancelButton()->isEnabled(); }));
  EXPECT_EQ(dialog->cancelButton()->text(), "正在取消…");
  script_->release = true;
  // A cancelled import returns to the idle view with the error text in it, and start is enabled
  // again for another try.
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == DbcImportDialog::View::idle; }));
  EXPECT_TRUE(visibleTexts(dialog).contains("导入已取消"));
  ASSERT_NE(dialog->startButton(), nullptr);
  EXPECT_TRUE(dialog->startButton()->isEnabled());
}

}  // namespace
}  // namespace zelk
