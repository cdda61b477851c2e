#include "page/client_data/dbc_export_dialog.hpp"

#include <QCheckBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "widget/dialog/dialog_util.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_string_input.hpp"
#include "infrastructure/async/background_task.hpp"

namespace zelk {

namespace {

const char* const kTitle = "导出 DBC";
const char* const kTitleDone = "导出完成";
const char* const kTitleRunning = "正在导出 DBC";
const char* const kLoading = "正在读取表统计…";
const char* const kHint = "将数据库中的 DBC 表写出为 .dbc 文件。空表会自动跳过。";
const char* const kDirLabel = "输出目录";
const char* const kDirPlaceholder = "选择导出目录";
const char* const kRetry = "重试";
const char* const kSelectAll = "全选";
const char* const kUnselectAll = "取消全选";
const char* const kSearch = "搜索表名…";
const char* const kFileHeader = "文件";
const char* const kCountHeader = "记录数";
const char* const kNoMatch = "没有匹配的表";
const char* const kNoTables = "没有可导出的表";
const char* const kClose = "关闭";
const char* const kStart = "开始导出";
const char* const kDone = "完成";
const QString kIconTitle = QStringLiteral("fileOutput");
const QString kIconSuccess = QStringLiteral("circleCheck");
const QString kIconError = QStringLiteral("circleAlert");
const QString kIconWarning = QStringLiteral("triangleAlert");
const QString kIconStart = QStringLiteral("download");
const QString kIconSearch = QStringLiteral("search");
constexpr int kListHeight = 320;

QString tr8(const char* text) { return QString::fromUtf8(text); }

QString successText(const std::optional<DbcSyncResult>& result) {
  const int written = result ? result->written : 0;
  const int skipped = result ? result->skipped : 0;
  QString text = QStringLiteral("成功导出 %1 个文件").arg(written);
  if (skipped >= 1) text += QStringLiteral("，跳过 %1 个空表").arg(skipped);
  return text + QStringLiteral("。");
}

// "A.dbc、B.dbc、C.dbc" or, past a few, the first ones and "等".
QString fileList(const QStringList& files) {
  constexpr int kNamed = 5;
  if (files.size() <= kNamed) return files.join(QStringLiteral("、"));
  return files.mid(0, kNamed).join(QStringLiteral("、")) + QStringLiteral(" 等");
}

QWidget* divider() {
  auto* line = new QFrame();
  line->setFixedHeight(1);
  line->setStyleSheet(QStringLiteral("background:%1;").arg(theme::css(theme::border())));
  return line;
}

// The rows a list shows at once (the 290 px under its header, rows of about 30 px): made with the list, the rest in the turns after.
constexpr std::size_t kRowsAtOnce = 9;
constexpr std::size_t kRowsAStep = 6;

// A row's margins and the gap between its parts.
constexpr int kRowSide = 8;
constexpr int kRowTop = 6;
constexpr int kRowBottom = 6;
constexpr int kRowGap = 8;
constexpr int kNameWidth = 300;

}  // namespace

// The check box is the row's one child; the name, the warning and the count are drawn by the row. Each label a
// widget, a list of sixty tables was some 250 widgets to make, style and lay out before it showed.
DbcExportTableRow::DbcExportTableRow(const DbcExportItem& item, std::function<void(bool)> onChanged, bool ruled,
                                     QWidget* parent)
    : QWidget(parent),
      item_(item),
      onChanged_(std::move(onChanged)),
      ruled_(ruled),
      nameFont_(theme::textFont(14)),
      countFont_(theme::textFont(13)) {
  check_ = new QCheckBox(this);
  check_->setChecked(item_.selected);
  check_->setEnabled(item_.canSelect());
  connect(check_, &QCheckBox::clicked, this, [this](bool checked) {
    if (onChanged_) onChanged_(checked);
  });
  if (!item_.canSelect()) warning_ = ZelkIcons::codePointOf(kIconWarning);
  if (warning_) warningFont_ = ZelkIcons::available() ? ZelkIcons::font(14) : theme::textFont(14);
  name_ = QFontMetrics(nameFont_).elidedText(item_.dbcFileName(), Qt::ElideRight, kNameWidth);
  if (item_.countError) setToolTip(*item_.countError);
  setEnabled(item_.canSelect());
  if (item_.canSelect()) setCursor(Qt::PointingHandCursor);
}

QString DbcExportTableRow::countText() const { return item_.recordCountLabel(); }

int DbcExportTableRow::top() const { return kRowTop + (ruled_ ? 1 : 0); }

int DbcExportTableRow::warningWidth() const {
  return warning_ ? QFontMetrics(warningFont_).horizontalAdvance(ZelkIcons::glyphText(*warning_)) : 0;
}

QSize DbcExportTableRow::sizeHint() const {
  const QSize check = check_->sizeHint();
  const QFontMetrics name(nameFont_);
  const QFontMetrics count(countFont_);
  int line = std::max({check.height(), name.height(), count.height()});
  if (warning_) line = std::max(line, QFontMetrics(warningFont_).height());
  int width = kRowSide + check.width() + kRowGap + name.horizontalAdvance(name_) + kRowGap +
              count.horizontalAdvance(countText()) + kRowSide;
  if (warning_) width += warningWidth() + kRowGap;
  return {width, top() + line + kRowBottom};
}

QSize DbcExportTableRow::minimumSizeHint() const { return sizeHint(); }

void DbcExportTableRow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize check = check_->sizeHint();
  const int inner = height() - top() - kRowBottom;
  check_->setGeometry(kRowSide, top() + (inner - check.height()) / 2, check.width(), check.height());
}

