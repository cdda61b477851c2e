// The DBC export workflow view model and its dialog over the real use case and
// engine, with a registry of scripted tables in place of the repositories: the
// table list, ticks and search, the refusals, progress, the outcomes, cancel,
// the retry of a failed list, and the dialog's views.
#include <gtest/gtest.h>

#include <QTest>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <atomic>
#include <filesystem>
#include <map>
#include <thread>

#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/zelk_error_message.hpp"
#include "page/client_data/dbc_export_dialog.hpp"
#include "support/qt_wait.hpp"
#include "support/temp_dir.hpp"
#include "support/workflow_ui.hpp"
#include "use_case/dbc/dbc_export_registry.hpp"
#include "use_case/dbc/dbc_sync_util.hpp"
#include "use_case/dbc/export_dbc_use_case.hpp"
#include "use_case/dbc/import_dbc_use_case.hpp"
#include "view_model/client_data/dbc_export_workflow_view_model.hpp"

namespace zelk {
namespace {

using test::pumpUntil;
using test::visibleButton;
using test::visibleTexts;
namespace fs = std::filesystem;

// Rows of every letter of the schema; IDs from 1.
std::vector<DbcExportRow> rowsFor(const gravik::DbcSchema& schema, int n) {
  std::vector<DbcExportRow> out;
  for (int id = 1; id <= n; ++id) {
    DbcExportRow row;
    for (const auto& field : schema.fields) {
      // A field's index is its position in the format string, so the letter found there decides
      // which kind of value the exporter is given.
      const char c = schema.format[static_cast<std::size_t>(field.index)];
      if (c == 's') {
        row.emplace_back(field.name, quib::Value{std::string("t")});
      } else if (c == 'f') {
        row.emplace_back(field.name, quib::Value{1.25});
      } else {
        // The row number goes into field 0 and a constant 1 into other integer fields: n = 2 gives
        // rows with the IDs 1 and 2, and n = 0 gives no rows at all.
        row.emplace_back(field.name, quib::Value{std::int64_t{field.index == 0 ? id : 1}});
      }
    }
    out.push_back(std::move(row));
  }
  return out;
}

// Every table holds 2 rows, except the ones listed; the held table's load
// waits for the release.
struct Tables {
  // Row counts by table name; a table without an entry here has 2 rows.
  std::map<std::string, int> counts;
  // The count of this table throws. It is set by default, so every test in this file sees one line
  // that cannot be ticked.
  std::string countFails = "dbc_lock";
  // Names the table whose row load waits, which stops an export halfway. countHeld does the same
  // for a count, which stops the reading of the list.
  std::string held;
  std::string countHeld;
  // Atomic because the test's thread sets it while a worker spins on it. The other members are
  // plain, so a test must set them before it starts the work that reads them. Once set, the
  // release stays on, and later loads no longer wait.
  std::atomic<bool> release{false};
};

DbcExportRegistry::Entries scriptedEntries(const std::shared_ptr<Tables>& tables) {
  DbcExportRegistry::Entries entries;
  for (const DbcDefinition& definition : dbcDefinitions()) {
    const std::string name = definition.tableName;
    const gravik::DbcSchema* schema = &definition.schema;
    // The order matters: a failing table throws before it could wait, and a held one waits before
    // its number is looked up.
    auto count = [tables, name] {
      if (name == tables->countFails) throw StateError("count broke");
      if (name == tables->countHeld) {
        while (!tables->release.load()) std::this_thread::yield();
      }
      const auto it = tables->counts.find(name);
      return std::int64_t{it == tables->counts.end() ? 2 : it->second};
    };
    // The loader calls the same count function, so the rows it returns match the number in the
    // list, for example none for dbc_map. A table whose count throws would throw on loading as
    // well.
    entries.emplace_back(name, DbcExportDelegate{count, [tables, name, schema, count] {
                                                   if (name == tables->held) {
                                                     while (!tables->release.load()) std::this_thread::yield();
                                                   }
                                                   return rowsFor(*schema, static_cast<int>(count()));
                                                 }});
  }
  return entries;
}

// Tables are scripted through the shared Tables object, while the use case, the engine and the
// view model are real. A test normally calls prepare() to load the list, sets ticks and directory,
// and then calls start().
class ExportWorkflow : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(outDir());
    config_ = test::configIn(dir_.path());
    tables_->counts["dbc_map"] = 0;
    registry_ = std::make_shared<DbcExportRegistry>(scriptedEntries(tables_));
    sync_ = std::make_shared<DbcSyncUtil>();
    vm_ = std::make_unique<DbcExportWorkflowViewModel>(std::make_shared<ExportDbcUseCase>(registry_, sync_), config_);
  }
  void TearDown() override {
    // The release comes first: a worker still waiting for it would keep the engine busy, and the
    // wait below would run out with the work unfinished.
    tables_->release = true;
    pumpUntil([&] { return !sync_->isBusy(); });
  }

