// The settings dialog frame and the icon extraction dialog in a real window,
// running an extraction over a StormLib client with progress and cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>

#include <thread>

#include "icon_client.hpp"
#include "page/setting/icon_extract_dialog.hpp"
#include "page/setting/setting_dialog_shell.hpp"
#include "support/gate.hpp"
#include "support/qt_wait.hpp"
#include "support/temp_dir.hpp"
#include "support/workflow_ui.hpp"
#include "use_case/game_asset/extract_game_icons_use_case.hpp"
#include "view_model/game_asset/icon_extract_workflow_view_model.hpp"

namespace zelk {
namespace {

using test::pumpUntil;
using test::visibleButton;
using test::visibleTexts;

namespace fs = std::filesystem;

TEST(SettingDialogFrame, ProgressPanelPercentAndPreparingState) {
  // The fraction is held to 0..1 and rounded to the nearest whole percent: 1.2 gives 100, -0.1
  // gives 0, and 0.456 gives 46 rather than a truncated 45.
  EXPECT_EQ(settingDialogPercent(1.2), "100%");
  EXPECT_EQ(settingDialogPercent(-0.1), "0%");
  EXPECT_EQ(settingDialogPercent(0.456), "46%");

  // Without a fraction the panel shows the spinner and the preparing state, even when a detail
  // text is set. It has no parent here, so the unique_ptr is its sole owner.
  std::unique_ptr<SettingDialogProgressPanel> panel(settingDialogProgressPanel(nullptr, "已处理 1 / 2 个图标", "", std::nullopt));
  EXPECT_TRUE(panel->showsSpinner());
  EXPECT_TRUE(panel->showsPreparing());
  EXPECT_EQ(panel->detailText(), "已处理 1 / 2 个图标");
  // setValues replaces all three values together: the fraction ends the preparing state, and the
  // empty first argument clears the detail given at creation.
  panel->setValues("", "inv_sword_01", 0.5);
  EXPECT_FALSE(panel->showsSpinner());
  EXPECT_FALSE(panel->showsPreparing());
  EXPECT_EQ(panel->percentText(), "50%");
  EXPECT_EQ(panel->messageText(), "inv_sword_01");
  EXPECT_TRUE(panel->detailText().isEmpty());
}

// Reports one icon, then waits for the cancel, so the test sees the running view.
class GatedWorker : public GameIconExtractWorker {
 public:
  using GameIconExtractWorker::GameIconExtractWorker;

 protected:
  void run() override {
    emit progress(GameIconExtractStatus{"正在提取图标..."});
    // One of ten is what the cancel test waits for as "10%".
    emit progress(GameIconExtractCount{"inv_sword_01", 1, 10});
    while (!cancelRequested()) std::this_thread::yield();
    // This count is sent after the cancel was seen, so the dialog has to take late progress before
    // the cancelled result ends the run.
    emit progress(GameIconExtractCount{"inv_sword_02", 2, 10});
    emit result(GameIconExtractionResult{2, 0, 0, {}, true});
  }
};

// The real extraction, once the test opens the gate: until then the run stays active.
class HeldWorker : public GameIconExtractWorker {
 public:
  // The gate is shared with the test, which opens it from the other side while this worker blocks
  // on it in run().
  HeldWorker(GameIconExtractStart start, test::GatePtr gate)
      : GameIconExtractWorker(std::move(start), gravikMpqOpener()), gate_(std::move(gate)) {}

 protected:
  void run() override {
    gate_->wait();
    GameIconExtractWorker::run();
  }

 private:
  test::GatePtr gate_;
};

// Members are destroyed in reverse order: the window goes before the view model that its dialogs
// were given by reference, and the temporary directory goes last, after the objects that work in
// it. A test that needs another worker replaces useCase_ and vm_ before it calls openDialog().
class IconDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The client gets 30 icons, 15 in each archive. The banner texts below count on that number.
    test::writeIconClient(dir_.path() / "client", 30);
    config_ = test::configIn(dir_.path());
    useCase_ = std::make_shared<ExtractGameIconsUseCase>(
        config_, QString::fromStdString((dir_.path() / "data" / "icon").string()));
    vm_ = std::make_unique<IconExtractWorkflowViewModel>(useCase_, config_);
    window_.resize(1000, 800);
    window_.show();
  }

