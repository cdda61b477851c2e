// The paged, filterable picker dialog behind the entity and signed entity
// pickers. Its paging is the lists' PagedQuery: searches run off the UI
// thread and only the answer of the latest one is applied, whatever order
// answers arrive in. The previous rows stay on screen while a search runs and
// when it fails. Closes with the picked id (qint64) or nothing.
#pragma once

#include "view_model/generic/paged_query.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_data_table.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_inline_notice.hpp"
#include "widget/zelk_pagination.hpp"
#include "widget/zelk_theme.hpp"
#include "infrastructure/async/background_task.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zelk {

// What a picker supplies to the dialog. The functions idOf, search, count and resultOf are called
// without a check, and an empty std::function throws when called, so all four must be set. The
// optional members may stay unset.
template <class T>
struct PagedPickerConfig {
  QString title;
  QString failureText;
  QStringList filterLabels;
  int filterSpacing = 16;
  int buttonSpacing = 16;
  int buttonFlex = 1;
  std::vector<ZelkTableColumn<T>> columns;
  std::function<qint64(const T&)> idOf;
  // Each runs on a worker thread, side by side.
  // Each read notes in `noted` the client tables it went without.
  std::function<std::vector<T>(int page, const QStringList& texts, AbsentClientTables* noted)> search;
  std::function<qint64(const QStringList& texts, AbsentClientTables* noted)> count;
  std::optional<QString> emptyText;   // shown in place of the table for an empty result
  std::optional<int> emptyBoxHeight;  // height of that box
  std::optional<int> tableMaxHeight;
  // Matched to filterLabels by position: a shorter list leaves the remaining inputs empty, and
  // extra texts are ignored.
  QStringList initialFilters;
  // The id that 确定 returns if no row is tapped. It is not highlighted in the table, because
  // highlighting waits for a tap.
  std::optional<qint64> initialSelection;
  std::function<qint64(qint64)> resultOf;  // turns a row id into the value returned
};

// The constructor builds the widgets and starts the first search. After that, doSearch, reset and
// paginate each set the page, raise tableResetKey_ and call search(), which loads rows and total
// through query_. The answer comes back to apply(), which fills the table, pagination and notices
// and ends in redraw(). Tapping a row only marks it; a double tap or 确定 closes the dialog with a
// result.
template <class T>
class PagedPickerDialog final : public ZelkDialog {
 public:
  static constexpr int kPageSize = PagedQuery<T>::kPageSize;

  // selectedId_ is read from config_ after the move, which works because config_ is declared
  // before it and members are initialised in declaration order.
  explicit PagedPickerDialog(QWidget* context, PagedPickerConfig<T> config)
      : config_(std::move(config)), selectedId_(config_.initialSelection) {
    setTitle(config_.title);
    setMaximumPanelSize(zelkDialogConstraints(context));
    setPreferredPanelSize(zelkDialogConstraints(context));

    error_ = new ZelkInlineError(std::nullopt, this);
    contentLayout()->addWidget(error_);
    notice_ = new ZelkInlineNotice(this);
    contentLayout()->addWidget(notice_);

    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("pickerFilterCard"));
    card->setStyleSheet(QStringLiteral("QFrame#pickerFilterCard{border:1px solid %1;border-radius:8px;}")
                            .arg(theme::css(theme::border())));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(config_.filterSpacing);
    for (int i = 0; i < config_.filterLabels.size(); ++i) {
      auto* input = new QLineEdit(card);
      input->setStyleSheet(theme::inputStyle());
      input->setPlaceholderText(config_.filterLabels[i]);
      if (i < config_.initialFilters.size()) input->setText(config_.initialFilters[i]);
      // Enter in a filter searches, as 查询 does, rather than pressing the dialog's 确定.
      input->setProperty("zelkOwnsEnter", true);
      QObject::connect(input, &QLineEdit::returnPressed, this, [this] { doSearch(); });
      filters_.push_back(input);
      row->addWidget(input, 1);
    }
    auto* buttons = new QWidget(card);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(config_.buttonSpacing);
    searchButton_ = smallButton(buttons, QStringLiteral("查询"), theme::ButtonStyle::primary);
    resetButton_ = smallButton(buttons, QStringLiteral("重置"), theme::ButtonStyle::ghost);
    buttonRow->addWidget(searchButton_);
    buttonRow->addWidget(resetButton_);
    buttonRow->addStretch();
    row->addWidget(buttons, config_.buttonFlex);
    contentLayout()->addWidget(card);