  fs::path outDir() const { return dir_.path() / "out"; }
  QString outText() const { return QString::fromStdString(outDir().string()); }
  void configureDbcPath(const QString& value) { test::setConfigText(*config_, "dbc_path", value); }
  // Pumps the future to its end and gives its failure as text, or "" when it ended normally. An
  // empty answer does not mean the export succeeded: failed tables and a cancel also end the
  // future normally and show only in the status.
  std::string settle(QFuture<void> future) { return test::settledFailure(std::move(future)); }
  // The pointer leads into the view model's current list, so it should be fetched again after any
  // change to the items. An unknown table gives null.
  const DbcExportItem* item(const std::string& table) const {
    for (const auto& i : vm_->items.value()) {
      if (i.definition->tableName == table) return &i;
    }
    return nullptr;
  }

  test::TempDir dir_{"dbc-export-ui"};
  std::shared_ptr<Tables> tables_ = std::make_shared<Tables>();
  std::shared_ptr<ConfigUtil> config_;
  std::shared_ptr<DbcExportRegistry> registry_;
  std::shared_ptr<DbcSyncUtil> sync_;
  std::unique_ptr<DbcExportWorkflowViewModel> vm_;
};

TEST_F(ExportWorkflow, TheListIsSortedCountedAndTickedWhereItCanBe) {
  // The blanks around the configured path are there to be trimmed: the directory read back below
  // has none.
  configureDbcPath("  " + outText() + "  ");
  EXPECT_EQ(settle(vm_->prepare()), "");
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::idle);
  EXPECT_EQ(vm_->outputDirectory.value(), outText());
  const auto& items = vm_->items.value();
  ASSERT_EQ(items.size(), dbcDefinitions().size());
  for (std::size_t i = 1; i < items.size(); ++i) {
    // Strictly less, so the check covers duplicates as well as the order.
    EXPECT_LT(items[i - 1].definition->fileName(), items[i].definition->fileName());
  }
  EXPECT_EQ(item("dbc_map")->recordCountLabel(), "空表");
  EXPECT_TRUE(item("dbc_map")->selected);
  EXPECT_EQ(item("dbc_item_set")->recordCountLabel(), "2 条");
  const DbcExportItem* lock = item("dbc_lock");
  EXPECT_EQ(lock->recordCountLabel(), "计数失败");
  EXPECT_FALSE(lock->selected);
  EXPECT_FALSE(lock->canSelect());
  EXPECT_TRUE(lock->countError.value_or("").contains("count broke"));
  // One fewer than all the tables: only dbc_lock is left out, while the empty dbc_map counts as
  // exportable.
  EXPECT_EQ(vm_->selectedExportableItems().size(), items.size() - 1);

  // The failed count cannot be ticked, by a click or by select-all.
  vm_->setItemSelected("dbc_lock", true);
  EXPECT_FALSE(item("dbc_lock")->selected);
  vm_->setAllSelectableSelected(false);
  EXPECT_TRUE(vm_->selectedExportableItems().empty());
  vm_->setAllSelectableSelected(true);
  EXPECT_FALSE(item("dbc_lock")->selected);
  EXPECT_EQ(vm_->selectedExportableItems().size(), items.size() - 1);
  vm_->setItemSelected("dbc_item_set", false);
  EXPECT_FALSE(item("dbc_item_set")->selected);
  vm_->setItemSelected("no_such_table", true);
  // Two are missing now, dbc_lock, which cannot be ticked, and dbc_item_set, which was just
  // unticked. The unknown name changed nothing.
  EXPECT_EQ(vm_->selectedExportableItems().size(), items.size() - 2);
}

