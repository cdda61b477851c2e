/*
 * Builds a scrolling page of rows whose buttons open dialogs, and keeps those buttons in step with
 * the tasks behind them. applicationSettingPageTools collects openers and observable values from
 * the service locator; an absent service leaves its opener empty. The constructor builds the
 * widgets once and then subscribes refresh to the watched values, so a change in a view model
 * flows through a notifier into button states, the update text and the project row. A click goes
 * the other way, through an opener in tools_ to a dialog. Loading starts with the first show, not
 * with construction.
 */
#include "page/setting/setting_page.hpp"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "di/service_locator.hpp"
#include "page/client_data/dbc_export_dialog.hpp"
#include "page/client_data/dbc_import_dialog.hpp"
#include "page/setting/directory_setting_row.hpp"
#include "page/setting/icon_extract_dialog.hpp"
#include "page/setting/setup_check.hpp"
#include "page/setting/setup_wizard_dialog.hpp"
#include "page/update/update_dialog.hpp"
#include "view_model/client_data/dbc_export_workflow_view_model.hpp"
#include "view_model/client_data/dbc_import_workflow_view_model.hpp"
#include "view_model/game_asset/icon_extract_workflow_view_model.hpp"
#include "view_model/setting/setup_status_view_model.hpp"
#include "view_model/update/update_view_model.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

// Texts of the page, top to bottom.
const char* const kHeading = "设置";
const char* const kDirectorySection = "目录设置";
const char* const kWizardTitle = "首次设置引导";
const char* const kWizardDescription = "按步骤设置客户端目录与服务端 DBC 目录，导入 DBC 数据并提取游戏图标。";
const char* const kWizardButton = "打开";
const char* const kDbcSection = "DBC 数据管理";
const char* const kImportTitle = "导入 DBC 文件";
const char* const kImportDescription =
    "从配置的服务端 DBC 目录导入数据，以 DBC 为准写入 zelk 库并覆盖对应表。若需保留库内数据请先自行备份。";
const char* const kImportButton = "导入";
const char* const kExportTitle = "导出 DBC 文件";
const char* const kExportDescription = "将数据库中的 DBC 表导出为 .dbc 文件，可搜索并勾选需要导出的表。";
const char* const kExportButton = "导出";
const char* const kIconSection = "游戏图标";
const char* const kIconTitle = "提取游戏图标";
const char* const kIconDescription =
    "从配置的客户端目录的 Data/<语言> MPQ 归档中提取全部图标（约 6300 个，BLP 原始格式）。未提取的图标在列表页显示占位符。";
const char* const kIconButton = "提取";
const char* const kAboutSection = "关于与更新";
const char* const kUpdateTitle = "检查更新";
const char* const kUpdateDescription = "检查 Zelk 是否有新版本";
const char* const kUpdateButton = "检查更新";
const char* const kUpdateNotConfigured = "此版本未配置更新服务，无法检查更新";
const char* const kProjectTitle = "项目主页";
const char* const kProjectDescription = "访问 GitHub 仓库，查看更新记录、文档与反馈问题";
const char* const kProjectButton = "打开";
const char* const kProjectFailed = "无法打开项目主页";
constexpr int kPageMargin = 24;

QString tr8(const char* text) { return QString::fromUtf8(text); }

// Built on first use and shared by the whole process. Returning a reference lets setUrlOpener
// replace the function for pages that are already open as well.
SettingPage::UrlOpener& urlOpener() {
  static SettingPage::UrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return opener;
}

QPushButton* smallButton(const char* text, theme::ButtonStyle style) {
  auto* b = new QPushButton(tr8(text));
  b->setStyleSheet(theme::buttonStyle(style, true));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

QFrame* divider() {
  auto* line = new QFrame();
  line->setFixedHeight(1);
  line->setStyleSheet(QStringLiteral("background:%1;").arg(theme::css(theme::border())));
  return line;
}

// Has no parent yet: the layout it is added to hands it to its widget. Word wrap lets the long
// descriptions break instead of widening the page.
QLabel* styledLabel(const QString& value, int size, const QColor& color, int weight = 400) {
  auto* label = new QLabel(value);
  label->setFont(theme::textFont(size, weight));
  label->setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(color)));
  label->setWordWrap(true);
  return label;
}