    table_ = new ZelkDataTable<T>(this);
    table_->setColumns(config_.columns);
    table_->setRowKey([idOf = config_.idOf](const T& r) { return QVariant::fromValue(idOf(r)); });
    table_->setOnRowTap([this](const T& r) {
      selectedId_ = config_.idOf(r);
      hasSelection_ = true;
      table_->setSelectedKey(QVariant::fromValue(*selectedId_));
    });
    // Returns the tapped row's own id and does not look at selectedId_, so no earlier single tap
    // is needed.
    table_->setOnRowDoubleTap([this](const T& r) { closeWith(std::any(config_.resultOf(config_.idOf(r)))); });
    table_->setResetKey(tableResetKey_);
    if (config_.tableMaxHeight) table_->setMaximumHeight(*config_.tableMaxHeight);
    contentLayout()->addWidget(table_, 1);
    emptyBox_ = new QLabel(config_.emptyText.value_or(QString()), this);
    emptyBox_->setAlignment(Qt::AlignCenter);
    emptyBox_->setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(theme::mutedForeground())));
    if (config_.emptyBoxHeight) emptyBox_->setFixedHeight(*config_.emptyBoxHeight);
    // With a fixed height the box takes no stretch; otherwise it takes the same stretch as the
    // table it replaces.
    contentLayout()->addWidget(emptyBox_, config_.emptyBoxHeight ? 0 : 1);

    pagination_ = new ZelkPagination(this);
    pagination_->setState(1, kPageSize, 0);
    pagination_->setOnChange([this](int page) { paginate(page); });
    footerLayout()->addWidget(pagination_);
    footerLayout()->addStretch();
    cancelButton_ = footerButton(QStringLiteral("取消"), theme::ButtonStyle::outline);
    confirmButton_ = footerButton(QStringLiteral("确定"), theme::ButtonStyle::primary);
    QObject::connect(cancelButton_, &QPushButton::clicked, this, [this] { dismiss(); });
    // With neither a tapped row nor an initial selection, confirming acts as 取消 does.
    QObject::connect(confirmButton_, &QPushButton::clicked, this, [this] {
      if (selectedId_) {
        closeWith(std::any(config_.resultOf(*selectedId_)));
      } else {
        dismiss();
      }
    });
    QObject::connect(searchButton_, &QPushButton::clicked, this, [this] { doSearch(); });
    QObject::connect(resetButton_, &QPushButton::clicked, this, [this] { reset(); });
    redraw();
    // Comes last because search() reads the filter inputs, and its answer is applied to the table,
    // pagination and notices created above.
    search();
  }

  // Inspection for the pickers' tests.
  const std::vector<QLineEdit*>& filterInputs() const { return filters_; }
  const std::vector<T>& items() const { return query_.items.value(); }
  qint64 total() const { return query_.total.value(); }
  int page() const { return query_.page.value(); }
  int searchSerial() const { return int(query_.latestLoad()); }
  std::optional<qint64> selectedId() const { return selectedId_; }
  bool hasSelection() const { return hasSelection_; }
  std::optional<QString> error() const { return errorText_; }
  std::optional<QString> clientTableNote() const { return notice_->message(); }
  ZelkDataTable<T>* table() const { return table_; }
  ZelkPagination* pagination() const { return pagination_; }
  QPushButton* searchButton() const { return searchButton_; }
  QPushButton* resetButton() const { return resetButton_; }
  QPushButton* confirmButton() const { return confirmButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  bool showsEmptyText() const { return !emptyBox_->isHidden(); }
  int tableResetKey() const { return tableResetKey_; }
  // Not only for inspection: search() takes its filter texts from here.
  QStringList filterValues() const {
    QStringList out;
    for (QLineEdit* input : filters_) out << input->text();
    return out;
  }

  void doSearch() {
    // Back to the first page, since new filters may match fewer rows: page 5 of the old result may
    // not exist in the new one.
    query_.page = 1;
    ++tableResetKey_;
    search();
  }
  void reset() {
    // Empties the filters instead of restoring initialFilters, and leaves the selected row as it
    // is.
    for (QLineEdit* input : filters_) {
      input->clear();
      input->setCursorPosition(0);
    }
    query_.page = 1;
    ++tableResetKey_;
    search();
  }
  void paginate(int page) {
    query_.page = page;
    ++tableResetKey_;
    search();
  }

 private:
  // The using declaration makes the base's load public here, so the dialog can call it on query_.
  struct Query : PagedQuery<T> {
    using PagedQuery<T>::load;
  };

  QPushButton* smallButton(QWidget* parent, const QString& text, theme::ButtonStyle style) {
    auto* button = new QPushButton(text, parent);
    button->setStyleSheet(theme::buttonStyle(style, true));
    button->setCursor(Qt::PointingHandCursor);
    // Qt can press an auto-default button when Enter is typed in a dialog, so this is switched
    // off.
    button->setAutoDefault(false);
    return button;
  }
  QPushButton* footerButton(const QString& text, theme::ButtonStyle style) {
    auto* button = new QPushButton(text, this);
    button->setStyleSheet(theme::buttonStyle(style));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    footerLayout()->addWidget(button);
    return button;
  }

  void search() {
    // Read here on the UI thread and copied into the closures, because the worker threads must not
    // touch widgets.
    const QStringList texts = filterValues();
    // The key is fixed when the search starts and reaches the table only with that search's
    // answer, so the scroll position does not jump while the old rows are still shown. If searches
    // with keys 1 and 2 overlap, only key 2 is applied.
    const int resetKey = tableResetKey_;
    // Copied out of config_ so the worker closures do not capture the dialog, which may be closed
    // before they finish.
    auto search = config_.search;
    auto count = config_.count;
    query_
        .load(
            this, config_.failureText,
            [search, texts](std::int64_t page, AbsentClientTables* noted) { return search(int(page), texts, noted); },
            [count, texts](AbsentClientTables* noted) { return std::int64_t(count(texts, noted)); })
        .then(QCoreApplication::instance(), guardedBy(this, [this, resetKey](bool latest) {
                // An answer that a newer search has overtaken, or that arrives after closing, is
                // dropped without changing what is shown.
                if (latest && !isClosed()) apply(resetKey);
              }));
  }

  void apply(int resetKey) {
    errorText_ = query_.error.value();
    notice_->setMessage(query_.clientTableNote.value());
    // After a failure the table keeps its rows, but the page, total and reset key below are still
    // updated. A later success clears the error text, as errorText_ is replaced each time.
    if (!errorText_) table_->setRows(query_.items.value());
    // The page and the scroll reset show together with the rows.
    pagination_->setState(query_.page.value(), kPageSize, int(query_.total.value()));
    table_->setResetKey(resetKey);
    redraw();
  }

  void redraw() {
    error_->setMessage(errorText_);
    // Without an emptyText the table stays visible even when it has no rows.
    const bool empty = items().empty() && config_.emptyText.has_value();
    table_->setVisible(!empty);
    emptyBox_->setVisible(empty);
    // The highlight is set again at each redraw by row id, so a tapped row that is on another page
    // is marked again when its page returns.
    table_->setSelectedKey(hasSelection_ && selectedId_ ? std::optional<QVariant>(QVariant::fromValue(*selectedId_))
                                                        : std::nullopt);
  }

  PagedPickerConfig<T> config_;
  std::vector<QLineEdit*> filters_;
  ZelkInlineError* error_ = nullptr;
  ZelkInlineNotice* notice_ = nullptr;
  ZelkDataTable<T>* table_ = nullptr;
  QLabel* emptyBox_ = nullptr;
  ZelkPagination* pagination_ = nullptr;
  QPushButton* searchButton_ = nullptr;
  QPushButton* resetButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* confirmButton_ = nullptr;
  Query query_;
  int tableResetKey_ = 0;
  std::optional<qint64> selectedId_;
  // Set by the first tap and not cleared again. It separates a row the user chose from an id that
  // came in as initialSelection, which is returned but not highlighted.
  bool hasSelection_ = false;
  std::optional<QString> errorText_;  // as shown: set when an answer is applied
};

}  // namespace zelk