// The use case's own refusals as the user reads them; none starts an export.
TEST_F(ExportWorkflow, TheUseCaseRefusesWithTheChineseTextOfWhatIsMissing) {
  ExportDbcUseCase useCase(registry_, sync_);
  const DbcDefinition* map = dbcDefinitionByTable().find("dbc_map");
  ASSERT_NE(map, nullptr);
  const struct {
    // Each case lacks exactly one thing: the first has a table but a directory of blanks only, the
    // second has a directory but no table.
    ExportDbcInput input;
    std::string shown;
  } cases[] = {
      {{{map}, "  \t", {}}, "请先选择 DBC 输出目录"},
      {{{}, outDir().string(), {}}, "请至少选择一个要导出的 DBC 表"},
  };
  for (const auto& c : cases) {
    // execute() is called outside the try block, so a refusal has to arrive through the future and
    // not as an exception from the call itself.
    QFuture<DbcSyncResult> run = useCase.execute(c.input);
    ASSERT_TRUE(pumpUntil([&] { return run.isFinished(); }));
    std::string shown;
    try {
      // Waiting on a failed future rethrows its stored exception, which is how the text shown to
      // the user is obtained here.
      run.waitForFinished();
    } catch (...) {
      shown = zelkErrorMessage(std::current_exception());
    }
    EXPECT_EQ(shown, c.shown) << c.input.outputDirectory;
  }
  EXPECT_FALSE(sync_->isBusy());
  EXPECT_TRUE(fs::is_empty(outDir()));
}

TEST_F(ExportWorkflow, StartRefusesWithoutTablesOrDirectory) {
  EXPECT_EQ(settle(vm_->prepare()), "");
  EXPECT_EQ(vm_->outputDirectory.value(), std::nullopt);
  // A refusal fails the returned future and also sets the error and status, so both a waiting
  // caller and the page learn of it.
  EXPECT_NE(settle(vm_->start()), "");
  EXPECT_EQ(vm_->error.value(), "请先选择 DBC 输出目录");
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::failed);
  // The failed status does not block another start: the error is replaced by the next refusal's
  // text.
  vm_->setOutputDirectory(outText());
  vm_->setAllSelectableSelected(false);
  EXPECT_NE(settle(vm_->start()), "");
  EXPECT_EQ(vm_->error.value(), "请至少选择一个要导出的 DBC 表");
  EXPECT_FALSE(sync_->isBusy());
  EXPECT_TRUE(fs::is_empty(outDir()));
}

TEST_F(ExportWorkflow, RunsReportsRowsAndEndsWithTheResult) {
  EXPECT_EQ(settle(vm_->prepare()), "");
  vm_->setOutputDirectory(outText());
  vm_->setAllSelectableSelected(false);
  vm_->setItemSelected("dbc_map", true);       // empty: skipped
  vm_->setItemSelected("dbc_item_set", true);  // 2 rows
  QStringList details;
  // The detail text is cleared when the run ends, so it has to be collected while it changes. The
  // notifier object must stay alive for that, since destroying it ends the subscription.
  QPropertyNotifier watch = vm_->detail.addNotifier([&] { details << vm_->detail.value(); });
  QFuture<void> run = vm_->start();
  // Read without pumping any events: start() itself has to set the status and message before it
  // returns.
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::preparing);
  EXPECT_EQ(vm_->message.value(), "准备导出...");
  EXPECT_TRUE(vm_->isRunning());
  EXPECT_EQ(settle(run), "");
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::succeeded);
  ASSERT_TRUE(vm_->result.value());
  EXPECT_EQ(vm_->result.value()->written, 1);
  EXPECT_EQ(vm_->result.value()->skipped, 1);
  // ItemSet.dbc sorts before Map.dbc.
  EXPECT_TRUE(details.contains("已处理 1 / 2 个文件，2 行")) << details.join("|").toStdString();
  // The skipped table moves the file count from 1 to 2 but adds no row count to its text, unlike
  // ItemSet.dbc before it.
  EXPECT_TRUE(details.contains("已处理 2 / 2 个文件")) << details.join("|").toStdString();
  EXPECT_TRUE(fs::exists(outDir() / "ItemSet.dbc"));
  EXPECT_FALSE(fs::exists(outDir() / "Map.dbc"));
  EXPECT_TRUE(vm_->detail.value().isEmpty());
}

