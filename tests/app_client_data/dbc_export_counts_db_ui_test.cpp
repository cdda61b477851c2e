// The 导出 DBC dialog's counts over the real database, its zelk schema holding
// only some client tables: a table never imported is "未导入" (no failure, no
// tick, no banner), a count that fails on another table stays a failure; and
// the list is read again only once something could have changed it (an
// editor's create, copy or delete, a DBC task ending, a reconnect), never for
// an open alone or an editor's update, nor kept when a count failed. The
// services are the application's own registrations.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>

#include <functional>
#include <map>

#include "app_dbc_table/dbc_table_db_support.hpp"
#include "di/di.hpp"
#include "di/service_locator.hpp"
#include "event/event_bus.hpp"
#include "infrastructure/dbc/dbc_failure_text.hpp"
#include "page/client_data/dbc_export_dialog.hpp"
#include "support/qt_wait.hpp"
#include "support/workflow_ui.hpp"
#include "use_case/dbc/export_dbc_use_case.hpp"
#include "view_model/client_data/dbc_export_workflow_view_model.hpp"

namespace zelk::test {
namespace export_counts {
namespace {

class ExportCounts : public DbcTableDbTest {
 protected:
  void SetUp() override {
    // A view left by a run that ended early would stop the tables' clean-up.
    admin_.exec("create database if not exists zelk");
    admin_.exec("drop view if exists zelk.dbc_talent");
    DbcTableDbTest::SetUp();
    DI::registerAll(locator_);
  }
  void TearDown() override {
    locator_.reset();
    admin_.exec("drop view if exists zelk.dbc_talent");
    DbcTableDbTest::TearDown();
  }

  // zelk.dbc_talent as a view over a table dropped since.
  void brokenTalentView() {
    admin_.exec("create table zelk.dbc_talent_gone (ID int)");
    admin_.exec("create view zelk.dbc_talent as select * from zelk.dbc_talent_gone");
    admin_.exec("drop table zelk.dbc_talent_gone");
  }

  std::shared_ptr<ExportDbcUseCase> useCase() {
    if (!useCase_) useCase_ = std::shared_ptr<ExportDbcUseCase>(locator_.create<ExportDbcUseCase>());
    return useCase_;
  }
  std::vector<DbcExportTable> load() {
    QFuture<std::vector<DbcExportTable>> listed = useCase()->loadTables();
    EXPECT_TRUE(pumpUntil([&] { return listed.isFinished(); }, 60000));
    return listed.result();
  }
  static const DbcExportTable* line(const std::vector<DbcExportTable>& tables, const std::string& name) {
    for (const auto& t : tables) {
      if (t.definition->tableName == name) return &t;
    }
    return nullptr;
  }
  std::int64_t lockCount() {
    const auto tables = load();
    const DbcExportTable* lock = line(tables, "dbc_lock");
    return lock && lock->recordCount ? *lock->recordCount : -1;
  }
  // An editor's write as its commit tells it, delivered.
  void editorWrote(ActivityActionType action) {
    locator_.get<EventBus>().fire(
        EntityWrittenEvent(ActivityLogEntity{"dbc_lock", action, "锁", QDateTime::currentDateTime()}));
    QCoreApplication::sendPostedEvents();
  }

