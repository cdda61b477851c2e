// The selection view of the DBC export dialog: the directory, the tools, and
// the list of tables whose first rows come with it and the rest in the turns
// after; ticks and searches update it in place.
#include "page/client_data/dbc_export_dialog.hpp"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "page/client_data/dbc_export_dialog_texts.hpp"
#include "widget/editor/staged_build.hpp"
#include "widget/zelk_icons.hpp"
#include "widget/zelk_string_input.hpp"

namespace zelk {

using namespace dbc_export_text;

namespace {

constexpr int kListHeight = 320;

QWidget* divider() {
  auto* line = new QFrame();
  line->setFixedHeight(1);
  line->setStyleSheet(QStringLiteral("background:%1;").arg(theme::css(theme::border())));
  return line;
}

// The rows a list shows at once (the 290 px under its header, rows of about 30 px): made with the list, the rest in the turns after.
constexpr std::size_t kRowsAtOnce = 9;
constexpr std::size_t kRowsAStep = 6;

// The tables whose count failed (a table never imported is no failure).
int failedCounts(const std::vector<DbcExportItem>& items) {
  return static_cast<int>(std::count_if(items.begin(), items.end(), [](const DbcExportItem& item) {
    return item.countError.has_value();
  }));
}

}  // namespace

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
  return viewModel_.error.value().value_or(QString()) + QLatin1Char('\x1f') +
         QString::number(failedCounts(viewModel_.items.value()));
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
  if (const int failed = failedCounts(viewModel_.items.value()); failed >= 1) {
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