TEST_F(ExportWorkflow, FailedTablesGiveTheSummaryAndACancelTheCancelText) {
  EXPECT_EQ(settle(vm_->prepare()), "");
  vm_->setOutputDirectory(outText());
  vm_->setAllSelectableSelected(false);
  vm_->setItemSelected("dbc_item_set", true);
  // With the output directory gone the table's file cannot be written, which makes the table fail
  // while the run itself still ends normally.
  fs::remove_all(outDir());
  EXPECT_EQ(settle(vm_->start()), "");
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::failed);
  EXPECT_TRUE(vm_->error.value().value_or("").startsWith("导出结束，部分文件失败（成功 0，跳过 0）：\n"))
      << vm_->error.value().value_or("").toStdString();
  fs::create_directories(outDir());

  tables_->held = "dbc_item_set";
  QFuture<void> run = vm_->start();
  // Waiting for this message proves that the run is inside the held load. Cancelling before the
  // release then makes the outcome certain; the other way round, the file could be finished first.
  ASSERT_TRUE(pumpUntil([&] { return vm_->message.value() == "正在读取 ItemSet.dbc..."; }));
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::running);
  sync_->cancel();
  tables_->release = true;
  EXPECT_EQ(settle(run), "");
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::failed);
  EXPECT_EQ(vm_->error.value(), "导出已取消");
  EXPECT_FALSE(fs::exists(outDir() / "ItemSet.dbc"));
}

TEST_F(ExportWorkflow, AnImportsCancelNeverCancelsAnExport) {
  // Both use cases share one engine, which is what could let a cancel meant for an import reach
  // the export.
  ImportDbcUseCase import(config_, sync_);
  EXPECT_EQ(settle(vm_->prepare()), "");
  vm_->setOutputDirectory(outText());
  vm_->setAllSelectableSelected(false);
  vm_->setItemSelected("dbc_item_set", true);
  tables_->held = "dbc_item_set";
  QFuture<void> run = vm_->start();
  ASSERT_TRUE(pumpUntil([&] { return vm_->message.value() == "正在读取 ItemSet.dbc..."; }));
  // The engine is busy, but not with an import of this use case.
  EXPECT_TRUE(import.isBusy());
  EXPECT_FALSE(import.isRunning());
  import.cancel().waitForFinished();
  // Checked while the load is still held, so the export is certainly unfinished and a wrongly
  // passed cancel would show.
  EXPECT_FALSE(sync_->exportCancelled());
  tables_->release = true;
  EXPECT_EQ(settle(run), "");
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::succeeded);
  ASSERT_TRUE(vm_->result.value());
  EXPECT_FALSE(vm_->result.value()->cancelled);
  EXPECT_TRUE(fs::exists(outDir() / "ItemSet.dbc"));
}

TEST_F(ExportWorkflow, AViewModelGoneMidExportHearsNothingMore) {
  EXPECT_EQ(settle(vm_->prepare()), "");
  vm_->setOutputDirectory(outText());
  vm_->setAllSelectableSelected(false);
  vm_->setItemSelected("dbc_item_set", true);
  // A second ticked table gives the engine something left to handle after ItemSet.dbc, so it goes
  // on working after the view model is gone.
  vm_->setItemSelected("dbc_map", true);
  tables_->held = "dbc_item_set";
  QFuture<void> run = vm_->start();
  ASSERT_TRUE(pumpUntil([&] { return vm_->message.value() == "正在读取 ItemSet.dbc..."; }));
  // The page closes: the engine's later events must not reach the freed view model.
  vm_.reset();
  tables_->release = true;
  // The engine is watched instead of the view model, which no longer exists. The file below shows
  // that the run does not depend on the view model to finish.
  EXPECT_TRUE(pumpUntil([&] { return !sync_->isBusy(); }));
  EXPECT_TRUE(fs::exists(outDir() / "ItemSet.dbc"));
}