// A section: its title between two dividers, then its rows.
QWidget* section(const char* title, const QList<QWidget*>& rows) {
  auto* box = new QWidget();
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 8, 0, 8);
  column->setSpacing(6);
  column->addWidget(divider());
  column->addWidget(styledLabel(tr8(title), 15, theme::onSurface(), 600));
  column->addWidget(divider());
  for (QWidget* row : rows) column->addWidget(row);
  return box;
}

// A row: title over the muted description on the left, the button on the right.
QWidget* item(const char* title, QLabel* description, QPushButton* action) {
  auto* row = new QWidget();
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 8, 0, 8);
  layout->setSpacing(16);
  auto* column = new QVBoxLayout();
  column->setSpacing(4);
  column->addWidget(styledLabel(tr8(title), 14, theme::onSurface(), 600));
  column->addWidget(description);
  // Stretch 1 gives the text the spare width while the button keeps its own. Adding the column
  // here also makes row the parent of the two labels.
  layout->addLayout(column, 1);
  layout->addWidget(action, 0, Qt::AlignVCenter);
  return row;
}

QLabel* description(const char* value) { return styledLabel(tr8(value), 13, theme::mutedForeground()); }

// An absent task and a task without an isRunning function both count as not running, so refresh
// needs no checks of its own.
bool running(const std::optional<SettingTaskView>& task) { return task && task->isRunning && task->isRunning(); }

}  // namespace

SettingPageTools applicationSettingPageTools() {
  SettingPageTools tools;
  tools.importTask = applicationImportTask();
  tools.iconTask = applicationIconTask();
  auto& locator = ServiceLocator::instance();
  if (tools.iconTask && locator.isRegistered<IconExtractWorkflowViewModel>()) {
    IconExtractWorkflowViewModel* icon = &locator.get<IconExtractWorkflowViewModel>();
    tools.openIcon = [icon](QWidget* context) { IconExtractDialog::open(context, *icon); };
  }
  if (locator.isRegistered<UpdateViewModel>()) {
    UpdateViewModel* update = &locator.get<UpdateViewModel>();
    tools.currentVersion = [update] { return update->currentVersion.value(); };
    tools.updateWatched = {QUntypedBindable(&update->currentVersion)};
    tools.prepareUpdate = [update] { update->prepare(); };
    // A plain value taken once while the tools are made, unlike the version, which is read again
    // at each refresh.
    tools.updatesConfigured = update->isConfigured();
    tools.checkUpdate = [update](QWidget* context) {
      // Not waited for: the dialog follows the check.
      update->checkManually();
      UpdateDialog::open(context, *update);
    };
  }
  if (tools.importTask && tools.iconTask && locator.isRegistered<SetupStatusViewModel>()) {
    SetupStatusViewModel* setup = &locator.get<SetupStatusViewModel>();
    // The task views are copied into the closure, so it does not depend on the local tools. The
    // copies still point at the same process-wide view models.
    tools.openSetupWizard = [setup, importTask = *tools.importTask, iconTask = *tools.iconTask](QWidget* context) {
      SetupWizardDialog::open(context, *setup, importTask, iconTask);
    };
  }
  if (tools.importTask) {
    // No isRegistered check is needed: applicationImportTask gave a view, which it does only for a
    // registered view model.
    DbcImportWorkflowViewModel* import = &locator.get<DbcImportWorkflowViewModel>();
    tools.openImport = [import](QWidget* context) { DbcImportDialog::open(context, *import); };
  }
  if (locator.isRegistered<DbcExportWorkflowViewModel>()) {
    // The page's own export view model, released with the page.
    std::shared_ptr<DbcExportWorkflowViewModel> exporter = locator.create<DbcExportWorkflowViewModel>();
    // The view holds pointers to the exporter's properties, so exportOwner has to keep the
    // exporter alive while the view is used. Moving the shared_ptr below does not move the
    // exporter itself.
    tools.exportTask = settingTaskStatusView(*exporter);
    DbcExportWorkflowViewModel* raw = exporter.get();
    tools.openExport = [raw](QWidget* context) { DbcExportDialog::open(context, *raw); };
    tools.exportOwner = std::move(exporter);
  }
  return tools;
}