bool DbcExportTableRow::follow(const DbcExportItem& item) {
  if (item.copyWith(item_.selected) != item_) return false;
  item_ = item;
  check_->setChecked(item_.selected);
  return true;
}

void DbcExportTableRow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  // The rule over every row but the first, in the pixel above its content.
  if (ruled_) painter.fillRect(QRect(0, 0, width(), 1), theme::border());
  const QRect line(0, top(), width(), height() - top() - kRowBottom);
  const bool selectable = item_.canSelect();
  const QString count = countText();
  const int countWidth = QFontMetrics(countFont_).horizontalAdvance(count);
  int right = width() - kRowSide - countWidth;
  painter.setFont(countFont_);
  painter.setPen(selectable ? theme::mutedForeground() : theme::destructive());
  painter.drawText(QRect(right, line.top(), countWidth, line.height()), Qt::AlignRight | Qt::AlignVCenter, count);
  if (warning_) {
    const int w = warningWidth();
    right -= kRowGap + w;
    painter.setFont(warningFont_);
    painter.setPen(theme::destructive());
    painter.drawText(QRect(right, line.top(), w, line.height()), Qt::AlignCenter, ZelkIcons::glyphText(*warning_));
  }
  const int left = kRowSide + check_->sizeHint().width() + kRowGap;
  const int room = right - kRowGap - left;
  if (room <= 0) return;
  painter.setFont(nameFont_);
  painter.setPen(selectable ? theme::onSurface() : theme::disabled());
  painter.drawText(QRect(left, line.top(), room, line.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(nameFont_).elidedText(name_, Qt::ElideRight, room));
}

void DbcExportTableRow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && item_.canSelect() && onChanged_) onChanged_(!item_.selected);
  QWidget::mouseReleaseEvent(event);
}

DbcExportDialog::DbcExportDialog(DbcExportWorkflowViewModel& viewModel, QWidget* parent)
    : LiveSettingDialog(parent), viewModel_(viewModel) {
  setObjectName(QStringLiteral("dbcExportDialog"));
  picker_ = [](QWidget* parentWidget) -> std::optional<QString> {
    const QString dir = QFileDialog::getExistingDirectory(parentWidget, tr8(kDirPlaceholder));
    return dir.isEmpty() ? std::nullopt : std::optional<QString>(dir);
  };
  searchController_.addListener([this] {
    const QString next = searchController_.collect().trimmed().toLower();
    if (next == query_) return;
    query_ = next;
    if (shown_ == View::selection) refreshSelection();
  });
  watch(viewModel_.status, viewModel_.progress, viewModel_.message, viewModel_.detail, viewModel_.error,
        viewModel_.items, viewModel_.result, ready_);
  rebuild();
  bootstrap();
}

DbcExportDialog::~DbcExportDialog() {
  pathController_.dispose();
  searchController_.dispose();
}

void DbcExportDialog::open(QWidget* context, DbcExportWorkflowViewModel& viewModel) {
  ZelkDialogPresenter::present(context, new DbcExportDialog(viewModel), false, [](std::optional<std::any>) {});
}