  IconExtractDialog* openDialog() {
    IconExtractDialog::open(&window_, *vm_);
    // The dialog is looked up over the window after it was opened, and callers check the pointer
    // before relying on it.
    return test::lastDialogOver<IconExtractDialog>(&window_);
  }

  QString clientDir() const { return QString::fromStdString((dir_.path() / "client").string()); }

  test::TempDir dir_{"dialog"};
  std::shared_ptr<ConfigUtil> config_;
  std::shared_ptr<ExtractGameIconsUseCase> useCase_;
  std::unique_ptr<IconExtractWorkflowViewModel> vm_;
  QWidget window_;
};

TEST_F(IconDialog, WithoutAClientDirectoryStartIsDisabled) {
  IconExtractDialog* dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  // This is read before the event loop runs. Only pumping lets the dialog finish preparing and
  // turn idle.
  EXPECT_EQ(dialog->view(), IconExtractDialog::View::notReady);
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == IconExtractDialog::View::idle; }));
  const QStringList labels = visibleTexts(dialog);
  EXPECT_TRUE(labels.contains("提取游戏图标"));
  EXPECT_TRUE(labels.contains("客户端目录"));
  EXPECT_TRUE(labels.contains("尚未配置客户端目录，请先前往设置页「目录设置」中配置。"));
  // The client's folder in the form every platform reads, not with a Windows backslash.
  EXPECT_TRUE(labels.contains("从配置的客户端目录的 Data/<语言> 下 MPQ 归档提取全部图标（BLP 格式，约 6300 个），不内置在应用中。"))
      << labels.join(QStringLiteral(" | ")).toStdString();
  ASSERT_NE(dialog->startButton(), nullptr);
  // SetUp saves no client directory, so the button is there but cannot be clicked.
  EXPECT_FALSE(dialog->startButton()->isEnabled());
  QPushButton* close = visibleButton(dialog, "关闭");
  ASSERT_NE(close, nullptr);
  close->click();
  // Closing may need more turns of the event loop, so the test waits for the window to have no
  // open dialogs instead of checking once.
  ASSERT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); }));
}

TEST_F(IconDialog, RunsTheExtractionWithProgressAndEndsWithTheBanner) {
  // Held before its first icon, so the running view is there to be seen.
  auto gate = std::make_shared<test::Gate>();
  // A failed ASSERT returns from the test early. Without this guard the worker would stay blocked
  // at the gate. On a full pass it opens the gate a second time.
  const auto release = qScopeGuard([&] { gate->open(); });
  useCase_ = std::make_shared<ExtractGameIconsUseCase>(
      config_, QString::fromStdString((dir_.path() / "data" / "icon").string()), std::chrono::seconds(5),
      [gate](GameIconExtractStart start) { return new HeldWorker(std::move(start), gate); });
  // The old view model still holds the fixture's first use case, so it must be rebuilt too, or the
  // dialog would run the ordinary worker.
  vm_ = std::make_unique<IconExtractWorkflowViewModel>(useCase_, config_);
  ConfigMap values;
  values.set("client_dir", clientDir());
  // The directory is saved before the dialog opens, because preparing reads it from the config and
  // that decides whether start is enabled.
  config_->performUpdate(values);
  IconExtractDialog* dialog = openDialog();
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == IconExtractDialog::View::idle; }));
  EXPECT_TRUE(visibleTexts(dialog).contains(clientDir())) << visibleTexts(dialog).join("|").toStdString();
  ASSERT_TRUE(dialog->startButton()->isEnabled());
  dialog->startButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == IconExtractDialog::View::running; }));
  EXPECT_TRUE(visibleTexts(dialog).contains("正在提取图标"));
  ASSERT_NE(dialog->cancelButton(), nullptr);
  EXPECT_EQ(dialog->cancelButton()->text(), "取消提取");
  // Up to here no icon can have been written. From here the real extraction runs, and all 30 icons
  // count as extracted, so the banner has no skipped part.
  gate->open();
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == IconExtractDialog::View::succeeded; }));
  const QStringList labels = visibleTexts(dialog);
  EXPECT_TRUE(labels.contains("提取完成"));
  EXPECT_TRUE(labels.contains("提取完成：成功 30 个。图标已缓存到应用数据目录，直接显示在列表页。")) << labels.join("|").toStdString();
  visibleButton(dialog, "完成")->click();
  ASSERT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); }));

  // A second run skips everything; the banner says so.
  IconExtractDialog* again = openDialog();
  ASSERT_TRUE(pumpUntil([&] { return again->view() == IconExtractDialog::View::idle; }));
  // The new worker gets the same gate, already opened, so it goes straight on. The 30 files of the
  // first run are still in the output directory, which makes it 0 extracted and 30 skipped.
  again->startButton()->click();
  ASSERT_TRUE(pumpUntil([&] { return again->view() == IconExtractDialog::View::succeeded; }));
  EXPECT_TRUE(visibleTexts(again).contains("提取完成：成功 0 个，跳过已存在 30 个。图标已缓存到应用数据目录，直接显示在列表页。"));
}