TEST_F(ExportWorkflow, RetryAfterAFailedListLoadsItAgainAndNeverExports) {
  // A directory in place of the configuration file makes reading it fail, and prepare() fails with
  // it before any table is listed.
  fs::create_directories(dir_.path() / "config.yaml");  // unreadable as a file
  EXPECT_NE(settle(vm_->prepare()), "");
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::failed);
  EXPECT_TRUE(vm_->error.value().value_or("").startsWith("读取 DBC 表统计失败："));
  EXPECT_TRUE(vm_->listFailed());
  vm_->setOutputDirectory(outText());

  fs::remove_all(dir_.path() / "config.yaml");
  // With a directory already chosen, a retry that took this for a failed export would have what it
  // needs to start one. The missing result and the empty folder below rule that out.
  EXPECT_EQ(settle(vm_->retry()), "");
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::idle);
  EXPECT_FALSE(vm_->listFailed());
  EXPECT_EQ(vm_->items.value().size(), dbcDefinitions().size());
  EXPECT_EQ(vm_->result.value(), std::nullopt);
  EXPECT_EQ(vm_->outputDirectory.value(), outText());  // the chosen directory stays
  EXPECT_TRUE(fs::is_empty(outDir()));
}

TEST_F(ExportWorkflow, DisposeDropsWhatIsStillPending) {
  // One held count keeps prepare() unfinished for sure, so dispose() meets work that is still
  // pending.
  tables_->countHeld = "dbc_spell";
  QFuture<void> pending = vm_->prepare();
  ASSERT_TRUE(pumpUntil([&] { return vm_->status.value() == WorkflowStatus::preparing; }));
  vm_->dispose();
  tables_->release = true;
  // The future still has to finish after dispose(), or a caller waiting on it would hang. Its
  // outcome is dropped: the list stays empty and the status keeps the value it had.
  EXPECT_TRUE(pumpUntil([&] { return pending.isFinished(); }));
  EXPECT_TRUE(vm_->items.value().empty());
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::preparing);
}

// Adds a shown window for the dialog to open over. Being a member of the derived class, the window
// is destroyed before the view model in the base.
class ExportDialogTest : public ExportWorkflow {
 protected:
  void SetUp() override {
    ExportWorkflow::SetUp();
    window_.resize(1100, 900);
    window_.show();
  }
  void TearDown() override {
    // Dialogs are closed before the base tear-down releases the workers, so none is left to react
    // to what those still report.
    for (auto* dialog : ZelkDialogPresenter::openDialogs(&window_)) dialog->dismiss();
    ExportWorkflow::TearDown();
  }
  DbcExportDialog* openDialog() {
    DbcExportDialog::open(&window_, *vm_);
    return test::lastDialogOver<DbcExportDialog>(&window_);
  }
  QWidget window_;
};

TEST_F(ExportDialogTest, SelectionViewTicksSearchesAndNeedsADirectory) {
  DbcExportDialog* dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == DbcExportDialog::View::selection && dialog->ready(); }));
  const int all = static_cast<int>(dbcDefinitions().size());
  QStringList labels = visibleTexts(dialog);
  EXPECT_TRUE(labels.contains("导出 DBC"));
  EXPECT_TRUE(labels.contains("1 张表统计失败，已禁用勾选。将鼠标悬停在表名上可查看原因。"));
  // The placeholder stands twice and one argument fills both. The total counts only tables that
  // can be ticked, so dbc_lock is missing from it, though it has a row in the list.
  EXPECT_EQ(dialog->selectedCountLabel()->text(), QStringLiteral("已选 %1 / %1").arg(all - 1));
  EXPECT_EQ(dialog->selectAllButton()->text(), "取消全选");
  EXPECT_EQ(dialog->rows().size(), all);
  // No configured directory: the field is empty and start waits for one.
  EXPECT_FALSE(dialog->chosenDirectory());
  EXPECT_FALSE(dialog->startButton()->isEnabled());

  // The failed line is disabled and explains itself.
  DbcExportTableRow* lockRow = nullptr;
  for (auto* row : dialog->rows()) {
    if (row->nameText() == QStringLiteral("Lock.dbc")) lockRow = row;
  }
  ASSERT_NE(lockRow, nullptr);
  EXPECT_FALSE(lockRow->isEnabled());
  EXPECT_TRUE(lockRow->toolTip().contains("count broke"));
  EXPECT_EQ(lockRow->countText(), QStringLiteral("计数失败"));

  // The search narrows the list only; select-all still works on every table.
  dialog->searchController().editingController().setText("  ITEM ");
  // The typed text has blanks around it and capital letters, yet it has to match "item" in any
  // case.
  ASSERT_TRUE(pumpUntil([&] { return dialog->rows().size() < all; }));
  for (auto* row : dialog->rows()) {
    const QString text = row->nameText().toLower();
    EXPECT_TRUE(text.contains("item")) << text.toStdString();
  }
  dialog->selectAllButton()->click();
  // The list is still narrowed here, so a count of 0 shows that the button also unticked the
  // tables that are out of sight.
  ASSERT_TRUE(pumpUntil([&] { return dialog->selectedCountLabel()->text() == QStringLiteral("已选 0 / %1").arg(all - 1); }));
  EXPECT_EQ(dialog->selectAllButton()->text(), "全选");
  dialog->searchController().editingController().setText("zzz");
  ASSERT_TRUE(pumpUntil([&] { return visibleTexts(dialog).contains("没有匹配的表"); }));

  // A click on a line ticks it; a typed directory enables the start.
  dialog->searchController().editingController().setText("");
  ASSERT_TRUE(pumpUntil([&] { return dialog->rows().size() == all; }));
  dialog->rows().front()->checkBox()->click();
  ASSERT_TRUE(pumpUntil([&] { return dialog->selectedCountLabel()->text() == QStringLiteral("已选 1 / %1").arg(all - 1); }));
  // A ticked table alone is not enough: the button stays off until a directory is there as well.
  EXPECT_FALSE(dialog->startButton()->isEnabled());
  dialog->setDirectoryPicker([this](QWidget*) { return std::optional<QString>(outText()); });
  visibleButton(dialog, "浏览")->click();
  EXPECT_EQ(dialog->chosenDirectory(), outText());
  EXPECT_EQ(vm_->outputDirectory.value(), outText());
  EXPECT_TRUE(dialog->startButton()->isEnabled());
}

