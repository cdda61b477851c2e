/*
 * Fills the generic workflow dialog with the DBC import's texts, icons and success message. The
 * base class template watches the view model, draws the views and starts or cancels the run, so
 * this class adds only its object name and the way it is opened.
 */
#include "page/client_data/dbc_import_dialog.hpp"

#include "view_model/client_data/dbc_import_workflow_view_model.hpp"
#include "view_model/client_data/dbc_workflow_text.hpp"

namespace zelk {

namespace {

// Literals live for the whole program, so Texts can keep bare pointers to them; the base dialog
// decodes them as UTF-8.
const char* const kTitleIdle = "导入 DBC";
const char* const kTitleDone = "导入完成";
const char* const kTitleRunning = "正在导入 DBC";
const char* const kHint =
    "从配置的服务端 DBC 目录导入。导入以 DBC 为准：将覆盖数据库中对应表的数据；若需保留库内数据请先自行备份。";
const char* const kDirLabel = "服务端 DBC 目录";
const char* const kNoDir = "尚未配置服务端 DBC 目录，请先前往设置页「目录设置」中配置。";
const char* const kCancel = "取消导入";
const char* const kStart = "开始导入";
const QString kIconTitle = QStringLiteral("databaseImport");
const QString kIconStart = QStringLiteral("play");

}  // namespace

// The success lambda runs each time state() is read, also before a run has ended, so
// dbcImportSuccessText() also receives the result's initial value.
DbcImportDialog::DbcImportDialog(DbcImportWorkflowViewModel& viewModel, QWidget* parent)
    : WorkflowRunDialogOf(
          viewModel,
          Texts{.titleIdle = kTitleIdle,
                .titleDone = kTitleDone,
                .titleRunning = kTitleRunning,
                .hint = kHint,
                .dirLabel = kDirLabel,
                .noDir = kNoDir,
                .cancel = kCancel,
                .start = kStart,
                .titleIcon = kIconTitle,
                .startIcon = kIconStart,
                .holdOpenWhileRunning = true,
                .startOverwrites = true},
          [](const DbcImportWorkflowViewModel& vm) { return dbcImportSuccessText(vm.result.value()); }, parent) {
  setObjectName(QStringLiteral("dbcImportDialog"));
}

DbcImportDialog::~DbcImportDialog() = default;

void DbcImportDialog::open(QWidget* context, DbcImportWorkflowViewModel& viewModel) {
  // The dialog is created without a parent and handed to the presenter; its closing result is
  // ignored.
  ZelkDialogPresenter::present(context, new DbcImportDialog(viewModel), false, [](std::optional<std::any>) {});
}

}  // namespace zelk