  ServiceLocator locator_;
  std::shared_ptr<ExportDbcUseCase> useCase_;
};

constexpr int kLocks = 9;

// Lock and ItemSet imported; Talent there, but as a view whose table has gone: the server refuses its count
// (1356 on both), a failure of a table that is there.
TEST_F(ExportCounts, ATableNeverImportedIsNotImportedAndNoFailure) {
  ASSERT_NO_FATAL_FAILURE(importTables({"dbc_lock", "dbc_item_set"}, kLocks));
  brokenTalentView();
  const auto tables = load();
  ASSERT_EQ(tables.size(), dbcDefinitions().size());
  for (const auto& t : tables) {
    const std::string& name = t.definition->tableName;
    SCOPED_TRACE(name);
    if (name == "dbc_lock" || name == "dbc_item_set") {
      EXPECT_FALSE(t.error) << dbcFailureText(t.error);
      EXPECT_FALSE(t.missing);
      EXPECT_EQ(t.recordCount, kLocks);
    } else if (name == "dbc_talent") {
      EXPECT_TRUE(t.error);
      EXPECT_FALSE(t.missing);
    } else {
      EXPECT_TRUE(t.missing);
      EXPECT_FALSE(t.error) << dbcFailureText(t.error);
      EXPECT_EQ(t.recordCount, std::nullopt);
    }
  }

  // The dialog: the missing tables say so and cannot be ticked; only the failed count raises the banner.
  QWidget window;
  window.resize(1100, 900);
  window.show();
  const TempDir home{"dbc-export-counts"};
  DbcExportWorkflowViewModel vm(useCase(), configIn(home.path()));
  DbcExportDialog::open(&window, vm);
  auto* dialog = lastDialogOver<DbcExportDialog>(&window);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return dialog->view() == DbcExportDialog::View::selection && dialog->ready(); }));
  const std::map<QString, QString> counted = {
      {"Lock.dbc", QString("%1 条").arg(kLocks)}, {"ItemSet.dbc", QString("%1 条").arg(kLocks)},
      {"Talent.dbc", "计数失败"}};
  const QList<DbcExportTableRow*> rows = dialog->rows();
  ASSERT_EQ(rows.size(), static_cast<int>(dbcDefinitions().size()));
  for (DbcExportTableRow* row : rows) {
    const QString file = row->item().dbcFileName();
    SCOPED_TRACE(file.toStdString());
    const auto it = counted.find(file);
    EXPECT_EQ(row->countText(), it == counted.end() ? QString("未导入") : it->second);
    const bool exportable = file == "Lock.dbc" || file == "ItemSet.dbc";
    EXPECT_EQ(row->checkBox()->isEnabled(), exportable);
    EXPECT_EQ(row->checkBox()->isChecked(), exportable);
    EXPECT_EQ(row->toolTip().isEmpty(), file != "Talent.dbc");
  }
  const QStringList texts = visibleTexts(dialog);
  EXPECT_TRUE(texts.contains("1 张表统计失败，已禁用勾选。将鼠标悬停在表名上可查看原因。")) << texts.join("|").toStdString();
  EXPECT_EQ(dialog->selectedCountLabel()->text(), "已选 2 / 2");
  dialog->dismiss();
  vm.dispose();
}

TEST_F(ExportCounts, TheCountsAreReadAgainOnlyOnceSomethingCouldHaveChangedThem) {
  ASSERT_NO_FATAL_FAILURE(importTables({"dbc_lock", "dbc_item_set"}, kLocks));
  const TempDir out{"dbc-export-counts-out"};
  const DbcDefinition* itemSet = dbcDefinitionByTable().find("dbc_item_set");
  ASSERT_NE(itemSet, nullptr);
  const struct {
    const char* what;
    std::function<void()> happen;
    bool readAgain;
  } cases[] = {
      {"the dialog opened again", [] {}, false},
      {"an editor's update", [&] { editorWrote(ActivityActionType::update); }, false},
      {"an editor's create", [&] { editorWrote(ActivityActionType::create); }, true},
      {"an editor's copy", [&] { editorWrote(ActivityActionType::copy); }, true},
      {"an editor's delete", [&] { editorWrote(ActivityActionType::delete_); }, true},
      {"an export ended",
       [&] {
         QFuture<DbcSyncResult> run = useCase()->execute({{itemSet}, out.path().string(), {}});
         ASSERT_TRUE(pumpUntil([&] { return run.isFinished(); }, 60000));
         ASSERT_TRUE(run.result().success());
       },
       true},
      {"a reconnect",
       [&] {
         Database::instance().connect(std::make_shared<quib::MysqlDriver>(editorConfig(scratch_.name())), nullptr);
       },
       true},
  };
  EXPECT_EQ(lockCount(), kLocks);
  int stored = kLocks;
  int shown = kLocks;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A change the application cannot see: only a new read shows it.
    admin_.exec("delete from zelk.dbc_lock where `ID` = " + std::to_string(stored));
    --stored;
    ASSERT_NO_FATAL_FAILURE(c.happen());
    if (c.readAgain) shown = stored;
    EXPECT_EQ(lockCount(), shown);
  }
}

TEST_F(ExportCounts, AListWithAFailedCountIsReadAgainOnTheNextOpen) {
  ASSERT_NO_FATAL_FAILURE(importTables({"dbc_lock"}, kLocks));
  brokenTalentView();
  EXPECT_EQ(lockCount(), kLocks);
  admin_.exec("delete from zelk.dbc_lock where `ID` = 1");
  EXPECT_EQ(lockCount(), kLocks - 1);
}

}  // namespace
}  // namespace export_counts
}  // namespace zelk::test