// While the counts are read the dialog says so; it never shows an export's progress for it.
TEST_F(ExportDialogTest, TheFirstListIsReadUnderTheLoadingViewNotARunsView) {
  tables_->countHeld = "dbc_spell";
  DbcExportDialog* dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return vm_->status.value() == WorkflowStatus::preparing; }));
  // Reading the list and starting an export share the preparing status, so status alone cannot
  // choose the view. The extra turns give the dialog time to switch to the wrong one before it is
  // checked.
  for (int turn = 0; turn < 5; ++turn) QApplication::processEvents();
  EXPECT_EQ(dialog->view(), DbcExportDialog::View::loading);
  const QStringList labels = visibleTexts(dialog);
  EXPECT_TRUE(labels.contains("正在读取表统计…")) << labels.join("|").toStdString();
  EXPECT_FALSE(labels.contains("正在导出 DBC")) << labels.join("|").toStdString();
  tables_->release = true;
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == DbcExportDialog::View::selection && dialog->ready(); }));
  EXPECT_EQ(dialog->rows().size(), static_cast<int>(dbcDefinitions().size()));
}

// The rows past the list's height come in later turns: a tick made before its row is built shows on it, and the
// rows take the focus in their order.
TEST_F(ExportDialogTest, RowsMadeInLaterTurnsKeepTheirTicksAndTheFocusOrder) {
  DbcExportDialog* dialog = openDialog();
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == DbcExportDialog::View::selection && dialog->ready(); }));
  const int all = static_cast<int>(dbcDefinitions().size());
  ASSERT_EQ(dialog->rows().size(), all);
  const std::string last = dialog->rows().back()->item().tableName().toStdString();
  // A search typed and taken back makes the list again; the rows at the bottom are still to come.
  dialog->searchController().editingController().setText("zzz");
  dialog->searchController().editingController().setText("");
  // Rows of the earlier list are deleted later through the event loop and would still be found as
  // children. Only the deferred deletions are sent, so the new rows that are still due do not get
  // built here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_LT(dialog->findChildren<DbcExportTableRow*>().size(), all);
  vm_->setItemSelected(QString::fromStdString(last), false);
  // Two below the total: the table that cannot be ticked and the last one, just unticked while its
  // row did not exist yet.
  ASSERT_TRUE(pumpUntil(
      [&] { return dialog->selectedCountLabel()->text() == QStringLiteral("已选 %1 / %2").arg(all - 2).arg(all - 1); }));
  const QList<DbcExportTableRow*> rows = dialog->rows();
  ASSERT_EQ(rows.size(), all);
  EXPECT_EQ(rows.back()->item().tableName().toStdString(), last);
  EXPECT_FALSE(rows.back()->checkBox()->isChecked());
  EXPECT_TRUE(rows.front()->checkBox()->isChecked());
  // Walks the focus chain to the next widget that accepts Tab, and stops at the starting widget if
  // it goes all the way round. It does not look at whether a widget is enabled, so the disabled
  // row's check box counts as well.
  const auto nextTaking = [](QWidget* from) {
    QWidget* w = from->nextInFocusChain();
    while (w != from && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    return w;
  };
  for (int i = 0; i + 1 < all; ++i) {
    EXPECT_EQ(nextTaking(rows[i]->checkBox()), rows[i + 1]->checkBox()) << "after row " << i;
  }
}