void DbcExportDialog::bootstrap() {
  QPointer<DbcExportDialog> self(this);
  // The counts are read (the view model "preparing"): the loading view, not a run's, unless a run was going on.
  listing_ = !isActive(viewModel_.status.value());
  viewModel_.prepare().then(QCoreApplication::instance(), guardedBy(&viewModel_, [self](QFuture<void> prepared) {
                              try {
                                prepared.waitForFinished();
                              } catch (...) {
                                // Shown through the view model's error text.
                              }
                              if (!self || self->isClosed()) return;
                              self->listing_ = false;
                              if (const auto dir = self->viewModel_.outputDirectory.value()) {
                                self->pathController_.editingController().setText(*dir);
                                self->chosen_ = dir;
                              }
                              self->ready_ = true;
                            }));
}

void DbcExportDialog::chooseDirectory(const QString& text) {
  const QString trimmed = text.trimmed();
  chosen_ = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
  viewModel_.setOutputDirectory(text);
  if (shown_ == View::selection) refreshSelection();
}

void DbcExportDialog::browse() {
  QPointer<DbcExportDialog> self(this);
  const std::optional<QString> dir = picker_ ? picker_(this) : std::nullopt;
  if (!dir || !self || isClosed()) return;
  pathController_.editingController().setText(*dir);
  chooseDirectory(*dir);
}

QFuture<bool> DbcExportDialog::askToReplace(QWidget* context, const DbcExportReplacement& replacement) {
  QPointer<QPushButton> keeping;
  QFuture<std::optional<bool>> answer = showZelkDialog<bool>(context, [&] {
           ZelkDialog* dialog = makeZelkAlertDialog(
               context, QStringLiteral("覆盖已有文件？"),
               QStringLiteral("目录 %1 中已有 %2 个文件会被本次导出替换：%3。替换后原文件无法恢复。")
                   .arg(replacement.directory)
                   .arg(replacement.files.size())
                   .arg(fileList(replacement.files)));
           // 放弃 comes first, takes the focus and is the default: Enter keeps the files.
           QPushButton* keep = settingDialogButton(QStringLiteral("放弃"), theme::ButtonStyle::outline);
           keeping = keep;
           keep->setObjectName(QStringLiteral("confirmCancel"));
           keep->setDefault(true);
           QPushButton* replace = settingDialogButton(QStringLiteral("覆盖"), theme::ButtonStyle::destructive);
           replace->setObjectName(QStringLiteral("confirmAccept"));
           dialog->footerLayout()->addWidget(keep);
           dialog->footerLayout()->addWidget(replace);
           QObject::connect(keep, &QPushButton::clicked, dialog, [dialog] { dialog->closeWith(false); });
           QObject::connect(replace, &QPushButton::clicked, dialog, [dialog] { dialog->closeWith(true); });
           return dialog;
         });
  // The question's own focus would land on its selectable text.
  if (keeping) keeping->setFocus(Qt::OtherFocusReason);
  return answer.then([](std::optional<bool> chosen) { return chosen.value_or(false); });
}

void DbcExportDialog::afterReplaceCheck(std::function<void()> run) {
  if (checking_) return;
  checking_ = true;
  updateActions();
  viewModel_.filesToReplace().then(
      QCoreApplication::instance(), guardedBy(this, [this, run](QFuture<DbcExportReplacement> looked) {
        checking_ = false;
        updateActions();
        if (isClosed() || shown_ != View::selection) return;
        DbcExportReplacement replacement;
        try {
          replacement = looked.result();
        } catch (...) {
          // A directory that cannot be read is the run's own failure to report.
        }
        if (replacement.files.isEmpty()) return run();
        askToReplace(this, replacement).then(QCoreApplication::instance(), guardedBy(this, [this, run](bool replace) {
                                               if (replace && !isClosed() && shown_ == View::selection) run();
                                             }));
      }));
}

void DbcExportDialog::startExport() {
  if (!chosen_) return;
  viewModel_.setOutputDirectory(*chosen_);
  afterReplaceCheck([this] {
    viewModel_.start().then(QCoreApplication::instance(), guardedBy(&viewModel_, [](QFuture<void> run) {
                              try {
                                run.waitForFinished();
                              } catch (...) {
                                // Shown through the view model's error text.
                              }
                            }));
  });
}