// The replacement must be callable, since openProjectPage calls it without testing for an empty
// function.
void SettingPage::setUrlOpener(UrlOpener opener) { urlOpener() = std::move(opener); }

SettingPage::SettingPage(QWidget* parent)
    : SettingPage(ServiceLocator::instance().get<SetupStatusViewModel>(), applicationSettingPageTools(), parent) {}

SettingPage::SettingPage(SetupStatusViewModel& setup, SettingPageTools tools, QWidget* parent)
    : QWidget(parent), setup_(setup), tools_(std::move(tools)) {
  setObjectName(QStringLiteral("SettingPage"));
  // Must come before the subscriptions and refresh, which use the buttons and labels without null
  // checks.
  build();
  // Runs refresh at once in spite of its name; nothing is put off to a later turn.
  auto queue = [this] { refresh(); };
  // Each view from settingTaskStatusView watches six values, so three registered tasks, the
  // version and the project address give 3 * 6 + 1 + 1 = 20 notifiers. One vector holds them all,
  // because a notifier stops working when it is destroyed.
  for (auto* task : {&tools_.importTask, &tools_.exportTask, &tools_.iconTask}) {
    if (!*task) continue;
    for (auto& bindable : (*task)->watched) notifiers_.push_back(bindable.addNotifier(queue));
  }
  for (auto& bindable : tools_.updateWatched) notifiers_.push_back(bindable.addNotifier(queue));
  notifiers_.push_back(QUntypedBindable(&setup_.projectPageUrl).addNotifier(queue));
  refresh();
}

SettingPage::~SettingPage() {
  // Unsubscribes first, so that releasing the exporter below can no longer reach refresh in a page
  // that is being destroyed.
  notifiers_.clear();
  // The export view model belongs to this page alone.
  tools_.exportTask.reset();
  tools_.exportOwner.reset();
}

void SettingPage::build() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  outer->addWidget(scroll);
  auto* content = new QWidget();
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
  column->setSpacing(8);
  column->addWidget(new ZelkHeader(tr8(kHeading)));

  QList<QWidget*> directories;
  for (DirectoryConfigTarget target : kDirectoryConfigTargets) directories << new DirectorySettingRow(setup_, target);
  wizardButton_ = smallButton(kWizardButton, theme::ButtonStyle::outline);
  wizardButton_->setObjectName(QStringLiteral("settingWizardButton"));
  connect(wizardButton_, &QPushButton::clicked, this, [this] {
    // refresh disables the button while its opener is empty. The test also keeps an empty
    // std::function from being called, which would throw. The other openers are guarded the same
    // way.
    if (tools_.openSetupWizard) tools_.openSetupWizard(this);
  });
  directories << item(kWizardTitle, description(kWizardDescription), wizardButton_);
  column->addWidget(section(kDirectorySection, directories));

  importButton_ = smallButton(kImportButton, theme::ButtonStyle::primary);
  importButton_->setObjectName(QStringLiteral("settingImportButton"));
  connect(importButton_, &QPushButton::clicked, this, [this] {
    if (tools_.openImport) tools_.openImport(this);
  });
  exportButton_ = smallButton(kExportButton, theme::ButtonStyle::primary);
  exportButton_->setObjectName(QStringLiteral("settingExportButton"));
  connect(exportButton_, &QPushButton::clicked, this, [this] {
    if (tools_.openExport) tools_.openExport(this);
  });
  column->addWidget(section(kDbcSection, {item(kImportTitle, description(kImportDescription), importButton_),
                                          item(kExportTitle, description(kExportDescription), exportButton_)}));

  iconButton_ = smallButton(kIconButton, theme::ButtonStyle::primary);
  iconButton_->setObjectName(QStringLiteral("settingIconButton"));
  connect(iconButton_, &QPushButton::clicked, this, [this] {
    if (tools_.openIcon) tools_.openIcon(this);
  });
  column->addWidget(section(kIconSection, {item(kIconTitle, description(kIconDescription), iconButton_)}));

  updateButton_ = smallButton(kUpdateButton, theme::ButtonStyle::primary);
  updateButton_->setObjectName(QStringLiteral("settingUpdateButton"));
  connect(updateButton_, &QPushButton::clicked, this, [this] {
    if (tools_.checkUpdate) tools_.checkUpdate(this);
  });
  updateDescription_ = description(kUpdateDescription);
  projectButton_ = smallButton(kProjectButton, theme::ButtonStyle::outline);
  projectButton_->setObjectName(QStringLiteral("settingProjectButton"));
  connect(projectButton_, &QPushButton::clicked, this, [this] { openProjectPage(); });
  // The whole row is kept, so refresh can hide title, text and button together.
  projectRow_ = item(kProjectTitle, description(kProjectDescription), projectButton_);
  column->addWidget(section(kAboutSection, {item(kUpdateTitle, updateDescription_, updateButton_), projectRow_}));
  column->addStretch(1);
  // The content is handed over only after its layout is in place, as QScrollArea requires, and
  // belongs to the scroll area from then on.
  scroll->setWidget(content);
}