TEST_F(ExportDialogTest, ExportsWithProgressSurvivesReopeningAndShowsTheResult) {
  configureDbcPath(outText());
  tables_->held = "dbc_item_set";
  DbcExportDialog* dialog = openDialog();
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == DbcExportDialog::View::selection && dialog->ready(); }));
  EXPECT_EQ(dialog->chosenDirectory(), outText());
  EXPECT_EQ(dialog->pathController().collect(), outText());
  vm_->setAllSelectableSelected(false);
  vm_->setItemSelected("dbc_item_set", true);
  vm_->setItemSelected("dbc_map", true);
  ASSERT_TRUE(pumpUntil([&] { return dialog->startButton()->isEnabled(); }));
  dialog->startButton()->click();
  // The panel pointer is tested before its text is read, because this condition is tried many
  // times while the view is still changing.
  ASSERT_TRUE(pumpUntil([&] {
    return dialog->view() == DbcExportDialog::View::running && dialog->progressPanel() &&
           dialog->progressPanel()->messageText() == "正在读取 ItemSet.dbc...";
  }));
  EXPECT_TRUE(visibleTexts(dialog).contains("正在导出 DBC"));

  dialog->dismiss();
  ASSERT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); }));
  // Closing the dialog did not stop the run. The new one opens over the same view model and has to
  // go straight to the running view instead of the selection.
  DbcExportDialog* again = openDialog();
  ASSERT_TRUE(pumpUntil([&] { return again->view() == DbcExportDialog::View::running && again->progressPanel(); }));

  tables_->release = true;
  ASSERT_TRUE(pumpUntil([&] { return again->view() == DbcExportDialog::View::succeeded; }));
  const QStringList labels = visibleTexts(again);
  EXPECT_TRUE(labels.contains("导出完成"));
  EXPECT_TRUE(labels.contains("成功导出 1 个文件，跳过 1 个空表。")) << labels.join("|").toStdString();
  EXPECT_TRUE(labels.contains("输出目录：" + outText())) << labels.join("|").toStdString();
  // The result opens on its button: Enter (or Space) closes it.
  EXPECT_EQ(window_.focusWidget(), visibleButton(again, "完成"));
  ASSERT_NE(window_.focusWidget(), nullptr);
  QTest::keyClick(window_.focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(pumpUntil([&] { return ZelkDialogPresenter::openDialogs(&window_).isEmpty(); }));
}

TEST_F(ExportDialogTest, AFailedListShowsRetryWhichLoadsTheListAgain) {
  fs::create_directories(dir_.path() / "config.yaml");
  DbcExportDialog* dialog = openDialog();
  // A failed list still ends in the selection view, which carries the error and the retry button,
  // and not in a view of its own.
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == DbcExportDialog::View::selection && dialog->ready(); }));
  ASSERT_NE(dialog->retryButton(), nullptr);
  EXPECT_TRUE(dialog->retryButton()->isEnabled());
  EXPECT_TRUE(visibleTexts(dialog).join('|').contains("读取 DBC 表统计失败："));
  EXPECT_TRUE(pumpUntil([&] { return visibleTexts(dialog).contains("没有可导出的表"); }));
  fs::remove_all(dir_.path() / "config.yaml");
  dialog->retryButton()->click();
  // The view was already the selection before the click, so waiting for that alone would pass at
  // once. The cleared error and the full number of rows show that the list was really loaded
  // again.
  ASSERT_TRUE(pumpUntil([&] {
    return dialog->view() == DbcExportDialog::View::selection && !vm_->error.value() &&
           dialog->rows().size() == static_cast<int>(dbcDefinitions().size());
  }));
  EXPECT_EQ(vm_->result.value(), std::nullopt);
  EXPECT_FALSE(sync_->isBusy());
}

}  // namespace
}  // namespace zelk