void DbcExportDialog::retryExport() {
  if (chosen_) viewModel_.setOutputDirectory(*chosen_);
  auto retry = [this] {
    viewModel_.retry().then(QCoreApplication::instance(), guardedBy(&viewModel_, [](QFuture<void> run) {
                              try {
                                run.waitForFinished();
                              } catch (...) {
                                // Shown through the view model's error text.
                              }
                            }));
  };
  // A failed list is only loaded again; a failed export writes again.
  if (viewModel_.listFailed()) return retry();
  afterReplaceCheck(retry);
}

DbcExportDialog::View DbcExportDialog::currentView() const {
  const WorkflowStatus status = viewModel_.status.value();
  if (listing_ || (!ready_.value() && !isActive(status))) return View::loading;
  if (status == WorkflowStatus::succeeded) return View::succeeded;
  if (isActive(status)) return View::running;
  return View::selection;
}

std::vector<DbcExportItem> DbcExportDialog::filterItems() const {
  const auto& all = viewModel_.items.value();
  if (query_.isEmpty()) return all;
  std::vector<DbcExportItem> out;
  for (const auto& item : all) {
    if (item.dbcFileName().toLower().contains(query_) || item.tableName().toLower().contains(query_)) {
      out.push_back(item);
    }
  }
  return out;
}

// What the selection view is built around; a change of it needs a new shell.
QString DbcExportDialog::selectionShape() const {
  int failedCounts = 0;
  for (const auto& item : viewModel_.items.value()) failedCounts += item.canSelect() ? 0 : 1;
  return viewModel_.error.value().value_or(QString()) + QLatin1Char('\x1f') + QString::number(failedCounts);
}

void DbcExportDialog::rebuild() {
  const View view = currentView();
  if (view == View::running && shown_ == View::running && panel_) {
    panel_->setValues(viewModel_.detail.value(), viewModel_.message.value(), viewModel_.progress.value());
    return;
  }
  if (view == View::selection && shown_ == View::selection && shownShape_ == selectionShape()) {
    refreshSelection();
    return;
  }
  panel_ = nullptr;
  startButton_ = nullptr;
  retryButton_ = nullptr;
  selectAllButton_ = nullptr;
  countLabel_ = nullptr;
  listHost_ = nullptr;
  listLayout_ = nullptr;
  delete rowStaging_;
  rowStaging_ = nullptr;
  rows_.clear();
  listed_.clear();
  shown_ = view;
  shownShape_ = selectionShape();
  setShell(buildShell(view));
  if (view == View::selection) refreshSelection();
}

SettingDialogShell* DbcExportDialog::buildShell(View view) {
  auto* body = new QWidget();
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  QList<QPushButton*> actions;
  QWidget* title = nullptr;
  switch (view) {
    case View::loading: {
      title = settingDialogTitleRow(kIconTitle, tr8(kTitle));
      layout->addLayout(settingDialogSpinnerRow());
      auto* text = settingDialogLabel(tr8(kLoading), 14, theme::mutedForeground());
      text->setAlignment(Qt::AlignCenter);
      layout->addWidget(text);
      break;
    }
    case View::succeeded: {
      title = settingDialogTitleRow(kIconSuccess, tr8(kTitleDone), theme::primary());
      layout->addWidget(settingDialogBanner(theme::primary(), kIconSuccess, successText(viewModel_.result.value())));
      if (chosen_) layout->addWidget(settingDialogMutedHint(body, QStringLiteral("输出目录：") + *chosen_));
      QPushButton* done = settingDialogButton(tr8(kDone), theme::ButtonStyle::primary);
      connect(done, &QPushButton::clicked, this, [this] { closeWith(true); });
      actions << done;
      break;
    }
    case View::running: {
      title = settingDialogTitleRow(kIconTitle, tr8(kTitleRunning));
      panel_ = settingDialogProgressPanel(body, viewModel_.detail.value(), viewModel_.message.value(),
                                          viewModel_.progress.value());
      layout->addWidget(panel_);
      break;
    }
    case View::selection:
      title = settingDialogTitleRow(kIconTitle, tr8(kTitle));
      layout->addWidget(buildSelection(body, actions));
      break;
  }
  return new SettingDialogShell(title, body, actions, this);
}