QString SettingPage::updateDescription() const { return updateDescription_->text(); }

void SettingPage::refresh() {
  // Import and export exclude each other: while either runs, both buttons are off. The icon
  // extraction is separate, so its button stays usable during an export.
  const bool dbcBusy = running(tools_.importTask) || running(tools_.exportTask);
  wizardButton_->setEnabled(static_cast<bool>(tools_.openSetupWizard));
  importButton_->setEnabled(!dbcBusy && static_cast<bool>(tools_.openImport));
  exportButton_->setEnabled(!dbcBusy && static_cast<bool>(tools_.openExport));
  iconButton_->setEnabled(!running(tools_.iconTask) && static_cast<bool>(tools_.openIcon));
  updateButton_->setEnabled(static_cast<bool>(tools_.checkUpdate));
  const auto version = tools_.currentVersion ? tools_.currentVersion() : std::nullopt;
  const QString purpose = tools_.updatesConfigured ? tr8(kUpdateDescription) : tr8(kUpdateNotConfigured);
  // With version 1.2 and updates configured this gives "当前版本 1.2，检查 Zelk 是否有新版本"; without a known
  // version only the part after the comma is shown.
  updateDescription_->setText(version ? QStringLiteral("当前版本 ") + *version + QStringLiteral("，") + purpose : purpose);
  // No address of its own: the link stays hidden until config.yaml names one.
  projectRow_->setVisible(!setup_.projectPageUrl.value().trimmed().isEmpty());
}

void SettingPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Show events come again whenever the page is shown after being hidden, but loading starts once.
  // The flag is set before the calls below, so a nested show cannot start it twice.
  if (shownOnce_) return;
  shownOnce_ = true;
  // Neither is waited for: the rows and the update row follow their values.
  setup_.prepare();
  if (tools_.prepareUpdate) tools_.prepareUpdate();
}

void SettingPage::openProjectPage() {
  // Strict parsing makes a malformed address invalid instead of repairing it. Trimming matches
  // refresh, which hides the row for a value of blanks alone.
  const QUrl url(setup_.projectPageUrl.value().trimmed(), QUrl::StrictMode);
  // The address comes from config.yaml: only a web address is handed to the system.
  const bool web = url.isValid() && (url.scheme() == QStringLiteral("https") || url.scheme() == QStringLiteral("http")) &&
                   !url.host().isEmpty();
  // The opener runs only for an accepted address, as || stops at the first true operand. A refused
  // address and a failed opener end in the same message.
  if (!web || !urlOpener()(url)) DialogUtil::instance().error(tr8(kProjectFailed));
}

}  // namespace zelk
