// An export that would write over files already in the chosen directory asks
// first: which files count, the question's words and default, and that only
// "覆盖" lets the run (or its retry) go on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <filesystem>
#include <thread>

#include "page/client_data/dbc_export_dialog.hpp"
#include "support/qt_wait.hpp"
#include "support/temp_dir.hpp"
#include "support/workflow_ui.hpp"
#include "use_case/dbc/dbc_export_registry.hpp"
#include "use_case/dbc/dbc_sync_util.hpp"
#include "use_case/dbc/export_dbc_use_case.hpp"
#include "view_model/client_data/dbc_export_workflow_view_model.hpp"

namespace zelk {
namespace {

using test::pumpUntil;
namespace fs = std::filesystem;

// The lookup gives a pointer, and the caller asserts that it is not null before it reads the file
// name from it, so a mistyped table name ends the test with that name in the message.
const DbcDefinition* replaceDefinition(const std::string& table) { return dbcDefinitionByTable().find(table); }

// Old contents are written as the plain bytes of the text, and fileText reads them back the same
// way, so comparing a file with its old text tells whether an export touched it.
void writeFileText(const fs::path& p, const std::string& text) { test::writeBytes(p, {text.begin(), text.end()}); }
std::string fileText(const fs::path& p) {
  const auto bytes = test::readBytes(p);
  return {bytes.begin(), bytes.end()};
}

TEST(DbcFilesToReplace, CountsTheSelectedFilesWithRowsThatAreThere) {
  test::TempDir dir("dbc-replace");
  for (const char* name : {"ItemSet.dbc", "Map.dbc", "Lock.dbc", "Faction.dbc", "spell.dbc"}) test::touch(dir.path() / name);
  fs::create_directories(dir.path() / "Holidays.dbc");  // a folder in the way is written over too (and fails there)
  // Each row that is not counted breaks one condition: rows to write, a count that worked, a tick,
  // or a file of exactly that name. A new condition in dbcFilesToReplace needs a row of its own
  // here.
  const struct {
    const char* table;
    std::optional<std::int64_t> count;
    bool countFailed;
    bool selected;
    bool counted;
  } cases[] = {
      {"dbc_item_set", 2, false, true, true},     // rows, file there
      {"dbc_holidays", 5, false, true, true},     // rows, a folder of that name
      {"dbc_map", 0, false, true, false},         // empty: skipped, its file stays
      {"dbc_lock", std::nullopt, true, true, false},  // a failed count is never run
      {"dbc_faction", 3, false, false, false},    // not ticked
      {"dbc_spell", 9, false, true, false},       // only "spell.dbc" there: another file
      {"dbc_area_table", 4, false, true, false},  // no file yet
  };
  std::vector<DbcExportItem> items;
  QStringList expected;
  for (const auto& c : cases) {
    const DbcDefinition* definition = replaceDefinition(c.table);
    ASSERT_NE(definition, nullptr) << c.table;
    std::optional<QString> error;
    if (c.countFailed) error = QStringLiteral("count broke");
    items.push_back(DbcExportItem{definition, c.count, error, c.selected});
    // The expected names are gathered in case order, and the list comparison below is
    // order-sensitive. ItemSet.dbc must therefore come before Holidays.dbc: the function keeps the
    // order of its items and does not sort them.
    if (c.counted) expected << QString::fromStdString(definition->fileName());
  }
  EXPECT_EQ(dbcFilesToReplace(items, dir.path()), expected);
  // A directory that does not exist holds nothing to replace, so the answer is an empty list and
  // not an exception.
  EXPECT_TRUE(dbcFilesToReplace(items, dir.path() / "missing").isEmpty());
  EXPECT_TRUE(dbcFilesToReplace({}, dir.path()).isEmpty());
}

// Every table holds 2 rows but Map (empty); ItemSet's rows wait for the release.
DbcExportRegistry::Entries replaceEntries(std::shared_ptr<std::atomic<bool>> hold) {
  DbcExportRegistry::Entries entries;
  for (const DbcDefinition& definition : dbcDefinitions()) {
    const std::string name = definition.tableName;
    // The row loader keeps this pointer after the loop has ended, so the list behind
    // dbcDefinitions() has to outlive the registry.
    const gravik::DbcSchema* schema = &definition.schema;
    const int rows = name == "dbc_map" ? 0 : 2;
    // The first function gives the count and ignores the hold, so the dialog's list gets ready
    // even while a load is held back. The second makes the rows and spins while the hold is set,
    // so it must not run on the test's own thread, which is the one that clears the flag. The flag
    // is shared by pointer, so each loader keeps it alive.
    entries.emplace_back(name, DbcExportDelegate{[rows] { return std::int64_t{rows}; }, [hold, name, schema, rows] {
                                                   while (name == "dbc_item_set" && hold->load()) std::this_thread::yield();
                                                   std::vector<DbcExportRow> out;
                                                   for (int id = 1; id <= rows; ++id) {
                                                     DbcExportRow row;
                                                     for (const auto& field : schema->fields) {
                                                       // The schema's format letter at the field's index
                                                       // picks the kind of value: text for 's', a
                                                       // floating-point number for 'f', and an integer for
                                                       // the rest.
                                                       const char c = schema->format[std::size_t(field.index)];
                                                       if (c == 's') {
                                                         row.emplace_back(field.name, quib::Value{std::string("t")});
                                                       } else if (c == 'f') {
                                                         row.emplace_back(field.name, quib::Value{1.5});
                                                       } else {
                                                         // Field 0 takes the row number and other integer
                                                         // fields take 1, so a table of two rows gets the IDs
                                                         // 1 and 2.
                                                         row.emplace_back(field.name, quib::Value{std::int64_t{field.index == 0 ? id : 1}});
                                                       }
                                                     }
                                                     out.push_back(std::move(row));
                                                   }
                                                   return out;
                                                 }});
  }
  return entries;
}

// A test puts files in the output directory, calls start() to press the button, takes the dialog
// from question() and answers it. keptAll() then confirms that a refusal left the workflow idle.
// The dialog, the view model and the engine are the real ones; only the table contents are made
// up.
class ExportReplaceDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(outDir());
    config_ = test::configIn(dir_.path());
    // The server's DBC folder is the one the dialog comes up with.
    test::setConfigText(*config_, "dbc_path", outText());
    sync_ = std::make_shared<DbcSyncUtil>();
    vm_ = std::make_unique<DbcExportWorkflowViewModel>(
        std::make_shared<ExportDbcUseCase>(std::make_shared<DbcExportRegistry>(replaceEntries(hold_)), sync_), config_);
    window_.resize(1100, 900);
    window_.show();
    DbcExportDialog::open(&window_, *vm_);
    dialog_ = test::lastDialogOver<DbcExportDialog>(&window_);
    ASSERT_NE(dialog_, nullptr);
    // Ticks can only be set on a list that has been loaded, so the set-up waits here before it
    // replaces the default selection with three tables: two with rows and dbc_map without.
    ASSERT_TRUE(pumpUntil([&] { return dialog_->view() == DbcExportDialog::View::selection && dialog_->ready(); }));
    ASSERT_EQ(dialog_->chosenDirectory(), outText());
    vm_->setAllSelectableSelected(false);
    for (const char* table : {"dbc_item_set", "dbc_map", "dbc_faction"}) vm_->setItemSelected(table, true);
  }
  void TearDown() override {
    *hold_ = false;
    // The hold is cleared before this, because a loader still spinning on it would keep the engine
    // busy and the wait below could not succeed.
    for (auto* dialog : ZelkDialogPresenter::openDialogs(&window_)) dialog->dismiss();
    pumpUntil([&] { return !sync_->isBusy(); });
  }