TEST_F(IconDialog, CancelShowsCancellingThenTheErrorBanner) {
  useCase_ = std::make_shared<ExtractGameIconsUseCase>(
      config_, QString::fromStdString((dir_.path() / "data" / "icon").string()), std::chrono::seconds(5),
      [](GameIconExtractStart start) { return new GatedWorker(std::move(start), gravikMpqOpener()); });
  vm_ = std::make_unique<IconExtractWorkflowViewModel>(useCase_, config_);
  ConfigMap values;
  values.set("client_dir", clientDir());
  config_->performUpdate(values);
  IconExtractDialog* dialog = openDialog();
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == IconExtractDialog::View::idle; }));
  dialog->startButton()->click();
  ASSERT_TRUE(pumpUntil([&] {
    // The running view can appear before the first count arrives, so the panel must exist and show
    // 1 of 10 before its texts are compared.
    return dialog->view() == IconExtractDialog::View::running && dialog->progressPanel() &&
           dialog->progressPanel()->percentText() == "10%";
  }));
  EXPECT_EQ(dialog->progressPanel()->messageText(), "inv_sword_01");
  EXPECT_EQ(dialog->progressPanel()->detailText(), "已处理 1 / 10 个图标");
  ASSERT_TRUE(dialog->cancelButton()->isEnabled());
  dialog->cancelButton()->click();
  // The worker may settle the cancel before the loop runs again, taking the
  // button with the running view; while it is there it must say "cancelling".
  ASSERT_TRUE(pumpUntil([&] { return !dialog->cancelButton() || !dialog->cancelButton()->isEnabled(); }));
  // The button is fetched again because it may have gone with the running view since the wait
  // ended.
  if (QPushButton* button = dialog->cancelButton()) {
    EXPECT_EQ(button->text(), "正在取消…");
  }
  // A cancelled run brings the dialog back to idle, with the cancel text shown there, so the user
  // can start again.
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == IconExtractDialog::View::idle; }));
  EXPECT_TRUE(visibleTexts(dialog).contains("提取已取消"));
  // Reopening clears the error.
  dialog->dismiss();
  IconExtractDialog* reopened = openDialog();
  ASSERT_TRUE(pumpUntil([&] { return reopened->view() == IconExtractDialog::View::idle; }));
  EXPECT_FALSE(visibleTexts(reopened).contains("提取已取消"));
}

// Opened from 设置, the dialog leaves on the escape key wherever the focus is,
// on the dialog or on the page beneath it.
TEST_F(IconDialog, TheEscapeKeyClosesIt) {
  for (bool onPage : {false, true}) {
    SCOPED_TRACE(onPage ? "focus on the page" : "focus on the dialog");
    IconExtractDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return dialog->view() == IconExtractDialog::View::idle; }));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent hands the key straight to the chosen widget, so the result does not depend on
    // where the window system put the focus. It does not take ownership, so the event can live on
    // the stack.
    QCoreApplication::sendEvent(onPage ? &window_ : static_cast<QWidget*>(dialog), &escape);
    // Each round ends with no dialog left, so the second one tests a newly opened dialog.
    ASSERT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); }));
  }
}

}  // namespace
}  // namespace zelk
