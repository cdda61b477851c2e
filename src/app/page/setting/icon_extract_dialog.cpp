/*
 * Supplies the texts, icons and success message that turn the generic workflow dialog into the
 * icon extraction dialog. The base class receives them with the view model, and open() hands a new
 * dialog to the presenter. The result is read from the view model when the success text is asked
 * for, so the dialog keeps none itself.
 */
#include "page/setting/icon_extract_dialog.hpp"

#include "use_case/game_asset/extract_game_icons_use_case.hpp"
#include "view_model/game_asset/icon_extract_workflow_view_model.hpp"

namespace zelk {

namespace {

// Texts and glyphs of this dialog.
const char* const kTitleIdle = "提取游戏图标";
const char* const kTitleDone = "提取完成";
const char* const kTitleRunning = "正在提取图标";
const char* const kHint =
    "从配置的客户端目录的 Data/<语言> 下 MPQ 归档提取全部图标（BLP 格式，约 6300 个），不内置在应用中。";
const char* const kClientDirLabel = "客户端目录";
const char* const kNoClientDir = "尚未配置客户端目录，请先前往设置页「目录设置」中配置。";
const char* const kCancel = "取消提取";
const char* const kStart = "开始提取";
const QString kIconTitle = QStringLiteral("image");
const QString kIconStart = QStringLiteral("download");

// A missing result counts as 0 extracted, and the skipped part appears only from 1 upward. With 5
// extracted and 2 skipped the text starts "提取完成：成功 5 个，跳过已存在 2 个。".
QString successText(const std::optional<GameIconExtractionResult>& result) {
  const qint64 extracted = result ? result->extracted : 0;
  QString text = QStringLiteral("提取完成：成功 %1 个").arg(extracted);
  if (result && result->skipped >= 1) text += QStringLiteral("，跳过已存在 %1 个").arg(result->skipped);
  return text + QStringLiteral("。图标已缓存到应用数据目录，直接显示在列表页。");
}

}  // namespace

// The designated initializers must follow the order in which Texts declares its fields, or this
// does not compile.
IconExtractDialog::IconExtractDialog(IconExtractWorkflowViewModel& viewModel, QWidget* parent)
    : WorkflowRunDialogOf(
          viewModel,
          Texts{.titleIdle = kTitleIdle,
                .titleDone = kTitleDone,
                .titleRunning = kTitleRunning,
                .hint = kHint,
                .dirLabel = kClientDirLabel,
                .noDir = kNoClientDir,
                .cancel = kCancel,
                .start = kStart,
                .titleIcon = kIconTitle,
                .startIcon = kIconStart},
          [](const IconExtractWorkflowViewModel& vm) { return successText(vm.result.value()); }, parent) {
  setObjectName(QStringLiteral("iconExtractDialog"));
}

IconExtractDialog::~IconExtractDialog() = default;

void IconExtractDialog::open(QWidget* context, IconExtractWorkflowViewModel& viewModel) {
  // The callback is empty because nothing here depends on how the dialog was closed.
  ZelkDialogPresenter::present(context, new IconExtractDialog(viewModel), false, [](std::optional<std::any>) {});
}

}  // namespace zelk