  fs::path outDir() const { return dir_.path() / "server dbc"; }
  QString outText() const { return QString::fromStdString(outDir().string()); }
  std::string stored(const char* name) const { return fileText(outDir() / name); }
  // The question over the export dialog, once it is up.
  ZelkDialog* question() {
    ZelkDialog* found = nullptr;
    pumpUntil([&] {
      const auto open = ZelkDialogPresenter::openDialogs(&window_);
      // Exactly two open dialogs means the export dialog with one question over it, and the last
      // of them is the question. The pointer is set anew on each turn, so a timeout gives null,
      // which callers must assert against.
      found = open.size() == 2 ? open.back() : nullptr;
      return found != nullptr;
    });
    return found;
  }
  void start() {
    // A failed assertion here leaves only this helper, not the calling test. The caller's next
    // wait, for the question or the result, is what ends the test then.
    ASSERT_TRUE(pumpUntil([&] { return dialog_->startButton() && dialog_->startButton()->isEnabled(); }));
    dialog_->startButton()->click();
  }
  // The check is over and nothing started nor is asked.
  bool keptAll() {
    // The wait covers both the end of the check and the closing of the question. Status and engine
    // are read only after that, since reading them earlier could miss a run that was about to
    // start.
    return pumpUntil([&] { return !dialog_->checkingReplacement() && ZelkDialogPresenter::openDialogs(&window_).size() == 1; }) &&
           vm_->status.value() == WorkflowStatus::idle && !sync_->isBusy();
  }