QWidget* DbcExportDialog::buildSelection(QWidget* body, QList<QPushButton*>& actions) {
  auto* box = new QWidget(body);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(10);
  layout->addWidget(settingDialogMutedHint(box, tr8(kHint)));
  layout->addWidget(settingDialogLabel(tr8(kDirLabel), 14, theme::onSurface(), 600));
  layout->addWidget(settingDialogPathField(
      pathController_, [this] { browse(); }, tr8(kDirPlaceholder), [this](const QString& text) { chooseDirectory(text); }));

  if (const auto& error = viewModel_.error.value()) {
    layout->addWidget(settingDialogBanner(theme::destructive(), kIconError, *error));
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    retryButton_ = settingDialogButton(tr8(kRetry), theme::ButtonStyle::outline, true);
    connect(retryButton_, &QPushButton::clicked, this, [this] { retryExport(); });
    row->addWidget(retryButton_);
    layout->addLayout(row);
  }
  int failed = 0;
  for (const auto& item : viewModel_.items.value()) failed += item.canSelect() ? 0 : 1;
  if (failed >= 1) {
    layout->addWidget(settingDialogBanner(
        theme::destructive(), kIconWarning,
        QStringLiteral("%1 张表统计失败，已禁用勾选。将鼠标悬停在表名上可查看原因。").arg(failed)));
  }

  auto* tools = new QHBoxLayout();
  selectAllButton_ = settingDialogButton(tr8(kSelectAll), theme::ButtonStyle::outline, true);
  connect(selectAllButton_, &QPushButton::clicked, this, [this] {
    bool any = false;
    bool all = true;
    for (const auto& item : viewModel_.items.value()) {
      if (!item.canSelect()) continue;
      any = true;
      all = all && item.selected;
    }
    viewModel_.setAllSelectableSelected(!(any && all));
  });
  tools->addWidget(selectAllButton_);
  countLabel_ = settingDialogLabel(QString(), 13, theme::mutedForeground());
  tools->addWidget(countLabel_);
  tools->addStretch(1);
  auto* search = new ZelkStringInput(searchController_, tr8(kSearch));
  if (const auto glyph = ZelkIcons::codePointOf(kIconSearch)) {
    search->addAction(ZelkIcons::icon(*glyph, 16, theme::mutedForeground()), QLineEdit::LeadingPosition);
  }
  search->setMaximumWidth(220);
  tools->addWidget(search);
  layout->addLayout(tools);

  auto* frame = new QFrame(box);
  frame->setObjectName(QStringLiteral("dbcExportTableBox"));
  frame->setStyleSheet(QStringLiteral("#dbcExportTableBox{border:1px solid %1;border-radius:6px;}")
                           .arg(theme::css(theme::border())));
  frame->setFixedHeight(kListHeight);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setContentsMargins(1, 1, 1, 1);
  frameLayout->setSpacing(0);
  auto* header = new QHBoxLayout();
  header->setContentsMargins(8, 6, 8, 6);
  header->addSpacing(24);
  header->addWidget(settingDialogLabel(tr8(kFileHeader), 13, theme::mutedForeground(), 600), 1);
  auto* countHeader = settingDialogLabel(tr8(kCountHeader), 13, theme::mutedForeground(), 600);
  countHeader->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  header->addWidget(countHeader);
  frameLayout->addLayout(header);
  frameLayout->addWidget(divider());
  auto* scroll = new QScrollArea(frame);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  listHost_ = new QWidget();
  listLayout_ = new QVBoxLayout(listHost_);
  listLayout_->setContentsMargins(0, 0, 0, 0);
  listLayout_->setSpacing(0);
  scroll->setWidget(listHost_);
  frameLayout->addWidget(scroll, 1);
  layout->addWidget(frame);

  QPushButton* close = settingDialogButton(tr8(kClose), theme::ButtonStyle::outline);
  connect(close, &QPushButton::clicked, this, [this] { dismiss(); });
  startButton_ = settingDialogButton(tr8(kStart), theme::ButtonStyle::primary, false, kIconStart);
  connect(startButton_, &QPushButton::clicked, this, [this] { startExport(); });
  actions << close << startButton_;
  return box;
}