  test::TempDir dir_{"dbc-export-replace"};
  std::shared_ptr<std::atomic<bool>> hold_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<ConfigUtil> config_;
  std::shared_ptr<DbcSyncUtil> sync_;
  std::unique_ptr<DbcExportWorkflowViewModel> vm_;
  // Declared after the view model, so the window is destroyed before the view model that its
  // dialog works on.
  QWidget window_;
  DbcExportDialog* dialog_ = nullptr;
};

// The same dialog is refused three times, by key, by button and by dismissal, and then agreed to,
// which also shows that a refusal leaves it ready for another start.
TEST_F(ExportReplaceDialog, AsksBeforeReplacingAndKeepsTheFilesUnlessTold) {
  writeFileText(outDir() / "ItemSet.dbc", "old item sets");
  writeFileText(outDir() / "Faction.dbc", "old factions");
  writeFileText(outDir() / "Map.dbc", "old maps");  // empty table: not replaced, not counted

  start();
  ZelkDialog* ask = question();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->titleLabel()->text(), "覆盖已有文件？");
  // ItemSet.dbc was written first, yet the question names Faction.dbc first: it follows the
  // dialog's list, which is sorted by file name. Three files exist, but Map.dbc belongs to an
  // empty table, so the number is 2.
  EXPECT_EQ(ask->descriptionLabel()->text(),
            QStringLiteral("目录 %1 中已有 2 个文件会被本次导出替换：Faction.dbc、ItemSet.dbc。替换后原文件无法恢复。")
                .arg(outText()));
  EXPECT_EQ(test::visibleButtons(ask), QStringList({"放弃", "覆盖"}));
  QPushButton* keep = test::visibleButton(ask, "放弃");
  EXPECT_TRUE(keep->isDefault());
  EXPECT_FALSE(test::visibleButton(ask, "覆盖")->isDefault());
  // Focus may arrive some event turns after the dialog shows, so it is waited for; the key press
  // below needs it on the button.
  EXPECT_TRUE(pumpUntil([&] { return ask->window()->focusWidget() == keep; }));

  // Enter on the focused default keeps the files, as 放弃, Escape and the barrier do.
  QTest::keyClick(keep, Qt::Key_Return);
  EXPECT_TRUE(keptAll());
  start();
  // Each start brings up a new question, so the pointer is fetched again instead of reusing the
  // one from the closed dialog.
  ASSERT_NE(ask = question(), nullptr);
  test::visibleButton(ask, "放弃")->click();
  EXPECT_TRUE(keptAll());
  start();
  ASSERT_NE(ask = question(), nullptr);
  ask->dismiss();
  EXPECT_TRUE(keptAll());
  EXPECT_EQ(stored("ItemSet.dbc"), "old item sets");
  EXPECT_EQ(stored("Faction.dbc"), "old factions");
  EXPECT_TRUE(dialog_->startButton()->isEnabled());

  start();
  ASSERT_NE(ask = question(), nullptr);
  test::visibleButton(ask, "覆盖")->click();
  ASSERT_TRUE(pumpUntil([&] { return vm_->status.value() == WorkflowStatus::succeeded; }));
  ASSERT_TRUE(vm_->result.value());
  // Three tables are ticked, but the empty dbc_map is skipped, which leaves two files written.
  EXPECT_EQ(vm_->result.value()->written, 2);
  EXPECT_NE(stored("ItemSet.dbc"), "old item sets");
  EXPECT_NE(stored("Faction.dbc"), "old factions");
  EXPECT_EQ(stored("Map.dbc"), "old maps");
}

TEST_F(ExportReplaceDialog, AnyFolderIsAskedAboutAndAFreshOneIsNot) {
  // Another folder, chosen by hand: asked about alike.
  const fs::path other = dir_.path() / "elsewhere";
  fs::create_directories(other);
  writeFileText(other / "ItemSet.dbc", "theirs");
  // The replacement picker answers at once instead of opening a folder chooser. It holds the local
  // path by reference, so the browse button may only be pressed while this test's body runs.
  dialog_->setDirectoryPicker([&](QWidget*) { return std::optional<QString>(QString::fromStdString(other.string())); });
  test::visibleButton(dialog_, "浏览")->click();
  start();
  ZelkDialog* ask = question();
  ASSERT_NE(ask, nullptr);
  // Two ticked tables have rows, but only ItemSet.dbc exists in this folder, so the number is 1.
  // Files in the configured folder play no part.
  EXPECT_TRUE(ask->descriptionLabel()->text().contains(QStringLiteral("目录 %1 中已有 1 个文件").arg(QString::fromStdString(other.string()))))
      << ask->descriptionLabel()->text().toStdString();
  ask->dismiss();
  EXPECT_TRUE(keptAll());
  EXPECT_EQ(fileText(other / "ItemSet.dbc"), "theirs");

  // Nothing there to replace: the run starts without a question.
  const fs::path fresh = dir_.path() / "fresh";
  fs::create_directories(fresh);
  dialog_->setDirectoryPicker([&](QWidget*) { return std::optional<QString>(QString::fromStdString(fresh.string())); });
  test::visibleButton(dialog_, "浏览")->click();
  start();
  ASSERT_TRUE(pumpUntil([&] { return vm_->status.value() == WorkflowStatus::succeeded; }));
  // Only the export dialog is open, so no question was left standing behind the finished run.
  EXPECT_EQ(ZelkDialogPresenter::openDialogs(&window_).size(), 1);
  EXPECT_TRUE(fs::exists(fresh / "ItemSet.dbc"));
  EXPECT_TRUE(fs::exists(fresh / "Faction.dbc"));
}

TEST_F(ExportReplaceDialog, ARetryOfAFailedRunAsksToo) {
  // A run cancelled while ItemSet's rows load leaves the error and its 重试.
  *hold_ = true;
  start();
  // The message shows that the run has reached the held table. The cancel must come before the
  // hold is cleared, or the load could finish and the run succeed.
  ASSERT_TRUE(pumpUntil([&] { return vm_->message.value() == "正在读取 ItemSet.dbc..."; }));
  sync_->cancel();
  *hold_ = false;
  ASSERT_TRUE(pumpUntil([&] { return vm_->status.value() == WorkflowStatus::failed && dialog_->retryButton(); }));
  EXPECT_EQ(vm_->error.value(), "导出已取消");
  writeFileText(outDir() / "ItemSet.dbc", "old item sets");

  ASSERT_TRUE(pumpUntil([&] { return dialog_->retryButton()->isEnabled(); }));
  dialog_->retryButton()->click();
  ZelkDialog* ask = question();
  ASSERT_NE(ask, nullptr);
  // The test itself wrote only ItemSet.dbc. Faction.dbc comes from the cancelled run, which had
  // finished that file before it reached ItemSet, so the retry finds two files in its way.
  EXPECT_TRUE(ask->descriptionLabel()->text().contains("2 个文件会被本次导出替换：Faction.dbc、ItemSet.dbc。"))
      << ask->descriptionLabel()->text().toStdString();
  test::visibleButton(ask, "放弃")->click();
  // keptAll() does not fit here, because it expects an idle workflow, while a refused retry must
  // leave the earlier failure showing.
  ASSERT_TRUE(pumpUntil([&] { return !dialog_->checkingReplacement() && ZelkDialogPresenter::openDialogs(&window_).size() == 1; }));
  EXPECT_EQ(vm_->status.value(), WorkflowStatus::failed);
  EXPECT_EQ(stored("ItemSet.dbc"), "old item sets");

  dialog_->retryButton()->click();
  ASSERT_NE(ask = question(), nullptr);
  test::visibleButton(ask, "覆盖")->click();
  ASSERT_TRUE(pumpUntil([&] { return vm_->status.value() == WorkflowStatus::succeeded; }));
  EXPECT_NE(stored("ItemSet.dbc"), "old item sets");
}

}  // namespace
}  // namespace zelk