void DbcExportDialog::refreshSelection() {
  if (!listLayout_) return;
  const auto& all = viewModel_.items.value();
  int selectable = 0;
  bool allSelected = true;
  for (const auto& item : all) {
    if (!item.canSelect()) continue;
    ++selectable;
    allSelected = allSelected && item.selected;
  }
  const int selected = static_cast<int>(viewModel_.selectedExportableItems().size());
  selectAllButton_->setText(tr8(selectable >= 1 && allSelected ? kUnselectAll : kSelectAll));
  selectAllButton_->setEnabled(selectable >= 1);
  countLabel_->setText(QStringLiteral("已选 %1 / %2").arg(selected).arg(selectable));
  updateActions();

  const auto shown = filterItems();
  // A tick changes one item: the rows follow in place rather than being made
  // again, a hundred rows of labels each time. Rows still to come take the
  // item as it is when they are made.
  if (!shown.empty() && shown.size() == listed_.size()) {
    bool same = true;
    for (std::size_t i = 0; i < shown.size() && same; ++i) same = shown[i].copyWith(listed_[i].selected) == listed_[i];
    if (same) {
      listed_ = shown;
      for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i]) rows_[i]->follow(listed_[i]);
      }
      return;
    }
  }
  // The rows of the list shown before, and those it still had to come, go.
  delete rowStaging_;
  rowStaging_ = nullptr;
  rows_.clear();
  listed_ = shown;
  listHost_->setMinimumHeight(0);
  while (QLayoutItem* child = listLayout_->takeAt(0)) {
    if (QWidget* w = child->widget()) w->deleteLater();
    delete child;
  }
  if (shown.empty()) {
    auto* empty = settingDialogLabel(tr8(query_.isEmpty() ? kNoTables : kNoMatch), 14, theme::mutedForeground());
    empty->setAlignment(Qt::AlignCenter);
    listLayout_->addWidget(empty, 1);
    return;
  }
  listLayout_->addStretch(1);
  // The rows the list shows at once come with it; a hundred more in one go would hold the window, so they come
  // in the next turns, in order.
  const std::size_t atOnce = std::min(listed_.size(), kRowsAtOnce);
  for (std::size_t i = 0; i < atOnce; ++i) addRow(i);
  if (atOnce == listed_.size()) return;
  // The list is held at about its final length meanwhile, so its scroll bar does not change under the pointer.
  listHost_->setMinimumHeight(int(listed_.size()) * (rows_.back()->sizeHint().height() + 1));
  rowStaging_ = new StagedBuild(this);
  // A few rows a step: each turn lays out and paints the list again.
  for (std::size_t first = atOnce; first < listed_.size(); first += kRowsAStep) {
    rowStaging_->add([this, first] {
      for (std::size_t i = first; i < std::min(listed_.size(), first + kRowsAStep); ++i) addRow(i);
      if (first + kRowsAStep >= listed_.size()) listHost_->setMinimumHeight(0);
    });
  }
}

void DbcExportDialog::addRow(std::size_t index) {
  const DbcExportItem& item = listed_[index];
  const QString table = item.tableName();
  auto* row = new DbcExportTableRow(
      item, [this, table](bool isSelected) { viewModel_.setItemSelected(table, isSelected); }, index > 0, listHost_);
  // A row made in a later turn would come after the dialog's buttons in the focus order: it follows the row above.
  if (index > 0 && rows_.back()) QWidget::setTabOrder(rows_.back()->checkBox(), row->checkBox());
  rows_.push_back(row);
  // Above the stretch that keeps a short list at the top.
  listLayout_->insertWidget(listLayout_->count() - 1, row);
  if (listHost_->isVisible()) row->show();
}

void DbcExportDialog::updateActions() {
  if (!startButton_) return;
  const bool any = !viewModel_.selectedExportableItems().empty();
  startButton_->setEnabled(any && chosen_.has_value() && !checking_);
  // A failed table list can be loaded again without a directory.
  if (retryButton_) retryButton_->setEnabled((chosen_.has_value() || viewModel_.listFailed()) && !checking_);
}

QList<DbcExportTableRow*> DbcExportDialog::rows() const {
  if (!listHost_) return {};
  if (rowStaging_) rowStaging_->finish();
  QList<DbcExportTableRow*> out;
  for (int i = 0; i < listLayout_->count(); ++i) {
    if (auto* row = qobject_cast<DbcExportTableRow*>(listLayout_->itemAt(i)->widget())) out << row;
  }
  return out;
}

}  // namespace zelk
